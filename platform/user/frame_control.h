#pragma once

#include "platform/gdi/drawing.h"

// The small buttons of scroll bars and combo boxes, in the present look.

enum FrameControl { DFCS_SCROLLUP, DFCS_SCROLLDOWN, DFCS_SCROLLLEFT, DFCS_SCROLLRIGHT, DFCS_SCROLLCOMBOBOX };
enum class FrameState { Normal, Pushed, Inactive };

void DrawFrameControl(HDC dc, const RECT& rect, FrameControl control, FrameState state = FrameState::Normal);

/// Such a button without a picture, as a scroll bar's thumb is.
void DrawBlankButton(HDC dc, const RECT& rect, FrameState state = FrameState::Normal);
