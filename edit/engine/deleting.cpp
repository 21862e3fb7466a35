#include "edit/engine/edit_engine.h"

void CMXEditEngine::DeleteAtCaret() {
    if (!IsEditable() || !MayChange(false)) return;
    const std::string before = m_rawData;
    ShiftAfterDelete(m_curPos);
    if (KeepsOnlyCompleteDeletions() && !IsComplete()) {
        m_rawData = before;
        return Beep();
    }
    ParseRawText();
    BuildDisplayText();
    NotifyParent(EN_UPDATE);
    InvalidateControl();
    MarkModified();
}

void CMXEditEngine::DeleteBeforeCaret() {
    if (!IsEditable() || m_curPos <= m_firstDataPos) return;
    MoveLeft(true);
    DeleteAtCaret();
}

void CMXEditEngine::DeleteToEnd() {
    if (!IsEditable()) return;
    AnchorSelection();
    m_curPos = std::max(EndOfData(), m_firstDataPos);
    UpdateSelection();
    EditDelete();
}

void CMXEditEngine::ShiftAfterDelete(int position) {
    std::string raw = m_rawData;
    const size_t index = m_template.CountInputPositions(position);
    if (m_template.IsInput(position) && index < raw.size()) {
        const size_t lastOfRun = m_template.CountInputPositions(m_template.EndOfRun(position)) - 1;
        raw.erase(index, 1);
        const bool hasParts = !m_mask.empty() || HasFixedParts();
        if (lastOfRun < raw.size() && hasParts) {
            raw.insert(lastOfRun, 1, GetShownFillChar());  // so that the later runs keep their places
        } else if (lastOfRun < raw.size() && m_template.length() < EditTemplate::kMostPositions) {
            raw.resize(lastOfRun);
        }
    }
    if (HasFixedParts()) {
        // As an empty value's raw data is: a typed separator then still has positions to jump over.
        raw.resize(std::max<size_t>(raw.size(), m_template.CountInputPositions(m_template.length())), m_fillChar);
    } else {
        raw.erase(raw.find_last_not_of(GetShownFillChar()) + 1);
    }
    if (raw == m_rawData) return;
    m_rawData = std::move(raw);
    NotifyRawDataChange();
}

void CMXEditEngine::DeleteSelection() {
    if (!HasSelection()) return;
    BuildEditText();
    const int start = GetSelectionStart();
    const int end = start + GetSelectionLength();
    const int firstInput = m_template.NextInput(start);
    m_curPos = firstInput >= 0 && firstInput < end ? firstInput : start;

    // Each run closes up within itself.
    for (int position = start, deletionPoint = start; position < end; ++position) {
        if (m_template.KindAt(position) != m_template.KindAt(position - 1)) deletionPoint = position;
        if (m_template.IsInput(position)) ShiftAfterDelete(deletionPoint);
    }
    m_hiAnchor = m_hiNew = 0;
    BuildEditText();
    ParseRawText();
    BuildDisplayText();
    NotifyParent(EN_UPDATE);
    RevealCaret();
}

bool CMXEditEngine::EditClear() {
    if (!IsEditable() || !MayChange(true)) return false;
    // What does not show goes with the rest.
    if (IsOverfull()) {
        m_rawData.resize(m_template.CountInputPositions(m_template.length()));
        NotifyRawDataChange();
    }
    DeleteSelection();
    return true;
}

bool CMXEditEngine::MayChange(bool replacesSelection) {
    const EntryChanges allowed = AllowedChanges();
    BuildEditText();
    // An empty entry keeps nothing of what was there.
    const bool empty =
        std::ranges::all_of(m_rawData, [&](char c) { return c == m_fillChar || c == GetShownFillChar(); });
    const bool whole = replacesSelection && HasSelection() && GetSelectionStart() <= m_firstDataPos &&
                       GetSelectionStart() + GetSelectionLength() >= EndOfData();
    if (allowed == EntryChanges::Any || (allowed == EntryChanges::WholeOnly && (whole || empty))) return true;
    Beep();
    return false;
}

void CMXEditEngine::EditDelete() {
    if (EditClear()) MarkModified();
}
