/*
 * Draws the border of one effect as a few polylines around a rectangle. DrawEffect picks the
 * drawing function and hands it shades read afresh, so a changed system colour shows at the next
 * painting. Within each function later lines cover parts of earlier ones, so their order is part
 * of the picture.
 */
#include "vlist/effects.h"

#include "platform/kernel/system.h"
#include "platform/user/appearance.h"

namespace {

struct Shades {
    COLORREF light = kLightGray;
    COLORREF dark = kGray;
    COLORREF white = kWhite;
    COLORREF black = kBlack;
};

Shades CurrentShades() {
    if (!HasNewLook()) return {};
    return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT),
            GetSysColor(COLOR_WINDOWFRAME)};
}

// The inner light and black lines run one pixel into the outer ring, at (l + 1, t) for instance,
// so the outer white and dark lines must follow them.
void DrawPop(HDC dc, const RECT& rect, const Shades& pen) {
    const auto [l, t, r, b] = rect;
    Polyline(dc, pen.light, {{l + 1, b - 1}, {l + 1, t}, {l + 1, t + 1}, {r - 1, t + 1}});
    Polyline(dc, pen.white, {{l, b - 1}, {l, t}, {r - 1, t}});
    Polyline(dc, pen.black, {{r - 2, t + 1}, {r - 2, b - 1}, {r - 2, b - 2}, {l + 1, b - 2}});
    Polyline(dc, pen.dark, {{r - 1, t}, {r - 1, b - 1}, {l, b - 1}});
}

void DrawDrop(HDC dc, const RECT& rect, const Shades& pen) {
    const auto [l, t, r, b] = rect;
    Polyline(dc, pen.light, {{r - 2, t + 1}, {r - 2, b - 1}, {r - 2, b - 2}, {l, b - 2}});
    Polyline(dc, pen.black, {{l + 1, b - 2}, {l + 1, t}, {l + 1, t + 1}, {r - 2, t + 1}});
    Polyline(dc, pen.dark, {{l, b - 1}, {l, t}, {r - 1, t}});
    Polyline(dc, pen.white, {{r - 1, t}, {r - 1, b}, {r - 1, b - 1}, {l, b - 1}});
}

// In a 100 by 50 rectangle at the origin the black frame ends at (97, 47), and the shadow takes
// columns 98 and 99 and rows 48 and 49.
void DrawShadow(HDC dc, const RECT& rect, const Shades& pen, COLORREF shadow) {
    const auto [l, t, r, b] = rect;
    Polyline(dc, pen.black, {{l, t}, {r - 3, t}, {r - 3, b - 2}, {r - 3, b - 3}, {l, b - 3}, {l, t}});
    Polyline(dc, shadow, {{l + 1, b - 2}, {r - 1, b - 2}, {r - 2, b - 2}, {r - 2, t + 1}});
    Polyline(dc, shadow, {{l + 2, b - 1}, {r, b - 1}, {r - 1, b - 1}, {r - 1, t + 2}});
    // The two corners that the shadow leaves free.
    Polyline(dc, pen.light, {{r - 2, t}, {r - 2, t + 2}});
    // GDI leaves out a line's last point, so this covers t to t + 2, just where the shadow in that
    // column stops.
    Polyline(dc, pen.light, {{r - 1, t}, {r - 1, t + 3}});
    Polyline(dc, pen.light, {{l, b - 2}, {l + 1, b - 2}});
    Polyline(dc, pen.light, {{l, b - 1}, {l + 2, b - 1}});
}

void DrawInset(HDC dc, const RECT& rect, const Shades& pen) {
    const auto [l, t, r, b] = rect;
    Polyline(dc, pen.white, {{l + 1, t + 1}, {r - 1, t + 1}, {r - 1, t}, {r - 1, b}});
    Polyline(dc, pen.white, {{r - 1, b}, {r - 1, b - 1}, {l, b - 1}, {l + 1, b - 1}, {l + 1, t + 1}});
    // Comes last so that the dark frame wins where it crosses the white one, which lies one pixel
    // further right and down.
    Polyline(dc, pen.dark, {{l, t}, {r - 2, t}, {r - 2, b - 2}, {l, b - 2}, {l, t}});
}

}  // namespace

void DrawEffect(HDC dc, const RECT& rect, Effect effect, COLORREF shadow) {
    switch (effect) {
        case Effect::Pop: return DrawPop(dc, rect, CurrentShades());
        case Effect::Drop: return DrawDrop(dc, rect, CurrentShades());
        case Effect::Shadow: return DrawShadow(dc, rect, CurrentShades(), shadow);
        case Effect::Inset: return DrawInset(dc, rect, CurrentShades());
        default: return;
    }
}
