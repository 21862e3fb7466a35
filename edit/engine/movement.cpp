// Where the caret goes. A plain move skips literals; one made with a modifier key does not.

#include "edit/engine/edit_engine.h"
#include "edit/engine/tab_order.h"

void CMXEditEngine::MoveHome(bool plain) {
    ScrollToCaret(VK_HOME, plain ? m_firstDataPos : 0);
}

void CMXEditEngine::MoveEnd() {
    ScrollToCaret(VK_END, std::max(EndOfData(), m_firstDataPos));
}

void CMXEditEngine::MoveLeft(bool plain) {
    const int target = plain ? m_template.PreviousInput(m_curPos) : m_curPos - 1;
    if (target >= 0) ScrollToCaret(VK_LEFT, target);
}

void CMXEditEngine::MoveRight(bool plain) {
    if (m_curPos == EditLength()) return TabOnIfWanted();
    const bool onInput = m_template.IsInput(m_curPos);
    const int rawIndex = m_template.CountInputPositions(m_curPos);
    if (onInput && rawIndex >= m_curNumDataChars) return;

    const bool endOfLine = (onInput && rawIndex == m_maxDataChars - 1) || IsAtLastDecimal();
    const int next = std::min(m_curPos + 1, EditLength());
    if (const int nextInput = m_template.NextInput(next); plain && nextInput >= 0) {
        ScrollToCaret(VK_RIGHT, nextInput);
    } else if (!plain || onInput) {
        ScrollToCaret(VK_RIGHT, next);
    }
    if (endOfLine) ReachEndOfLine();
}

void CMXEditEngine::MoveWordLeft() {
    const auto startsWord = [&](int at) {
        const bool followsWord = m_template.IsInput(at - 1) && EditCharAt(at - 1) != ' ';
        return EditCharAt(at) != ' ' && !m_template.IsLiteral(at) && !followsWord;
    };
    int position = std::min(m_curPos, EditLength()) - 1;
    while (position > 0 && !startsWord(position)) --position;
    if (position > 0 || (position == 0 && m_template.IsInput(0))) ScrollToCaret(VK_LEFT, position);
}

void CMXEditEngine::MoveWordRight() {
    if (m_curPos >= EditLength() || m_template.CountInputPositions(m_curPos) >= m_curNumDataChars) return;
    const auto precedesWord = [&](int at) {
        const bool inWord = m_template.IsInput(at) && EditCharAt(at) != ' ';
        return !inWord && EditCharAt(at + 1) != ' ' && !m_template.IsLiteral(at + 1);
    };
    int position = m_curPos;
    while (position < EditLength() && !precedesWord(position)) ++position;
    ScrollToCaret(VK_RIGHT, std::min(position + 1, EditLength()));
    if (m_template.CountInputPositions(m_curPos) == m_maxDataChars) m_control.FireEvent("EndOfLine");
}

void CMXEditEngine::ReachEndOfLine() {
    m_control.FireEvent("EndOfLine");
    TabOnIfWanted();
}

void CMXEditEngine::TabOnIfWanted() const {
    if (m_eolTab && m_control.AmbientUserMode()) FocusNextControl(m_control);
}
