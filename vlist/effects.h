#pragma once

#include "platform/gdi/device_context.h"

/// A border around the list or its headings. A property may hold any other number, which then acts as None.
enum class Effect : int16_t {
    None,
    Pop,
    Drop,
    Shadow,
    Inset,
    /// For the headings: no border, and the list's own colours.
    Plain,
};

/// Draws along the inside of the rectangle.
void DrawEffect(HDC dc, const RECT& rect, Effect effect, COLORREF shadow);
