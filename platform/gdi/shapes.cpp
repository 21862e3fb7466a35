/*
 * Fills and strokes outlines with rectangles one pixel high. FillOutlines goes through the visible
 * rows, gets from CrossingsOfRow the places where edges pass the middle of the row, and fills the
 * spans that the mode counts as inside. StrokeOutline leaves thin lines to Polyline and puts wide
 * ones together from filled discs and bands.
 */
#include "platform/gdi/shapes.h"

#include <climits>
#include <numbers>

namespace {

struct Crossing {
    double x;
    /// 1 where the outline runs downwards, else -1.
    int direction;
};

std::vector<Crossing> CrossingsOfRow(std::span<const Outline> outlines, int y) {
    std::vector<Crossing> crossings;
    for (const Outline& outline : outlines) {
        for (size_t i = 0; i < outline.size(); ++i) {
            const POINT from = outline[i];
            const POINT to = outline[(i + 1) % outline.size()];
            // An edge counts when just one of its ends is at or above y. This leaves out level
            // edges, which would divide by zero, and counts a corner shared by two edges once.
            // From {0, 0} to {10, 10}, row 3 is crossed at 3.5, downwards.
            if ((from.y <= y) == (to.y <= y)) continue;
            crossings.push_back(
                {from.x + (y + 0.5 - from.y) * (to.x - from.x) / (to.y - from.y), from.y <= y ? 1 : -1});
        }
    }
    std::ranges::sort(crossings, {}, &Crossing::x);
    return crossings;
}

int Rounded(double value) {
    return Saturate<int>(std::round(value));
}

// The ends must differ, or the length is 0. From {0, 0} to {10, 0} with width 4, across is {0, 2},
// so the band reaches from y = -2 to y = 2.
Outline BandAlong(POINT from, POINT to, int width) {
    const POINT along = to - from;
    const double scale = width / (2 * std::hypot(along.x, along.y));
    const POINT across{Rounded(-along.y * scale), Rounded(along.x * scale)};
    return {from + across, to + across, to - across, from - across};
}

}  // namespace

void FillOutlines(HDC dc, std::span<const Outline> outlines, FillMode mode, COLORREF color) {
    // Without points these limits stay crossed over, and no row is visited.
    int top = INT_MAX;
    int bottom = INT_MIN;
    for (const Outline& outline : outlines) {
        for (const POINT point : outline) {
            top = std::min(top, point.y);
            bottom = std::max(bottom, point.y);
        }
    }
    const RECT visible = GetClipBox(dc);
    for (int y = std::max(top, visible.top); y < std::min(bottom, visible.bottom); ++y) {
        const std::vector<Crossing> crossings = CrossingsOfRow(outlines, y);
        int winding = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += crossings[i].direction;
            // Inside two nested squares that run the same way the winding is 2: WINDING fills
            // there, ALTERNATE leaves a hole.
            if (mode == WINDING ? winding != 0 : winding % 2 != 0)
                FillRect(dc, {Rounded(crossings[i].x), y, Rounded(crossings[i + 1].x), y + 1}, color);
        }
    }
}

void StrokeOutline(HDC dc, const Outline& points, int width, COLORREF color) {
    if (width <= 1) {
        const Pen pen{color};
        const Selected keep{dc, pen};
        return Polyline(dc, points);
    }
    const auto fill = [&](const Outline& shape) { FillOutlines(dc, {&shape, 1}, WINDING, color); };
    for (size_t i = 0; i < points.size(); ++i) {
        // A disc on each point rounds the ends and fills the gaps at the joints. Equal neighbours
        // get no band, as it would have no direction.
        fill(RoundedOutline(RECT::At(points[i] - POINT{width / 2, width / 2}, {width, width}), {width, width}));
        if (i > 0 && points[i] != points[i - 1]) fill(BandAlong(points[i - 1], points[i], width));
    }
}

Outline RoundedOutline(const RECT& box, SIZE corner) {
    constexpr int kStepsPerCorner = 12;
    const double radiusX = std::min(corner.cx, box.width()) / 2.0;
    const double radiusY = std::min(corner.cy, box.height()) / 2.0;

    // Clockwise from the right edge.
    Outline outline;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double centerX = quarter == 0 || quarter == 3 ? box.right - radiusX : box.left + radiusX;
        const double centerY = quarter < 2 ? box.bottom - radiusY : box.top + radiusY;
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const double angle = (quarter + static_cast<double>(step) / kStepsPerCorner) * std::numbers::pi / 2;
            const POINT point{Rounded(centerX + radiusX * std::cos(angle)),
                              Rounded(centerY + radiusY * std::sin(angle))};
            // With a radius of 0 all steps of a quarter fall on one point, so a plain rectangle
            // keeps just its four corners.
            if (outline.empty() || point != outline.back()) outline.push_back(point);
        }
    }
    outline.push_back(outline.front());
    return outline;
}
