// The engine's value, and the start and end of editing.

#include "edit/engine/edit_engine.h"

#include "platform/user/caret.h"
#include "platform/user/host.h"
#include "platform/user/input.h"

void CMXEditEngine::BuildEditText(char inserting) {
    m_template = BuildTemplate(inserting);
    const int rawLength = Saturate<int16_t>(m_rawData.size());
    m_maxDataChars = m_template.CountInputPositions(m_template.length());
    m_curNumDataChars = std::min(rawLength, m_maxDataChars);
    m_firstDataPos = std::max(0, m_template.NextInput(0));

    const char password = GetPasswordChar();
    m_editText =
        m_template.Merge(password ? std::string(m_curNumDataChars, password) : m_rawData, GetShownFillChar());
    m_editText.resize(std::min(m_template.length(), GetLayoutLength(m_template.length(), rawLength)));
}

void CMXEditEngine::UpdateRawData(std::string raw, Reporting reporting) {
    if (raw == m_rawData) return;
    m_rawData = std::move(raw);
    if (reporting == Reporting::Changes) NotifyRawDataChange();
}

CMXEditEngine::RawDataResult CMXEditEngine::PutRawData(const std::string& raw) {
    const RawDataResult result = ApplyRawData(raw);
    if (result == RawDataResult::Changed) ShowNewValue();
    return result;
}

bool CMXEditEngine::PutText(const std::string& text) {
    if (!ApplyText(text)) return false;
    BuildDisplayText();
    ShowNewValue();
    return true;
}

void CMXEditEngine::ShowNewValue() {
    NotifyParent(EN_UPDATE);
    ClearSelection();
    RestartCaret();
    MarkModified();
}

void CMXEditEngine::RestartCaret() {
    m_firstVisPos = 0;
    if (m_control.HasFocus()) {
        BuildEditText();
        MoveHome(true);
    } else {
        m_hiAnchor = m_hiNew = m_curPos = 0;
    }
    InvalidateControl();
}

void CMXEditEngine::MarkModified() {
    m_entryModified = true;
    NotifyBoundChange();
    NotifyParent(EN_CHANGE);
    m_control.FireEvent("Change");
}

void CMXEditEngine::NotifyParent(uint16_t code) const {
    const HWND hwnd = m_control.GetHwnd();
    if (hwnd && m_control.AmbientUserMode())
        SendMessage(GetParent(hwnd), WM_COMMAND, GetDlgCtrlID(hwnd), MAKELONG(hwnd.value, code));
}

void CMXEditEngine::ExchangeEntry(PropExchange& exchange) {
    exchange.Exchange(kRawDataProperty, m_rawData);
    exchange.Exchange(kTextProperty, m_text);
    const std::pair<std::string_view, int> positions[]{
        {"StartText.x", TextMargin()},
        {"StartText.y", m_textTop},
        {"FirstVisPos", m_firstVisPos},
        {"HiAnchor", m_hiAnchor},
        {"HiNew", m_hiNew},
        {"CaretHeight", m_caretHeight},
        {"CurNumDataChars", m_curNumDataChars},
        {"MaxDataChars", m_maxDataChars},
        {"FirstDataPos", m_firstDataPos},
        {"CurPos", m_curPos},
        {"MaxLen", m_template.length()},
    };
    for (const auto& [name, position] : positions) {
        auto stored = static_cast<int16_t>(position);
        exchange.Exchange(name, stored);
    }
    exchange.Exchange("DataReadOnly", m_dataReadOnly);
}

void CMXEditEngine::ResetEditingState() {
    m_firstVisPos = m_hiAnchor = m_hiNew = m_curPos = m_firstDataPos = m_curNumDataChars = m_maxDataChars = 0;
    m_template = {};
    m_textTop = 1;
    m_caretHeight = kUnmeasuredCaretHeight;
}

void CMXEditEngine::Undo() {
    if (!m_control.HasFocus() || !m_entryModified) return;
    if (HasSelection()) ClearSelection();
    if (RestoreUndo()) {
        m_entryModified = StaysModifiedAfterUndo();
        ShowUndoneValue();
    }
    RevealCaret();
}

bool CMXEditEngine::HoldsCapture() const {
    return m_control.GetHwnd() && GetCapture() == m_control.GetHwnd();
}

void CMXEditEngine::Beep() const {
    if (m_errorBeep) MessageBeep();
}

void CMXEditEngine::OnSetFocus() {
    const bool resuming = std::exchange(m_skipFocusGain, false);
    if (!m_control.AmbientUserMode()) return;
    if (!resuming) return BeginEditing();
    // Another control may have had the caret meanwhile, and this one may have been painted without the focus.
    MakeCaret(!m_insert);
    InvalidateControl();
}

void CMXEditEngine::BeginEditing() {
    m_tip.Dismiss();
    FormatRawText();
    BuildEditText();
    SaveUndo();
    PrepareFocus(m_maxDataChars);
    ComputeTextOrigin();

    if (m_focusSelect) {
        m_hiAnchor = 0;
        m_hiNew = m_curPos = EndOfData();
    }
    KeepPositionsWithinData();
    m_entryModified = false;
    InvalidateControl();
    MakeCaret(!m_insert);
    NotifyParent(EN_SETFOCUS);
}

void CMXEditEngine::KeepPositionsWithinData() {
    const int end = EndOfData();
    if (m_hiNew > end) ScrollToCaret(VK_END, m_hiNew = end);
    m_hiAnchor = std::min(m_hiAnchor, end);
    m_curPos = std::min(m_curPos, end);
    if (m_curPos == 0) m_curPos = m_firstDataPos;
    // The release of the click that brought the focus selects up to the caret, and is to find it at the anchor.
    if (!HasSelection()) AnchorSelection();
}

void CMXEditEngine::OnKillFocus(HWND next) {
    m_tip.Dismiss();
    m_skipFocusGain = next && next == GetParent(m_control.GetHwnd());
    if (m_skipFocusGain) return;
    DestroyCaret(m_control.GetHwnd());
    ParseRawText();
    ValidateOnFocusLoss(next);
    InvalidateControl();
    NotifyParent(EN_KILLFOCUS);
}

void CMXEditEngine::ValidateOnFocusLoss(HWND next) {
    if (!next || GetTopLevelWindow(next) != GetTopLevelWindow(m_control.GetHwnd())) return;
    if (!IsComplete() || !IsReadable()) {
        m_control.FireEvent("Invalid", next);
    } else if (!IsInRange()) {
        m_control.FireEvent("OutOfRange", next);
    }
}
