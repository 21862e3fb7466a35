#pragma once

#include "platform/gdi/drawing.h"

// Both enumerations can hold whatever number was loaded.

enum class FrameEffect : int16_t { None, Raised, Lowered, DropShadow, Inset };
enum class Alignment : int16_t { Left, Right, Center };

/// Draws nothing for an unknown effect.
void DrawFrame(HDC dc, const RECT& frame, FrameEffect effect, COLORREF foreColor, COLORREF shadowColor);

/// In the context's font and colours, at the top of a list of that width. Being opaque, it breaks the frame's line.
void DrawFrameCaption(HDC dc, std::string_view caption, int listWidth, Alignment alignment);
