#pragma once

#include <string_view>

#include "platform/gdi/device_context.h"

struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
};

/// Text measures the same in every context, so a font alone will do. A null font is the system font.
TEXTMETRIC GetTextMetrics(HDC dc);
TEXTMETRIC GetTextMetrics(HFONT font);
SIZE GetTextExtent(HDC dc, std::string_view text);
SIZE GetTextExtent(HFONT font, std::string_view text);

/// Fills the rectangle with the background colour, even for an empty text.
constexpr unsigned ETO_OPAQUE = 0x2;
constexpr unsigned ETO_CLIPPED = 0x4;

/// One line, without prefixes or tabs. `at` is the top of the line, and its left, middle or right by the alignment.
void ExtTextOut(HDC dc, POINT at, unsigned options, const RECT& rect, std::string_view text);
void TextOut(HDC dc, POINT at, std::string_view text);

constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_EXPANDTABS = 0x40;
constexpr unsigned DT_EXTERNALLEADING = 0x200;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;

/// Lays the text out in the rectangle and draws it clipped to that; with DT_CALCRECT it only measures. Answers the
/// rectangle with its right and bottom edges moved to the size of the text.
RECT DrawText(HDC dc, std::string_view text, const RECT& rect, unsigned format);
