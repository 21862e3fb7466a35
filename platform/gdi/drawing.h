#pragma once

#include <initializer_list>
#include <span>

#include "platform/gdi/device_context.h"

enum RasterOp : uint32_t {
    SRCCOPY = 0x00CC0020,
    SRCPAINT = 0x00EE0086,
    SRCAND = 0x008800C6,
    SRCINVERT = 0x00660046,
};

void FillRect(HDC dc, const RECT& rect, HBRUSH brush);
/// As with a solid brush of that colour.
void FillRect(HDC dc, const RECT& rect, COLORREF color);

/// A frame of one pixel just inside the rectangle.
void FrameRect(HDC dc, const RECT& rect, COLORREF color);

/// A dotted frame that inverts, so that drawing it twice takes it away.
void DrawFocusRect(HDC dc, const RECT& rect);

void SetPixel(HDC dc, POINT point, COLORREF color);

/// Joins the points with the selected pen. The last point itself is not set.
void Polyline(HDC dc, std::span<const POINT> points);
/// As with a pen of that colour.
void Polyline(HDC dc, COLORREF color, std::initializer_list<POINT> points);

/// From monochrome to colour, 1 takes the target's background colour and 0 its text colour. From colour to
/// monochrome, the source's background colour becomes 1.
void BitBlt(HDC target, const RECT& to, HDC source, POINT from, RasterOp operation = SRCCOPY);
void StretchBlt(HDC target, const RECT& to, HDC source, const RECT& from, RasterOp operation = SRCCOPY);

/// Stretches the icon to the rectangle.
void DrawIcon(HDC dc, const RECT& to, HICON icon);
