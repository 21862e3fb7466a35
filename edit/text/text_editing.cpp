// How the masked text edit answers the engine.

#include "edit/text_control.h"

std::string CMXTextCtrl::DisplayTextOf(std::string_view raw) {
    return m_mask.empty() ? std::string{raw.substr(0, Limit())} : BuildTemplate().Merge(raw, GetShownFillChar());
}

std::string CMXTextCtrl::GetText() {
    return DisplayTextOf(CapitalizedRawData());
}

/// A field that is longer than the control can show is saved whole.
std::string CMXTextCtrl::GetBoundText() {
    return IsUnlimited() ? CapitalizedRawData() : GetText();
}

void CMXTextCtrl::BuildDisplayText() {
    UpdateRawData(CapitalizedRawData());
    UpdateText(DisplayTextOf(m_passwordChar ? std::string(m_rawData.size(), m_passwordChar) : m_rawData));
}

bool CMXTextCtrl::IsValidChar() {
    std::optional<char> accepted;
    if (m_mask.empty()) {
        accepted = FitToFlags(m_typedChar, m_characters, m_characterTable);
    } else if (const char kind = m_template.KindAt(m_template.NextInput(GetSelectionStart()))) {
        // A blank may be typed wherever the table does not decide, though it does not make a complete entry.
        accepted = m_typedChar == ' ' && kind != '?' ? ' ' : FitToMask(m_typedChar, kind, m_characterTable);
    }
    m_typedChar = accepted.value_or(m_typedChar);
    return accepted.has_value();
}

bool CMXTextCtrl::IsComplete() {
    if (m_mask.empty() || !m_validateMask) return true;
    BuildEditText();
    return std::ssize(m_rawData) >= GetMaxChars() && CheckMaskData();
}

bool CMXTextCtrl::CheckMaskData() {
    std::string raw = m_rawData;
    const bool valid = ::CheckMaskData(m_mask, raw, m_characterTable);
    UpdateRawData(std::move(raw));
    return valid;
}

void CMXTextCtrl::PrepareFocus(int inputPositions) {
    if (inputPositions < kNoLimit) m_undo = m_undo.substr(0, inputPositions);
}

void CMXTextCtrl::RestoreUndo() {
    if (m_undo == m_rawData) return;
    UpdateRawData(m_undo);
    m_curPos = std::min<int>(m_curPos, Saturate<int16_t>(m_rawData.size()));
    m_entryModified = false;
}

bool CMXTextCtrl::ApplyText(const std::string& text) {
    std::string raw = m_mask.empty() ? text : ExtractRawData(m_mask, text, GetShownFillChar());
    if (raw == m_rawData) return false;
    UpdateRawData(std::move(raw));
    return true;
}

CMXEditEngine::RawDataResult CMXTextCtrl::ApplyRawData(const std::string& raw) {
    if (raw == m_rawData) return RawDataResult::Unchanged;
    m_rawData = raw;
    BuildDisplayText();
    return RawDataResult::Changed;
}

void CMXTextCtrl::ResetCaret() {
    if (!m_mask.empty()) MoveHome(true);
}
