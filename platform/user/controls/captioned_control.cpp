/*
 * Paints the face colour and leaves the rest to the derived class through PaintOnFace, giving it
 * helpers that draw and measure the window's text.
 */
#include "platform/user/controls/captioned_control.h"

#include "platform/gdi/text.h"
#include "platform/kernel/system.h"
#include "platform/user/appearance.h"

LRESULT CaptionedControl::OnMessage(const MSG& msg) {
    // The base class still has to handle the message; the text is fetched again at each painting.
    if (msg.message == WM_SETTEXT) Invalidate();
    return SystemControl::OnMessage(msg);
}

void CaptionedControl::Paint(HDC dc) {
    const RECT client = GetClientRect(hwnd());
    FillRect(dc, client, GetSysColor(COLOR_BTNFACE));
    PaintOnFace(dc, client);
}

void CaptionedControl::DrawCaption(HDC dc, const RECT& rect, unsigned format) const {
    const auto draw = [&](POINT offset, int color) {
        SetTextColor(dc, GetSysColor(color));
        DrawText(dc, GetWindowText(hwnd()), rect.moved(offset), format);
    };
    if (IsWindowEnabled(hwnd())) return draw({}, COLOR_BTNTEXT);
    // The light copy lies one pixel right and down and must be drawn first, so that the gray text
    // covers it and looks engraved.
    if (HasNewLook()) draw({1, 1}, COLOR_BTNHIGHLIGHT);
    draw({}, COLOR_GRAYTEXT);
}

SIZE CaptionedControl::MeasureCaption(HDC dc) const {
    // DT_CALCRECT only measures, so the empty rectangle does no harm.
    return DrawText(dc, GetWindowText(hwnd()), {}, DT_SINGLELINE | DT_CALCRECT).size();
}
