#include "edit/engine/edit_engine.h"

void CMXEditEngine::OnLButtonDown(unsigned flags, POINT point) {
    if (!m_control.AmbientUserMode()) return;
    m_tip.Dismiss();
    // Typing and the arrow keys leave the anchor of an empty selection behind.
    if (!HasSelection()) AnchorSelection();
    m_curPos = HitTest(point.x);
    if (flags & MK_SHIFT) {
        UpdateSelection();
    } else {
        AnchorSelection();
    }
    PlaceCaret(true);
}

void CMXEditEngine::OnMouseMove(unsigned flags, POINT point) {
    m_tip.TrackMouse(point);
    if (!m_control.HasFocus() || !HoldsCapture() || !(flags & MK_LBUTTON)) return;
    m_curPos = HitTest(point.x);
    UpdateSelection();
    PlaceCaret(false);
}

void CMXEditEngine::OnLButtonUp() {
    if (!HoldsCapture() || m_tip.state() != TipState::Idle) return;
    UpdateSelection();
    if (m_curPos == 0) ResetCaret();
}

/// Selects a word with the blanks after it.
void CMXEditEngine::OnLButtonDblClk(POINT point) {
    if (!m_control.AmbientUserMode()) return;
    m_tip.Hide();
    BuildEditText();
    int start = m_curPos != 0 ? HitTest(point.x) : 0;
    while (start > 0 && (start >= EditLength() || EditCharAt(start) == ' ')) --start;
    while (start > 0 && EditCharAt(start - 1) != ' ') --start;

    int end = start;
    while (end < EndOfData() && EditCharAt(end) != ' ') ++end;
    while (end < EndOfData() && EditCharAt(end) == ' ') ++end;
    m_hiAnchor = start;
    m_hiNew = m_curPos = end;
    ShowEndOfSelection();
}

/// The position nearest to a pixel. One beyond either side of the field scrolls it.
int CMXEditEngine::HitTest(int x) {
    BuildEditText();
    x -= TextMargin();
    if (x < 0 && m_firstVisPos > 0) {
        ScrollToCaret(VK_LEFT, m_firstVisPos - 1);
        return m_firstVisPos;
    }

    int position = m_firstVisPos;
    for (int width = 0; x > 0; ++position) {
        const int previousWidth = std::exchange(width, TextWidth(m_firstVisPos, position));
        if (width > x) {
            if (x - previousWidth < width - x) --position;
            break;
        }
        if (m_template.CountInputPositions(position) >= m_curNumDataChars) {
            position = std::max(position, m_template.NextInput(position));
            break;
        }
    }
    position = std::min(position, EditLength());
    if (TextMargin() + TextWidth(m_firstVisPos, position) > InnerRect().right) ScrollToCaret(VK_RIGHT, position);
    return position;
}
