// The caret, and scrolling sideways to keep it in sight.

#include "platform/user/caret.h"

#include "edit/engine/edit_engine.h"
#include "platform/gdi/text.h"

namespace {

constexpr int kNarrowCaret = 2;
constexpr int kWideCaret = 6;

}  // namespace

int CMXEditEngine::TextWidth(int from, int to) const {
    from = std::clamp(from, 0, EditLength());
    return GetTextExtent(m_control.GetFontHandle(),
                         std::string_view{m_editText}.substr(from, std::max(0, to - from)))
        .cx;
}

void CMXEditEngine::ComputeTextOrigin() {
    const TEXTMETRIC metrics = GetTextMetrics(m_control.GetFontHandle());
    m_caretHeight = metrics.tmHeight + metrics.tmExternalLeading;
    m_textTop = InnerRect().top + std::max(0, (InnerRect().height() - m_caretHeight) / 2);
}

void CMXEditEngine::UpdateFontMetrics() {
    ComputeTextOrigin();
    MakeCaret(!m_insert);
    InvalidateControl();
}

void CMXEditEngine::UpdateCaret(bool insert) {
    m_insert = insert;
    MakeCaret(false);
}

void CMXEditEngine::MakeCaret(bool wide) {
    if (!IsEditing()) return;
    CreateCaret(m_control.GetHwnd(), {wide ? kWideCaret : kNarrowCaret, m_caretHeight});
    PlaceCaret(false);
    ShowCaret(m_control.GetHwnd());
}

void CMXEditEngine::PlaceCaret(bool redraw) {
    if (m_firstVisPos > m_curPos) {
        m_firstVisPos = m_curPos;
        redraw = true;
    }
    SetCaretPos(m_control.GetHwnd(), {CaretX(), m_textTop});
    if (redraw) InvalidateControl();
}

/// A move out of sight scrolls by about half the field, so that the next few need no scrolling.
int CMXEditEngine::FirstVisibleFor(int key, int position) const {
    const int usable = m_control.GetControlSize().cx - 2 * TextMargin();
    const auto halfFieldBefore = [&](int end) {
        int start = end;
        while (start > 0 && TextWidth(start, end) < usable / 2) --start;
        return std::max(0, start - 1);
    };
    const auto halfFieldAfter = [&](int start) {
        int end = start;
        while (end < EditLength() && TextWidth(start, end) < usable / 2) ++end;
        return end + 1;
    };

    if (m_firstVisPos >= position) return key == VK_LEFT ? halfFieldBefore(m_firstVisPos) : position;
    if (TextWidth(m_firstVisPos, position) <= usable) return m_firstVisPos;
    if (key == VK_RIGHT && position < m_template.length()) return halfFieldAfter(m_firstVisPos);
    return key == VK_END ? halfFieldBefore(position) : m_firstVisPos;
}

void CMXEditEngine::ScrollToCaret(int key, int position) {
    const int firstVisible = std::min(FirstVisibleFor(key, position), position);
    m_curPos = position;
    PlaceCaret(std::exchange(m_firstVisPos, firstVisible) != firstVisible);
}

void CMXEditEngine::RevealCaret() {
    BuildEditText();
    if (m_curPos < m_firstVisPos) ScrollToCaret(VK_LEFT, m_curPos);
    PlaceCaret(true);
}

void CMXEditEngine::ShowEndOfSelection() {
    if (CaretX() > InnerRect().right) ScrollToCaret(VK_END, m_curPos);
    PlaceCaret(true);
}
