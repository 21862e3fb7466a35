// The selection, and the clipboard.

#include "edit/engine/edit_engine.h"
#include "platform/user/host.h"

void CMXEditEngine::ClearSelection() {
    InvalidateControl();
    m_hiAnchor = m_hiNew = 0;
}

/// Makes the selection run from its anchor to the caret.
void CMXEditEngine::UpdateSelection() {
    if (std::exchange(m_hiNew, m_curPos) != m_curPos) InvalidateControl();
}

void CMXEditEngine::ClampSelection() {
    BuildEditText();
    m_hiAnchor = std::min(m_hiAnchor, EditLength());
    m_hiNew = std::min(m_hiNew, EditLength());
}

void CMXEditEngine::SelectAll() {
    BuildEditText();
    m_hiAnchor = 0;
    m_hiNew = m_curPos = EndOfData();
    ShowEndOfSelection();
}

void CMXEditEngine::SetSelStart(int32_t start) {
    m_curPos = std::clamp(start, 0, EditTemplate::kMostPositions - 1);
    AnchorSelection();
    BuildEditText();
    PlaceCaret(true);
}

void CMXEditEngine::SetSelLength(int32_t length) {
    BuildEditText();
    m_hiAnchor = std::min(m_curPos, EditLength());
    m_hiNew = m_curPos = std::clamp(m_hiAnchor + Saturate<int16_t>(length), 0, EditLength());
    PlaceCaret(true);
}

std::string CMXEditEngine::GetSelText() {
    ClampSelection();
    return HasSelection() ? m_editText.substr(GetSelectionStart(), GetSelectionLength()) : "";
}

void CMXEditEngine::SetSelText(const std::string& text) {
    ClampSelection();
    EditClear();
    if (!text.empty()) MoveToTypingPosition();
    for (const char character : text) InsertTypedChar(character);
    AnchorSelection();
    MarkModified();
}

void CMXEditEngine::EditCopy() {
    if (!m_control.HasFocus()) return;
    ClampSelection();
    if (!HasSelection()) return;
    std::string copied;
    for (int position = GetSelectionStart(); position < std::max(m_hiAnchor, m_hiNew); ++position) {
        if (!CopiesRawData() || m_template.IsInput(position)) copied += m_editText[position];
    }
    SetClipboardText(copied);
}

void CMXEditEngine::EditCut() {
    if (!m_control.HasFocus()) return;
    EditCopy();
    EditDelete();
}

void CMXEditEngine::EditPaste() {
    if (!m_control.HasFocus() || !IsEditable() || !GetClipboardText()) return;
    const std::string pasted{UpToNul(*GetClipboardText())};
    const std::string before = m_rawData;
    EditClear();
    MoveToTypingPosition();

    bool inserted = false;
    for (char character : pasted) {
        if (IsValidChar(character) && InsertTypedChar(character)) inserted = true;
    }
    if (inserted || m_rawData != before) MarkModified();
}
