#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/gdi/geometry.h"

void* AllocatePixels(size_t bytes);
void FreePixels(void* pixels, size_t bytes);

/// A large image, the screen above all, lies in huge pages where the system has them: such an image is soon drawn
/// all over, and a fault for each of its small pages would cost more than the drawing.
template <class T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <class U>
    explicit PixelAllocator(const PixelAllocator<U>& /*other*/) {}

    T* allocate(size_t count) { return static_cast<T*>(AllocatePixels(count * sizeof(T))); }
    void deallocate(T* pixels, size_t count) { FreePixels(pixels, count * sizeof(T)); }

    bool operator==(const PixelAllocator&) const = default;
};

/// A rectangle of pixels, top row first.
class Image {
public:
    Image() = default;
    explicit Image(SIZE size, COLORREF color = kBlack)
        : m_size(size), m_pixels(static_cast<size_t>(size.cx) * size.cy, color) {}

    SIZE size() const { return m_size; }
    RECT bounds() const { return RECT::Of(m_size); }
    COLORREF* row(int y) { return m_pixels.data() + static_cast<ptrdiff_t>(y) * m_size.cx; }
    const COLORREF* row(int y) const { return m_pixels.data() + static_cast<ptrdiff_t>(y) * m_size.cx; }
    COLORREF& at(POINT point) { return row(point.y)[point.x]; }
    COLORREF at(POINT point) const { return row(point.y)[point.x]; }

    bool operator==(const Image&) const = default;

private:
    SIZE m_size;
    std::vector<COLORREF, PixelAllocator<COLORREF>> m_pixels;
};

/// Whether an image of this size can be made: not empty, and not absurdly large.
bool IsPossibleImageSize(SIZE size);

/// In icons and cursors: the pixel leaves the screen as it is.
constexpr COLORREF kTransparent = 0xFF000000;

/// A picture drawn in the source, one string a row and one character a pixel:
///
///     '#' black   '+' gray   '-' light gray   '.' white   ' ' transparent
///     'R' 'G' 'B' 'Y' 'C' 'M' the bright colours, and their dark shades in lower case
using Artwork = std::span<const std::string_view>;

Image ImageFromArtwork(Artwork rows);

/// The palette of a display with 1, 4 or 8 bits per pixel; empty for a deeper one.
std::span<const COLORREF> GetSystemPaletteEntries(int bitCount);
