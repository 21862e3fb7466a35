#pragma once

#include "platform/gdi/drawing.h"

// The system's colours and sizes, and the figures that its look is made of.

constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_CAPTIONTEXT = 9;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DLIGHT = 22;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;
constexpr int kSystemColorCount = 25;

/// Black for an index that names no colour.
COLORREF GetSysColor(int index);

enum SystemMetric {
    SM_CXSCREEN,
    SM_CYSCREEN,
    SM_CXVSCROLL,
    SM_CYHSCROLL,
    SM_CXBORDER,
    SM_CYBORDER,
    SM_CYICON,
    SM_CYMENU,
};

int GetSystemMetrics(SystemMetric metric);

/// One ring of a bevel. The second colour has the corners that the two share. Answers what lies inside.
RECT DrawBevel(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight);

enum Edge { EDGE_RAISED, EDGE_SUNKEN };

/// The newer look's edge of two rings. Answers what lies inside.
RECT DrawEdge(HDC dc, const RECT& rect, Edge edge);
