// How the masked text edit answers the engine.

#include "edit/text_control.h"

// Without a mask the text is the raw data cut to the limit; with one, the template puts in the
// literals and the fill character.
std::string CMXTextCtrl::DisplayTextOf(std::string_view raw) {
    return m_mask.empty() ? std::string{raw.substr(0, Limit())} : BuildTemplate(0).Merge(raw, GetShownFillChar());
}

std::string CMXTextCtrl::GetText() {
    return DisplayTextOf(CapitalizedRawData());
}

/// A field that is longer than the control can show is saved whole.
std::string CMXTextCtrl::GetBoundText() {
    return IsUnlimited() ? CapitalizedRawData() : GetText();
}

void CMXTextCtrl::BuildDisplayText() {
    const bool wasChanged = m_bDataChanged;
    UpdateRawData(CapitalizedRawData());
    // The password character replaces only what is shown, one for each raw character, so RawData
    // keeps what was typed.
    UpdateText(DisplayTextOf(m_passwordChar ? std::string(RawData().size(), m_passwordChar) : RawData()));
    // Showing what was loaded does not change the data.
    if (TakeLoadedText()) m_bDataChanged = wasChanged;
}

// May change the character, as when "U" turns "a" into "A". Where no input position follows the
// selection start, the kind is zero and the character is refused.
bool CMXTextCtrl::IsValidChar(char& character) {
    std::optional<char> accepted;
    if (m_mask.empty()) {
        accepted = FitToFlags(character, m_characters, m_characterTable);
    } else if (const char kind = Template().KindAt(Template().NextInput(GetSelectionStart()))) {
        // A blank may be typed wherever the table does not decide, though it does not make a complete entry.
        accepted = character == ' ' && kind != '?' ? ' ' : FitToMask(character, kind, m_characterTable);
    }
    character = accepted.value_or(character);
    return accepted.has_value();
}

bool CMXTextCtrl::IsOverfull() {
    // A template that has reached kMostPositions never counts as overfull.
    const EditTemplate shape = BuildTemplate(0);
    return shape.length() < EditTemplate::kMostPositions &&
           std::ssize(RawData()) > shape.CountInputPositions(shape.length());
}

bool CMXTextCtrl::IsComplete() {
    if (m_mask.empty() || !m_validateMask) return true;
    BuildEditText();
    // The length is tested first, so a short entry fails without being checked against the mask.
    return std::ssize(RawData()) >= GetMaxChars() && CheckMaskData();
}

bool CMXTextCtrl::CheckMaskData() {
    std::string raw = RawData();
    const bool valid = ::CheckMaskData(m_mask, raw, m_characterTable);
    // Written back even on failure: "ab1" under "UUU" is stored as "AB1" and reported invalid.
    UpdateRawData(std::move(raw));
    return valid;
}

void CMXTextCtrl::PrepareFocus(int inputPositions) {
    // Cuts the undo text to what the field can take, so that RestoreUndo cannot bring back more.
    if (inputPositions < kNoLimit) m_undo = m_undo.substr(0, inputPositions);
}

bool CMXTextCtrl::RestoreUndo() {
    if (m_undo == RawData()) return false;
    UpdateRawData(m_undo);
    // The restored data may be shorter, so the caret is held to its end.
    SetCaretPosition(std::min<int>(CaretPosition(), Saturate<int16_t>(RawData().size())));
    return true;
}

// Takes text as displayed. With a mask the literals are stripped first, so text that differs only
// in them counts as unchanged.
bool CMXTextCtrl::ApplyText(const std::string& text) {
    std::string raw = m_mask.empty() ? text : ExtractRawData(m_mask, text, GetShownFillChar());
    if (raw == RawData()) return false;
    UpdateRawData(std::move(raw));
    return true;
}

CMXEditEngine::RawDataResult CMXTextCtrl::ApplyRawData(const std::string& raw) {
    if (raw == RawData()) return RawDataResult::Unchanged;
    // Nothing is reported here; the new data is stored first because BuildDisplayText works from
    // it.
    UpdateRawData(raw, Reporting::Nothing);
    BuildDisplayText();
    return RawDataResult::Changed;
}

void CMXTextCtrl::ResetCaret() {
    if (!m_mask.empty()) MoveHome(true);
}
