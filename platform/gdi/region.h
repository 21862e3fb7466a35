/*
 * Declares a set of pixels whose changes are all made in place on one list of rectangles.
 */
#pragma once

#include <span>
#include <vector>

#include "platform/gdi/geometry.h"

/// A set of pixels, held as rectangles that do not overlap.
class Region {
public:
    Region() = default;
    explicit Region(const RECT& rect) { Add(rect); }

    bool empty() const { return m_rects.empty(); }
    std::span<const RECT> rects() const { return m_rects; }
    RECT bounds() const;
    bool contains(POINT point) const;

    void Clear() { m_rects.clear(); }
    void Add(const RECT& rect);
    void Subtract(const RECT& rect);
    void Subtract(const Region& other);
    void Intersect(const RECT& rect);
    void Intersect(const Region& other);
    void Move(POINT by);

private:
    // Holds no empty rectangles: Add refuses them, and Subtract and Intersect drop them. So
    // empty() needs only the list.
    std::vector<RECT> m_rects;
};
