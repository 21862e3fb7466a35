/*
 * Converts between bitmap objects and packed device-independent bitmaps. UnpackDib checks a
 * block's header and yields a BITMAPINFO with a view of the rows, which DecodeDib turns into an
 * Image. In the other direction GetDIBits produces rows and PackDib puts a header and colour table
 * before them. StretchDIBits either records the packed form or draws the decoded image, depending
 * on the kind of context.
 */
#include "platform/gdi/dib.h"

#include "platform/gdi/internal.h"
#include "platform/gdi/run_length.h"

namespace {

constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kCoreHeaderSize = 12;

// Masks for red, green and blue in a 16-bit pixel that brings none of its own. The top bit is
// unused.
constexpr std::array<uint32_t, 3> kFiveBitsEach{0x7C00, 0x03E0, 0x001F};

/// Stored colours have blue first.
uint32_t SwapRedAndBlue(uint32_t color) {
    // Swapping twice gives the colour back, so reading and writing share this function.
    return RGB(GetBValue(color), GetGValue(color), GetRValue(color));
}

// Compares squared distances, which order the entries as true distances would. On a tie the first
// entry wins.
size_t NearestIndex(std::span<const COLORREF> palette, COLORREF color) {
    const auto distance = [&](COLORREF entry) {
        const auto square = [](int difference) { return difference * difference; };
        return square(GetRValue(entry) - GetRValue(color)) + square(GetGValue(entry) - GetGValue(color)) +
               square(GetBValue(entry) - GetBValue(color));
    };
    return std::ranges::min_element(palette, {}, distance) - palette.begin();
}

void WritePixel(uint8_t* row, size_t x, const BITMAPINFO& info, COLORREF color) {
    const size_t bit = x * info.biBitCount;
    if (info.biBitCount <= 8) {
        // Pixels fill a byte from its high bits down. With 4 bits per pixel, x = 3 starts at bit
        // 12, which is byte 1 with a shift of 8 - 4 - 4 = 0, its low half.
        row[bit / 8] |= NearestIndex(info.bmiColors, color) << (8 - info.biBitCount - bit % 8);
        return;
    }
    // Each component loses its low 3 bits: RGB(255, 128, 0) becomes 31 << 10 | 16 << 5 | 0 =
    // 0x7E00.
    const uint32_t fiveBitsEach =
        (GetRValue(color) >> 3) << 10 | (GetGValue(color) >> 3) << 5 | GetBValue(color) >> 3;
    const uint32_t stored = info.biBitCount == 16 ? fiveBitsEach : SwapRedAndBlue(color);
    // Copies the low 2, 3 or 4 bytes of the value, which relies on a little-endian machine.
    std::memcpy(row + bit / 8, &stored, info.biBitCount / 8);
}

uint8_t ComponentOf(uint32_t pixel, uint32_t mask) {
    // The mask's position cancels out in the division, so no shift is needed. With mask 0x03E0, a
    // field of 16 gives 512 * 255 / 992 = 131. The product needs 64 bits when the mask lies high
    // in the pixel.
    return mask == 0 ? 0 : static_cast<uint8_t>(uint64_t{pixel & mask} * UINT8_MAX / mask);
}

COLORREF ReadPixel(const uint8_t* row, size_t x, const BITMAPINFO& info) {
    const size_t bit = x * info.biBitCount;
    if (info.biBitCount <= 8)
        return info.colorAt(row[bit / 8] >> (8 - info.biBitCount - bit % 8) & ((1U << info.biBitCount) - 1));
    // Pixels of 16 and 24 bits fill only the low bytes, so the rest must be zero.
    uint32_t stored = 0;
    std::memcpy(&stored, row + bit / 8, info.biBitCount / 8);
    if (info.biCompression != BI_BITFIELDS && info.biBitCount != 16) return SwapRedAndBlue(stored);
    const auto [red, green, blue] = info.biCompression == BI_BITFIELDS ? info.masks : kFiveBitsEach;
    return RGB(ComponentOf(stored, red), ComponentOf(stored, green), ComponentOf(stored, blue));
}

bool IsKnownFormat(const BITMAPINFO& info) {
    const auto depths = {1, 4, 8, 16, 24, 32};
    return IsPossibleImageSize(info.size) && std::ranges::find(depths, info.biBitCount) != depths.end();
}

// Run-length data needs its own depth and rows from the bottom up. Masks need a pixel of 2 or 4
// bytes.
bool CanHaveCompression(const BITMAPINFO& info, int compression) {
    switch (compression) {
        case BI_RGB: return true;
        case BI_RLE8: return info.biBitCount == 8 && !info.topDown;
        case BI_RLE4: return info.biBitCount == 4 && !info.topDown;
        case BI_BITFIELDS: return info.biBitCount == 16 || info.biBitCount == 32;
        default: return false;
    }
}

}  // namespace

Bytes GetDIBits(HBITMAP bitmap, BITMAPINFO& info) {
    const BitmapObject* object = Find(bitmap);
    if (!object || !IsKnownFormat(info) || info.size != object->image.size()) return {};
    // The palette must be complete before the rows are written, because WritePixel searches it.
    // The caller gets it back in `info`, ready for PackDib.
    if (info.bmiColors.empty()) {
        const auto palette = GetSystemPaletteEntries(info.biBitCount);
        info.bmiColors.assign(palette.begin(), palette.end());
    }
    // WritePixel merges indexed pixels with OR, so the buffer has to start as zeros.
    Bytes rows(info.rowSize() * info.size.cy);
    for (int y = 0; y < info.size.cy; ++y) {
        // The top of the image goes last: with three rows, y = 0 is written to row 2.
        uint8_t* row = &rows[info.rowSize() * (info.size.cy - 1 - y)];
        for (int x = 0; x < info.size.cx; ++x) WritePixel(row, x, info, object->image.at({x, y}));
    }
    return rows;
}

void StretchDIBits(HDC dc, const RECT& to, const BITMAPINFO& info, ByteView rows) {
    DeviceContext* context = Find(dc);
    if (!context) return;
    if (context->kind == DeviceContext::Kind::Metafile) {
        RecordDib(*context, to, info.size, PackDib(info, rows));
    } else if (const auto image = DecodeDib(info, rows)) {
        DrawImage(*context, to, *image, image->bounds(), SRCCOPY);
    }
}

Bytes PackDib(const BITMAPINFO& info, ByteView rows) {
    Bytes block;
    Append<int32_t>(block, kInfoHeaderSize, info.size.cx, info.size.cy);
    Append<uint16_t>(block, 1, info.biBitCount);
    // The fields so far take 16 bytes. The 24 zero bytes added here are read back by UnpackDib as
    // no compression and a colour table of the default length.
    block.resize(kInfoHeaderSize);
    for (const COLORREF color : info.bmiColors) Append<uint32_t>(block, SwapRedAndBlue(color));
    AppendBytes(block, rows);
    return block;
}

std::optional<UnpackedDib> UnpackDib(ByteView block) {
    // A block of fewer than 4 bytes gives size 0, which the check below rejects.
    const uint32_t headerSize = ReadAt<uint32_t>(block, 0).value_or(0);
    const bool core = headerSize == kCoreHeaderSize;
    if (headerSize > block.size() || (!core && headerSize < kInfoHeaderSize)) return std::nullopt;

    const auto word = [&](size_t offset) { return int{ReadAt<uint16_t>(block, offset).value_or(0)}; };
    // The short header has neither compression nor a colour count, so both read as 0.
    const auto number = [&](size_t offset) { return core ? 0 : ReadAt<int32_t>(block, offset).value_or(0); };
    BITMAPINFO info =
        core ? BITMAPINFO{{word(4), word(6)}, word(10)} : BITMAPINFO{{number(4), number(8)}, word(14)};
    info.topDown = info.size.cy < 0;
    // The sign is noted before it is dropped. Taking the absolute value in 64 bits matters for
    // -2147483648, whose positive counterpart does not fit an int.
    info.size.cy = Saturate<int>(std::abs(int64_t{info.size.cy}));
    const int compression = number(16);
    const int colorsUsed = number(32);
    if (!IsKnownFormat(info) || !CanHaveCompression(info, compression) || colorsUsed < 0 || colorsUsed > 256)
        return std::nullopt;
    info.biCompression = static_cast<DibCompression>(compression);

    // The masks follow the usual header, and so lie inside any longer one.
    size_t tableAt = headerSize;
    if (compression == BI_BITFIELDS) {
        info.masks = ReadAt<decltype(info.masks)>(block, kInfoHeaderSize).value_or(info.masks);
        // After a 40-byte header the 12 bytes of masks push the table to 52. A 108-byte header
        // already contains them, so the table stays at 108.
        tableAt = std::max(tableAt, kInfoHeaderSize + sizeof info.masks);
    }

    // A count of 0 stands for the default table of that depth.
    const size_t colorCount = colorsUsed > 0 ? colorsUsed : GetSystemPaletteEntries(info.biBitCount).size();
    const size_t entrySize = core ? 3 : 4;
    const ByteView table = Slice(block, tableAt, colorCount * entrySize);
    if (table.size() != colorCount * entrySize) return std::nullopt;
    for (size_t at = 0; at < table.size(); at += entrySize)
        info.bmiColors.push_back(RGB(table[at + 2], table[at + 1], table[at]));
    // The rows are a view into `block`, which must outlive the result. Their length is left for
    // DecodeDib to check.
    return UnpackedDib{std::move(info), Slice(block, tableAt + table.size())};
}

std::optional<Image> DecodeDib(const BITMAPINFO& info, ByteView rows) {
    if (!IsKnownFormat(info)) return std::nullopt;
    if (info.biCompression == BI_RLE8 || info.biCompression == BI_RLE4) return DecodeRuns(info, rows);
    // This one check keeps each row pointer below inside the data. Run-length rows have no fixed
    // size and so branch off before it.
    if (rows.size() < info.rowSize() * info.size.cy) return std::nullopt;
    Image image{info.size};
    for (int y = 0; y < info.size.cy; ++y) {
        const uint8_t* row = &rows[info.rowSize() * (info.topDown ? y : info.size.cy - 1 - y)];
        for (int x = 0; x < info.size.cx; ++x) image.at({x, y}) = ReadPixel(row, x, info);
    }
    return image;
}
