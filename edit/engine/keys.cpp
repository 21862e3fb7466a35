// What the keys that type nothing do.

#include "edit/engine/edit_engine.h"

void CMXEditEngine::OnKeyDown(int key) {
    m_tip.Hide();
    if (HoldsCapture()) return;
    const bool hadSelection = HasSelection();
    const int16_t shift = GetShiftState();
    auto keyCode = static_cast<int16_t>(key);
    m_control.FireEvent(DISPID_KEYDOWN, std::ref(keyCode), shift);

    BuildEditText();
    switch (keyCode) {
        case VK_HOME:
        case VK_END:
        case VK_LEFT:
        case VK_RIGHT: return OnMovementKey(keyCode, shift, hadSelection);
        case VK_INSERT: return OnInsertKey(shift);
        case VK_DELETE: return OnDeleteKey(shift, hadSelection);
        default:
            if (shift == kCtrlMask) OnShortcut(keyCode, hadSelection);
    }
}

void CMXEditEngine::OnSysKeyDown(int key) {
    if (key == VK_BACK && !HoldsCapture() && !(GetShiftState() & (kShiftMask | kCtrlMask))) Undo();
}

void CMXEditEngine::OnMovementKey(int key, int shift, bool hadSelection) {
    const bool selecting = (shift & kShiftMask) != 0;
    const bool byWord = (shift & kCtrlMask) != 0;
    const bool plain = shift == 0;
    if (hadSelection && !selecting) ClearSelection();
    if (!hadSelection && selecting) AnchorSelection();
    switch (key) {
        case VK_HOME: MoveHome(plain); break;
        case VK_END: MoveEnd(); break;
        case VK_LEFT: byWord ? MoveWordLeft() : MoveLeft(plain); break;
        default: byWord ? MoveWordRight() : MoveRight(plain);
    }
    if (selecting) UpdateSelection();
}

void CMXEditEngine::OnInsertKey(int shift) {
    if (shift == kShiftMask) EditPaste();
    if (shift == kCtrlMask) EditCopy();
    if (shift != 0) return;
    m_insert = !m_insert;
    MakeCaret(!m_insert);
}

void CMXEditEngine::OnDeleteKey(int shift, bool hadSelection) {
    if (shift & kShiftMask) {
        hadSelection ? EditCut() : DeleteBeforeCaret();
    } else if (hadSelection) {
        if (!(shift & kAltMask)) EditDelete();
    } else if (shift & kCtrlMask) {
        DeleteToEnd();
    } else if (shift == 0) {
        DeleteAtCaret();
    }
}

void CMXEditEngine::OnShortcut(int key, bool hadSelection) {
    if (key == 'C') EditCopy();
    if (key == 'V') EditPaste();
    if (key == 'X' && hadSelection) EditCut();
    if (key == 'Z') Undo();
}
