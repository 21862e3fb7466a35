#include "edit/engine/edit_engine.h"
#include "platform/gdi/text.h"
#include "platform/kernel/system.h"
#include "shared/colors.h"

namespace {

/// The system colours of a border's two rings.
struct BorderColors {
    int outerTopLeft;
    int outerBottomRight;
    int innerTopLeft;
    int innerBottomRight;
};

}  // namespace

int CMXEditEngine::BorderInset() const {
    if (m_borderEffect == kPop || m_borderEffect == kDrop) return 2;
    return m_borderStyle == 1 ? 1 : 0;
}

void CMXEditEngine::InvalidateControl() const {
    m_control.InvalidateControl(InnerRect());
}

void CMXEditEngine::OnEraseBkgnd(HDC dc) const {
    FillRect(dc, RECT::Of(m_control.GetControlSize()), TranslateColor(m_control.GetBackColor()));
}

void CMXEditEngine::OnDraw(HDC dc, const RECT& bounds, const RECT& invalid) {
    const bool editing = IsEditing();
    editing ? BuildEditText() : BuildDisplayText();
    const std::string_view text = std::string_view{editing ? m_editText : m_text};
    const int firstShown = editing ? std::min(m_firstVisPos, EditLength()) : 0;

    const SavedDC saved{dc};
    const COLORREF background = TranslateColor(m_control.GetBackColor());
    if (!m_control.AmbientUserMode()) FillRect(dc, invalid, background);
    SelectObject(dc, m_control.GetFontHandle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, m_control.GetEnabled() ? TranslateColor(m_control.GetForeColor())
                                            : LegibleOn(background, GetSysColor(COLOR_GRAYTEXT)));

    POINT origin = bounds.origin() + POINT{TextMargin(), m_textTop};
    if (!editing && m_justification == kCenter)
        origin.x = bounds.left + bounds.width() / 2 - GetTextExtent(dc, text).cx / 2;
    if (!editing && m_justification == kRight) origin.x = bounds.right - TextMargin() - GetTextExtent(dc, text).cx;
    const RECT clip = bounds.shrunk(BorderInset());
    ExtTextOut(dc, origin, ETO_CLIPPED, clip, text.substr(firstShown));
    if (editing || (!m_hideSelection && m_control.AmbientUserMode()))
        DrawSelection(dc, text, firstShown, origin, clip);
    DrawBorder(dc, bounds);
}

/// `origin` is where the first shown character stands.
void CMXEditEngine::DrawSelection(HDC dc, std::string_view text, int firstShown, POINT origin,
                                  const RECT& clip) const {
    const auto shown = [&](int position) {
        return std::clamp(position, firstShown, static_cast<int>(text.size()));
    };
    const int start = shown(std::min(m_hiAnchor, m_hiNew));
    const int end = shown(std::max(m_hiAnchor, m_hiNew));
    if (start == end) return;
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    SetBkMode(dc, OPAQUE);
    origin.x += GetTextExtent(dc, text.substr(firstShown, start - firstShown)).cx;
    ExtTextOut(dc, origin, ETO_CLIPPED, clip, text.substr(start, end - start));
}

void CMXEditEngine::DrawBorder(HDC dc, const RECT& bounds) const {
    if (BorderInset() == 1) FrameRect(dc, bounds, GetSysColor(COLOR_WINDOWFRAME));
    if (BorderInset() != 2) return;

    const int light = m_borderStyle == 1 ? COLOR_WINDOWFRAME : HasNewLook() ? COLOR_3DLIGHT : COLOR_BTNFACE;
    const BorderColors colors = m_borderEffect == kPop
                                    ? BorderColors{COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, light, COLOR_WINDOWFRAME}
                                    : BorderColors{COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_WINDOWFRAME, light};
    const RECT inner =
        DrawBevel(dc, bounds, GetSysColor(colors.outerTopLeft), GetSysColor(colors.outerBottomRight));
    DrawBevel(dc, inner, GetSysColor(colors.innerTopLeft), GetSysColor(colors.innerBottomRight));
}
