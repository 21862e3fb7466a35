/*
 * Draws fills, frames, lines, icons and bitmap copies on a context's target. The public functions
 * look up their handles, do nothing when one is unknown, and have logical coordinates mapped by
 * ToDevice before pixels are touched. Pixels are written through Fill, ForEachVisiblePart or
 * ForEachVisiblePixel, which limit the work to the visible part. StretchBlt chooses between
 * copying rows and the slower Stretch, which samples, converts and combines pixel by pixel.
 */
#include "platform/gdi/drawing.h"

#include <array>
#include <functional>

#include "platform/gdi/internal.h"

namespace {

// The remainder in C++ takes the sign of the dividend: -1 % 8 is -1, which becomes 7 here. The
// divisor must be positive.
int Modulo(int value, int divisor) {
    return (value % divisor + divisor) % divisor;
}

/// Top, bottom, left and right, with no pixel in two of them.
std::array<RECT, 4> Edges(const RECT& r) {
    // The max calls serve rectangles one pixel high or wide. With top 5 and bottom 6 the second
    // edge runs from 6 to 6 and is empty; otherwise DrawFocusRect would invert the same pixels
    // twice and show nothing.
    return {
        RECT{r.left, r.top, r.right, r.top + 1},
        RECT{r.left, std::max(r.bottom - 1, r.top + 1), r.right, r.bottom},
        RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1},
        RECT{std::max(r.right - 1, r.left + 1), r.top + 1, r.right, r.bottom - 1},
    };
}

void FillWithPattern(const DeviceContext& context, const RECT& area, const BitmapObject& pattern) {
    const SIZE tile = pattern.image.size();
    context.ForEachVisiblePixel(area, [&](COLORREF& pixel, POINT at) {
        // Tiles are counted from the context's origin and not from the area, so separate fills
        // next to each other join without a seam.
        at = at - context.origin;
        COLORREF color = pattern.image.at({Modulo(at.x, tile.cx), Modulo(at.y, tile.cy)});
        // A monochrome pattern holds no colours of its own: white takes the background colour and
        // the rest the text colour.
        if (pattern.monochrome()) color = color == kWhite ? context.state.backColor : context.state.textColor;
        pixel = context.ToPixel(color);
    });
}

void DrawLine(const DeviceContext& context, POINT from, POINT to, COLORREF color) {
    const POINT delta = to - from;
    if (delta.x == 0 || delta.y == 0) {
        // Steps back one pixel from the excluded end, in whichever direction the line runs. From x
        // = 5 to x = 2, `last` is at 3 and the run covers 3 to 5.
        const POINT last = to - POINT{std::clamp(delta.x, -1, 1), std::clamp(delta.y, -1, 1)};
        const RECT run{std::min(from.x, last.x), std::min(from.y, last.y), std::max(from.x, last.x) + 1,
                       std::max(from.y, last.y) + 1};
        // For equal points the run would still be one pixel large, so they are ruled out here.
        if (from != to) context.Fill(run, color);
        return;
    }
    // Only the steps whose longer coordinate can be seen are walked.
    const bool steep = std::abs(delta.y) > std::abs(delta.x);
    // Both differences are nonzero by now, so `steps` is at least 1 and can be a divisor.
    const int steps = std::abs(steep ? delta.y : delta.x);
    const int direction = (steep ? delta.y : delta.x) / steps;
    const RECT box = context.visible.bounds();
    // Expresses the edges of the visible box as step numbers. Going from x = 10 to x = -10 with a
    // box from 0 to 8, the direction is -1 and the edges give 10 and 2, so steps 2 to 10 are
    // walked. Fill clips the one at x = 8, just outside.
    const int toNearEdge = (steep ? box.top - from.y : box.left - from.x) * direction;
    const int toFarEdge = (steep ? box.bottom - from.y : box.right - from.x) * direction;
    const int lastStep = std::min(steps - 1, std::max(toNearEdge, toFarEdge));
    for (int step = std::max(0, std::min(toNearEdge, toFarEdge)); step <= lastStep; ++step) {
        // The longer coordinate moves by exactly one pixel a step, which leaves no gaps; the
        // shorter one is scaled to follow.
        context.Fill(RECT::At(from + POINT{MulDiv(delta.x, step, steps), MulDiv(delta.y, step, steps)}, {1, 1}),
                     color);
    }
}

void DrawLines(const DeviceContext& context, std::span<const POINT> points, COLORREF color) {
    // Starting at 1 means that no points, or a single one, draw nothing.
    for (size_t i = 1; i < points.size(); ++i)
        DrawLine(context, context.ToDevice(points[i - 1]), context.ToDevice(points[i]), color);
}

COLORREF Combine(COLORREF target, COLORREF source, RasterOp operation) {
    switch (operation) {
        case SRCPAINT: return target | source;
        case SRCAND: return target & source;
        case SRCINVERT: return target ^ source;
        default: return source;
    }
}

/// Calls `convert` for the source pixel of each target pixel; kTransparent leaves the target alone.
void Stretch(const DeviceContext& context, const RECT& to, const Image& image, const RECT& from, RasterOp operation,
             auto convert) {
    const auto scale = [](int offset, int sourceLength, int targetLength) {
        // Samples at the middle of each target pixel, doubled to stay in whole numbers. Shrinking
        // 4 pixels to 2 takes source pixels 1 and 3; growing 2 to 4 takes 0, 0, 1, 1.
        return static_cast<int>((int64_t{2} * offset + 1) * sourceLength / (int64_t{2} * targetLength));
    };
    context.ForEachVisiblePixel(to, [&](COLORREF& pixel, POINT at) {
        const POINT source{from.left + scale(at.x - to.left, from.width(), to.width()),
                           from.top + scale(at.y - to.top, from.height(), to.height())};
        // The source rectangle may reach beyond the image. Target pixels that would come from
        // there stay as they are.
        if (!image.bounds().contains(source)) return;
        if (const COLORREF color = convert(image.at(source)); color != kTransparent)
            pixel = Combine(pixel, context.ToPixel(color), operation);
    });
}

void CopyRows(const DeviceContext& context, const RECT& to, const Image& image, POINT from) {
    // Leads from a target pixel to its source: with `to` at (10, 10) and `from` at (2, 3) it is
    // (-8, -7). Moving the image's bounds the opposite way puts them in target coordinates, so the
    // intersection leaves only pixels that the source has.
    const POINT shift = from - to.origin();
    context.ForEachVisiblePart(to.intersection(image.bounds().moved(-shift)), [&](const RECT& part) {
        for (int y = part.top; y < part.bottom; ++y) {
            // The two rows must not overlap, which is why StretchBlt passes a copy when both
            // contexts share a bitmap.
            std::copy_n(image.row(y + shift.y) + part.left + shift.x, part.width(),
                        context.target->image.row(y) + part.left);
        }
    });
}

}  // namespace

void FillRect(HDC dc, const RECT& rect, HBRUSH brush) {
    const DeviceContext* context = Find(dc);
    const BrushObject* object = Find(brush);
    if (!context || !object) return;
    if (object->pattern) {
        FillWithPattern(*context, context->ToDevice(rect), *object->pattern);
    } else {
        context->Fill(context->ToDevice(rect), object->color);
    }
}

void FillRect(HDC dc, const RECT& rect, COLORREF color) {
    if (const DeviceContext* context = Find(dc)) context->Fill(context->ToDevice(rect), color);
}

void FrameRect(HDC dc, const RECT& rect, COLORREF color) {
    const DeviceContext* context = Find(dc);
    // Edges can give a strip with pixels even for an empty rectangle, such as a left edge one
    // pixel wide when the width is 0.
    if (!context || rect.empty()) return;
    for (const RECT& edge : Edges(context->ToDevice(rect))) context->Fill(edge, color);
}

void DrawFocusRect(HDC dc, const RECT& rect) {
    const DeviceContext* context = Find(dc);
    if (!context || rect.empty()) return;
    // Ties the dots to the context's origin, so the same logical rectangle hits the same pixels
    // again after the window has moved together with its contents.
    const int phase = context->origin.x + context->origin.y;
    for (const RECT& edge : Edges(context->ToDevice(rect))) {
        context->ForEachVisiblePixel(edge, [&](COLORREF& pixel, POINT at) {
            if ((at.x + at.y - phase) % 2 == 0) pixel ^= kWhite;
        });
    }
}

void SetPixel(HDC dc, POINT point, COLORREF color) {
    // Only the point is mapped, so the pixel stays a single one under any scale.
    if (const DeviceContext* context = Find(dc)) context->Fill(RECT::At(context->ToDevice(point), {1, 1}), color);
}

void Polyline(HDC dc, std::span<const POINT> points) {
    const DeviceContext* context = Find(dc);
    // A missing context gives a null pen, so one test covers both failures.
    if (const PenObject* pen = context ? Find(context->state.pen) : nullptr)
        DrawLines(*context, points, pen->color);
}

void Polyline(HDC dc, COLORREF color, std::initializer_list<POINT> points) {
    if (const DeviceContext* context = Find(dc)) DrawLines(*context, points, color);
}

void BitBlt(HDC target, const RECT& to, HDC source, POINT from, RasterOp operation) {
    // The source takes the size of `to` in logical units. Each context then applies its own
    // mapping, so the copy can still turn into a stretch.
    StretchBlt(target, to, source, RECT::At(from, to.size()), operation);
}

void StretchBlt(HDC target, const RECT& to, HDC source, const RECT& from, RasterOp operation) {
    const DeviceContext* into = Find(target);
    const DeviceContext* outOf = Find(source);
    if (!into || !outOf || !into->target || !outOf->target) return;

    // Source and target may overlap when they are the same bitmap.
    const std::optional<Image> copy =
        into->target == outOf->target ? std::optional{outOf->target->image} : std::nullopt;
    const Image& image = copy ? *copy : outOf->target->image;
    const RECT toPixels = into->ToDevice(to);
    const RECT fromPixels = outOf->ToDevice(from);
    // Contexts of different kinds need each pixel converted, so this is decided before the row
    // copy is considered.
    if (into->target->monochrome() != outOf->target->monochrome()) {
        Stretch(*into, toPixels, image, fromPixels, operation, [&](COLORREF color) {
            // The match must be exact: a pixel one shade away from the source's background colour
            // becomes black.
            if (into->target->monochrome()) return color == outOf->state.backColor ? kWhite : kBlack;
            return color == kWhite ? into->state.backColor : into->state.textColor;
        });
    } else if (operation == SRCCOPY && toPixels.size() == fromPixels.size()) {
        CopyRows(*into, toPixels, image, fromPixels.origin());
    } else {
        Stretch(*into, toPixels, image, fromPixels, operation, std::identity{});
    }
}

void DrawImage(const DeviceContext& context, const RECT& to, const Image& image, const RECT& from,
               RasterOp operation) {
    // Only `to` goes through the mapping; `from` is already in the image's own pixels.
    Stretch(context, context.ToDevice(to), image, from, operation, std::identity{});
}

void DrawIcon(HDC dc, const RECT& to, HICON icon) {
    const DeviceContext* context = Find(dc);
    const IconObject* object = Find(icon);
    if (context && object) DrawImage(*context, to, object->image, object->image.bounds(), SRCCOPY);
}
