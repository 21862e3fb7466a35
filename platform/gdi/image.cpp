/*
 * Supplies what images need besides pixel access: a size limit, pictures parsed from text, the
 * fixed palettes and the memory for pixels. AllocatePixels and FreePixels each choose the heap by
 * the byte count alone, so both must be given the same count for a block. The palettes are
 * constants, so the spans handed out stay valid.
 */
#include "platform/gdi/image.h"

#include <sys/mman.h>

#include <array>
#include <cstdlib>
#include <new>

namespace {

constexpr std::array kTwoColors{kBlack, kWhite};

// A character's index here is its colour's index in kSixteenColors, so the two must keep the same
// order.
constexpr std::string_view kArtworkLegend = "#rgybmc-+RGYBMC.";
constexpr std::array kSixteenColors{
    kBlack,         RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128), RGB(128, 0, 128), RGB(0, 128, 128), kLightGray,
    kGray,          RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255), RGB(255, 0, 255), RGB(0, 255, 255), kWhite,
};

/// The sixteen colours, a colour cube of six levels, and a ramp of grays.
constexpr std::array<COLORREF, 256> kFullPalette = [] {
    std::array<COLORREF, 256> palette{};
    auto* next = std::ranges::copy(kSixteenColors, palette.begin()).out;
    // Counts in base six with red as the highest digit: i = 51 has the digits 1, 2, 3 and gives
    // RGB(51, 102, 153).
    for (int i = 0; i < 216; ++i) *next++ = RGB(i / 36 * 51, i / 6 % 6 * 51, i % 6 * 51);
    // After 16 + 216 entries 24 are left, so the levels run from 8 to 238.
    for (int level = 8; next != palette.end(); level += 10) *next++ = RGB(level, level, level);
    return palette;
}();

}  // namespace

bool IsPossibleImageSize(SIZE size) {
    constexpr int kLongestSide = 0x7FFF;
    constexpr int kMostPixels = 16 << 20;
    // The sides are checked before they are multiplied, so the product is at most 32767 * 32767
    // and fits an int.
    return size.cx > 0 && size.cy > 0 && size.cx <= kLongestSide && size.cy <= kLongestSide &&
           size.cx * size.cy <= kMostPixels;
}

Image ImageFromArtwork(Artwork rows) {
    // Needs at least one row. The longest sets the width, and shorter ones stay transparent at
    // their right end.
    const size_t width = std::ranges::max(rows, {}, &std::string_view::size).size();
    Image image{{static_cast<int>(width), static_cast<int>(rows.size())}, kTransparent};
    for (int y = 0; const std::string_view row : rows) {
        std::ranges::transform(row, image.row(y++), [](char pixel) {
            const size_t index = kArtworkLegend.find(pixel);
            return index == std::string_view::npos ? kTransparent : kSixteenColors[index];
        });
    }
    return image;
}

std::span<const COLORREF> GetSystemPaletteEntries(int bitCount) {
    switch (bitCount) {
        case 1: return kTwoColors;
        case 4: return kSixteenColors;
        case 8: return kFullPalette;
        default: return {};
    }
}

namespace {

constexpr size_t kHugePage = size_t{2} << 20;

/// Half a huge page and more.
bool IsLarge(size_t bytes) {
    return bytes >= kHugePage / 2;
}

}  // namespace

void* AllocatePixels(size_t bytes) {
    if (!IsLarge(bytes)) return ::operator new(bytes);
    // The size is rounded up to a multiple of the alignment: 800 by 600 pixels take 1,920,000
    // bytes and get 2,097,152.
    const size_t whole = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* pixels = std::aligned_alloc(kHugePage, whole);
    if (!pixels) throw std::bad_alloc{};
    madvise(pixels, whole, MADV_HUGEPAGE);  // only advice: without huge pages it works as well
    return pixels;
}

void FreePixels(void* pixels, size_t bytes) {
    if (IsLarge(bytes)) {
        std::free(pixels);
    } else {
        ::operator delete(pixels);
    }
}
