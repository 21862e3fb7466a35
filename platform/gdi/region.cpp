/*
 * Does set arithmetic on pixels by cutting rectangles up. Add first subtracts the new rectangle
 * from those held, which is what keeps them from overlapping. The order of the list means nothing,
 * and pieces are not merged again.
 */
#include "platform/gdi/region.h"

RECT Region::bounds() const {
    // Starting from an empty RECT instead would pull the origin into the bounds.
    RECT all = empty() ? RECT{} : m_rects.front();
    for (const RECT& rect : m_rects) {
        all = {std::min(all.left, rect.left), std::min(all.top, rect.top), std::max(all.right, rect.right),
               std::max(all.bottom, rect.bottom)};
    }
    return all;
}

bool Region::contains(POINT point) const {
    return std::ranges::any_of(m_rects, [&](const RECT& rect) { return rect.contains(point); });
}

void Region::Add(const RECT& rect) {
    const auto covers = [&](const RECT& held) { return held.intersection(rect) == rect; };
    if (rect.empty() || std::ranges::any_of(m_rects, covers)) return;
    Subtract(rect);
    m_rects.push_back(rect);
}

void Region::Subtract(const RECT& rect) {
    // Going backwards, the last rectangle, which fills the gap, and the pieces appended behind i
    // have been dealt with already.
    for (size_t i = m_rects.size(); i-- > 0;) {
        const RECT whole = m_rects[i];
        const RECT hole = whole.intersection(rect);
        if (hole.empty()) continue;
        m_rects[i] = m_rects.back();
        m_rects.pop_back();
        // Cutting {3, 3, 6, 6} out of {0, 0, 10, 10} leaves rows 0 to 3 and 6 to 10 at full width,
        // and between them columns 0 to 3 and 6 to 10.
        const RECT above{whole.left, whole.top, whole.right, hole.top};
        const RECT below{whole.left, hole.bottom, whole.right, whole.bottom};
        const RECT before{whole.left, hole.top, hole.left, hole.bottom};
        const RECT after{hole.right, hole.top, whole.right, hole.bottom};
        for (const RECT& piece : {above, below, before, after}) {
            if (!piece.empty()) m_rects.push_back(piece);
        }
    }
}

void Region::Subtract(const Region& other) {
    for (const RECT& rect : other.m_rects) Subtract(rect);
}

void Region::Intersect(const RECT& rect) {
    for (RECT& held : m_rects) held = held.intersection(rect);
    std::erase_if(m_rects, [](const RECT& held) { return held.empty(); });
}

void Region::Intersect(const Region& other) {
    if (other.m_rects.size() == 1) {
        Intersect(other.m_rects.front());
        return;
    }
    std::vector<RECT> common;
    for (const RECT& mine : m_rects) {
        for (const RECT& theirs : other.m_rects) {
            if (mine.intersects(theirs)) common.push_back(mine.intersection(theirs));
        }
    }
    m_rects = std::move(common);
}

void Region::Move(POINT by) {
    for (RECT& rect : m_rects) rect = rect.moved(by);
}
