#pragma once

#include "platform/gdi/drawing.h"

// Figures made of straight lines, for playing metafiles.

using Outline = std::vector<POINT>;

/// Which parts of crossing outlines count as inside.
enum FillMode { ALTERNATE = 1, WINDING = 2 };

/// Each outline is taken as closed. A pixel is filled when its middle lies inside.
void FillOutlines(HDC dc, std::span<const Outline> outlines, FillMode mode, COLORREF color);

/// Joins the points by lines of that width in pixels. Wide ones have round ends.
void StrokeOutline(HDC dc, const Outline& points, int width, COLORREF color);

/// The closed outline of a box whose corners are quarters of an ellipse of the given size: none for a rectangle,
/// the box's own for an ellipse.
Outline RoundedOutline(const RECT& box, SIZE corner);
