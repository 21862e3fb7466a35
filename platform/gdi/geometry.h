/*
 * Provides the value types for positions, sizes, rectangles and colours, all constexpr so that
 * palettes can be built at compile time. A rectangle stores its edges, and its size, emptiness and
 * overlap are worked out from them on demand. Two rectangles that share an edge therefore have no
 * pixel in common. Edges are kept as given and never put in order.
 */
#pragma once

#include <algorithm>
#include <cstdint>

struct POINT {
    int x = 0;
    int y = 0;

    constexpr POINT operator+(POINT other) const { return {x + other.x, y + other.y}; }
    constexpr POINT operator-(POINT other) const { return {x - other.x, y - other.y}; }
    constexpr POINT operator-() const { return {-x, -y}; }
    constexpr bool operator==(const POINT&) const = default;
};

struct SIZE {
    int cx = 0;
    int cy = 0;

    constexpr bool operator==(const SIZE&) const = default;
};

/// Excludes its right and bottom edges.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr RECT At(POINT origin, SIZE size) {
        return {origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
    }
    static constexpr RECT Of(SIZE size) { return At({}, size); }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr POINT origin() const { return {left, top}; }
    constexpr SIZE size() const { return {width(), height()}; }
    // Crossed edges count as empty too, so intersection can return its raw result: spans 0 to 10
    // and 20 to 30 give left 20 and right 10.
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(POINT point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    constexpr RECT moved(POINT by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    // Moves each edge outwards, so the width changes by twice dx: 10 to 20 grown by 3 becomes 7 to
    // 23.
    constexpr RECT grown(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    constexpr RECT grown(int by) const { return grown(by, by); }
    constexpr RECT shrunk(int by) const { return grown(-by); }
    constexpr RECT intersection(const RECT& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    constexpr bool intersects(const RECT& other) const { return !intersection(other).empty(); }

    constexpr bool operator==(const RECT&) const = default;
};

/// 0x00BBGGRR
using COLORREF = uint32_t;

constexpr COLORREF RGB(uint8_t red, uint8_t green, uint8_t blue) {
    // The bytes widen to int before they are shifted. The top byte stays 0, which keeps each
    // result different from kTransparent.
    return red | green << 8 | blue << 16;
}
constexpr uint8_t GetRValue(COLORREF color) {
    return static_cast<uint8_t>(color);
}
constexpr uint8_t GetGValue(COLORREF color) {
    return static_cast<uint8_t>(color >> 8);
}
constexpr uint8_t GetBValue(COLORREF color) {
    return static_cast<uint8_t>(color >> 16);
}

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGray = RGB(128, 128, 128);
constexpr COLORREF kLightGray = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);

constexpr int kPixelsPerInch = 96;
constexpr SIZE kScreenSize{800, 600};
