#pragma once

#include "platform/gdi/drawing.h"

// The borders and bevels around the button's face. Each is drawn just inside its rectangle.

struct FrameColors {
    COLORREF light;
    COLORREF shade;
    COLORREF border;
};

/// The newer look. A marked button, which has the focus or is the default, gets one more ring.
void DrawNewerFrame(HDC dc, RECT rect, const FrameColors& colors, bool down, bool marked);

// The older look: a border if there is to be one, and inside that one of the two bevels.

/// Given the colour behind the button, the corners are rounded. Answers what lies inside.
RECT DrawBorder(HDC dc, const RECT& rect, COLORREF color, std::optional<COLORREF> behind, bool marked);
void DrawRingBevel(HDC dc, RECT rect, const FrameColors& colors, bool down, int rings);
void DrawBarBevel(HDC dc, const RECT& rect, const FrameColors& colors, bool down);
