#pragma once

#include <functional>

#include "platform/gdi/device_context.h"

/// Writes the bitmap of a memory context into the target as one device-independent bitmap: stretched to the
/// destination, or else at its corner in the bitmap's own size.
void DrawBitmapAsDib(HDC target, HDC memory, const RECT& destination, bool stretch);

/// How a control prints: `draw(dc, bounds)` paints a bitmap of the control's size that starts out in the background
/// colour, and that bitmap is stretched over the target's bounds.
void DrawThroughBitmap(HDC target, const RECT& bounds, SIZE controlSize, COLORREF background,
                       const std::function<void(HDC, const RECT&)>& draw);
