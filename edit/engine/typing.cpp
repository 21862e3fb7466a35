// From a typed character to the raw data.

#include "edit/engine/edit_engine.h"

namespace {

/// Narrower than the field by this much, a text still leaves room for the caret.
constexpr int kWidthReserve = 4;
/// A typed separator is looked for in this many positions.
constexpr int kSeparatorReach = 10;

bool IsControlCharacter(int character) {
    return character < ' ';
}

}  // namespace

void CMXEditEngine::OnChar(int character) {
    if (!IsEditable() || HoldsCapture()) return;
    const auto typed = static_cast<char>(character);
    MoveToTypingPosition();
    char accepted = typed;
    if (IsControlCharacter(character) || IsValidChar(accepted)) return AcceptTypedChar(accepted);
    if (JumpPastSeparator(typed)) return;

    Beep();
    auto refused = static_cast<int16_t>(character);
    m_control.FireEvent("InvalidKey", std::ref(refused));
}

/// Off a literal, and back to the data if the caret is beyond it: no gap may open in the raw data.
void CMXEditEngine::MoveToTypingPosition() {
    BuildEditText();
    if (m_template.IsLiteral(m_curPos)) MoveRight(true);
    if (std::ssize(m_rawData) < m_template.CountInputPositions(m_curPos)) MoveEnd();
}

bool CMXEditEngine::JumpPastSeparator(char separator) {
    if (!HasFixedParts()) return false;
    for (int position = m_curPos; position < std::min(kSeparatorReach, m_template.length()); ++position) {
        if ((m_template.IsInput(position) ? m_fillChar : m_template.LiteralAt(position)) != separator) continue;
        const int passed = m_template.CountInputPositions(position) - m_template.CountInputPositions(m_curPos);
        for (int i = 0; i < passed; ++i) MoveRight(true);
        return true;
    }
    return false;
}

void CMXEditEngine::AcceptTypedChar(char typed) {
    int16_t key = static_cast<uint8_t>(typed);
    m_control.FireEvent(DISPID_KEYPRESS, std::ref(key));
    typed = static_cast<char>(key);

    if (key == VK_BACK) {
        HasSelection() ? EditDelete() : DeleteBeforeCaret();
    } else if (!IsControlCharacter(key) && typed != '\0' && InsertTypedChar(typed)) {
        MarkModified();
    }
}

bool CMXEditEngine::InsertTypedChar(char typed) {
    if (!MayChange(true)) return false;
    const std::string rawBefore = m_rawData;
    const bool insert = m_insert || HasSelection();
    if (HasSelection()) EditClear();
    BuildEditText(typed);

    const int position = m_template.NextInput(m_curPos);
    if (position < 0) {
        Beep();
        return false;
    }
    m_curPos = position;
    if (insert && m_curNumDataChars >= GetMaxChars()) NotifyParent(EN_MAXTEXT);

    std::string raw = RawDataWithTypedChar(typed, insert);
    const bool changed = raw != m_rawData;
    m_rawData = std::move(raw);
    BuildEditText();
    if (!m_autoScroll && IsTooWide()) {
        RefuseForWidth(rawBefore, m_template.CountInputPositions(m_curPos));
        return false;
    }

    if (changed) {
        NotifyRawDataChange();
        ParseRawText();
        BuildDisplayText();
    }
    NotifyParent(EN_UPDATE);
    if (changed) InvalidateControl();
    MoveRight(true);
    return true;
}

std::string CMXEditEngine::RawDataWithTypedChar(char typed, bool insert) {
    const size_t index = m_template.CountInputPositions(m_curPos);
    std::string raw = m_rawData;
    if (raw.size() < index) raw.resize(index, GetShownFillChar());
    if (index == 0 || raw[index - 1] == ' ') typed = AdjustTypedChar(typed);

    // Inserting pushes the last character out of a full run; overwriting replaces the one at the caret.
    const size_t dropped = insert ? m_template.CountInputPositions(m_template.EndOfRun(m_curPos)) : index + 1;
    // A run that goes on beyond the most that a field can show has no last character to push out.
    const bool goesOn = insert && dropped == EditTemplate::kMostPositions && raw.size() > dropped;
    raw.insert(index, 1, typed);
    if (dropped < raw.size() && !goesOn) raw.erase(dropped, 1);

    // Editing cuts off what a short field does not show. What is too long for any field is kept.
    if (raw.size() <= EditTemplate::kMostPositions)
        raw.resize(std::min(raw.size(), std::max<size_t>(m_curNumDataChars, index) + 1));
    return raw;
}

bool CMXEditEngine::IsTooWide() const {
    const auto length = static_cast<int>(m_editText.find_last_not_of(GetShownFillChar()) + 1);
    return TextWidth(0, length) >= InnerRect().width() - kWidthReserve;
}

void CMXEditEngine::RefuseForWidth(const std::string& rawBefore, int rawIndex) {
    const bool atEnd = rawIndex >= EditLength() - 1;
    m_rawData = rawBefore;
    // A selection that was deleted to make room has already gone from the value and the display text.
    ParseRawText();
    BuildDisplayText();
    BuildEditText();
    atEnd ? ReachEndOfLine() : Beep();
}
