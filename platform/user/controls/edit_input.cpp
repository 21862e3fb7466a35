// How an edit control answers the keyboard and the mouse.

#include <array>

#include "platform/user/controls/edit_control.h"
#include "platform/user/host.h"
#include "platform/user/input.h"

namespace {

constexpr char WithControl(char letter) {
    // 'C' gives 3, the code that WM_CHAR carries for Control+C.
    return static_cast<char>(letter - 'A' + 1);
}

/// Other systems end their lines with LF alone.
std::string WithFullLineEnds(std::string_view text) {
    std::string result;
    for (const char c : text) {
        // A lone LF gets a CR before it, CR LF passes unchanged, and a lone CR is left as it is.
        if (c == '\n' && !result.ends_with('\r')) result += '\r';
        result += c;
    }
    return result;
}

}  // namespace

bool EditControl::OnInput(const MSG& msg) {
    // Comes first, so that in a combo box Up and Down go to the list and do not move the caret.
    if (HandToList(msg)) return true;
    switch (msg.message) {
        case WM_KEYDOWN: OnKeyDown(msg.wParam); break;
        case WM_SYSKEYDOWN:
            // Alt+Backspace, an older key for undo beside Control+Z.
            if (msg.wParam == VK_BACK) Undo();
            break;
        case WM_CHAR: OnChar(static_cast<char>(msg.wParam)); break;
        // Takes the same way as typed text, so the limit and ES_READONLY apply, unlike with
        // WM_SETTEXT.
        case EM_REPLACESEL: Enter(LinesOf(FromLParam<const std::string_view>(msg.lParam))); break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP: OnMouse(msg); break;
        default: return false;
    }
    return true;
}

bool EditControl::HandToList(const MSG& msg) const {
    // Left, Right, Home and End are left out, as they move the caret within the field.
    constexpr auto kListKeys = std::to_array({VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_F4, VK_RETURN, VK_ESCAPE});
    const bool keyDown = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    if (!m_list || !keyDown || std::ranges::count(kListKeys, msg.wParam) == 0) return false;
    SendMessage(m_list, msg.message, msg.wParam, msg.lParam);
    return true;
}

void EditControl::OnKeyDown(int key) {
    const bool shift = IsKeyDown(VK_SHIFT);
    const bool control = IsKeyDown(VK_CONTROL);
    if (const std::optional<int> target = CaretTargetOf(key)) return MoveCaret(*target, shift);
    if (key == VK_DELETE) shift ? Cut() : DeleteTo(m_buffer.After(m_buffer.caret()));
    if (key == VK_INSERT && control) Copy();
    // With both Control and Shift held, Insert copies and does not paste.
    if (key == VK_INSERT && shift && !control) Paste();
    if (key == VK_TAB && control && multiline()) Enter("\t");
}

std::optional<int> EditControl::CaretTargetOf(int key) const {
    const bool control = IsKeyDown(VK_CONTROL);
    const bool collapses = m_buffer.hasSelection() && !IsKeyDown(VK_SHIFT);
    const int caret = m_buffer.caret();
    const int line = m_layout.LineOf(caret);
    // The x is taken from the caret anew, so the column is not remembered across a shorter line.
    // PositionAt holds line numbers outside the text to the first or last line.
    const auto linesAway = [&](int count) { return m_layout.PositionAt(line + count, m_layout.XOf(line, caret)); };
    switch (key) {
        case VK_LEFT:
            // With 2 to 5 selected, Left goes to 2 and Right to 5, wherever in the selection the
            // caret is.
            return control ? m_buffer.WordBefore(caret) : collapses ? m_buffer.start() : m_buffer.Before(caret);
        case VK_RIGHT:
            return control ? m_buffer.WordAfter(caret) : collapses ? m_buffer.end() : m_buffer.After(caret);
        case VK_HOME: return control ? 0 : m_layout.line(line).start;
        // The widest line's x is at or beyond the end of this one, so the line's last position
        // comes back.
        case VK_END: return control ? m_buffer.length() : m_layout.PositionAt(line, m_layout.widest());
        case VK_UP: return linesAway(-1);
        case VK_DOWN: return linesAway(1);
        case VK_PRIOR: return linesAway(-VisibleLines());
        case VK_NEXT: return linesAway(VisibleLines());
        default: return std::nullopt;
    }
}

void EditControl::OnChar(char typed) {
    switch (typed) {
        case '\b': return DeleteTo(m_buffer.Before(m_buffer.caret()));
        case WithControl('C'): return Copy();
        case WithControl('X'): return Cut();
        case WithControl('V'): return Paste();
        case WithControl('Z'): return Undo();
        case '\r':
        case '\t':
            if (multiline()) Enter(typed == '\r' ? "\r\n" : "\t");
            return;
        default:
            // Compared unsigned, because a char above 0x7F may be negative and would be dropped
            // with the control characters.
            if (static_cast<uint8_t>(typed) >= ' ') Enter({&typed, 1});
    }
}

void EditControl::OnMouse(const MSG& msg) {
    const auto position = [&] { return PositionAt(UnpackPoint(msg.lParam)); };
    const bool dragging = GetCapture() == hwnd();
    if (msg.message == WM_MOUSEMOVE && dragging) MoveCaret(position(), true);
    if (msg.message == WM_LBUTTONUP && dragging) ReleaseCapture();
    if (msg.message == WM_LBUTTONDOWN) {
        SetFocus(hwnd());
        // WM_SETFOCUS sets m_focused. If the focus did not come here, the press neither starts a
        // drag nor moves the caret.
        if (!m_focused) return;
        SetCapture(hwnd());
        MoveCaret(position(), (msg.wParam & MK_SHIFT) != 0);
    }
    if (msg.message == WM_LBUTTONDBLCLK) {
        // After steps over the clicked character; without it, a click on a word's first letter
        // would find the word before. In "one two" a click at 4 goes to 5, back to 4 and then on
        // to 7, which selects "two".
        const int wordStart = m_buffer.WordBefore(m_buffer.After(position()));
        m_buffer.MoveCaret(wordStart, false);
        MoveCaret(m_buffer.WordAfter(wordStart), true);
    }
}

int EditControl::PositionAt(POINT point) const {
    const POINT inText = point - OriginOfLine(m_topLine);
    // Division rounds toward zero, so a y of -5 would still count as the top line. The -1 picks
    // the line above, which lets a drag past the upper edge scroll.
    return m_layout.PositionAt(m_topLine + (inText.y < 0 ? -1 : inText.y / lineHeight()), inText.x);
}

void EditControl::MoveCaret(int position, bool extend) {
    m_buffer.MoveCaret(position, extend);
    ScrollToCaret();
    Refresh();
}

void EditControl::Enter(std::string_view text) {
    if (HasStyle(ES_READONLY)) return;
    const std::string_view fitting = m_buffer.WhatFits(text);
    // An empty text deletes the selection, and without one does nothing. When nothing of a
    // non-empty text fits, the selection stays. With a limit of 5 and 4 characters, "xyz" enters
    // as "x", followed by the beep and EN_MAXTEXT.
    if (!fitting.empty() || (text.empty() && m_buffer.hasSelection())) {
        m_buffer.ReplaceSelection(fitting);
        OnEdited();
    }
    if (fitting.size() == text.size()) return;
    MessageBeep();
    Notify(EN_MAXTEXT);
}

void EditControl::DeleteTo(int otherEnd) {
    // Checked here as well as in Enter, since MoveCaret would already have changed the selection.
    if (HasStyle(ES_READONLY)) return;
    if (!m_buffer.hasSelection()) m_buffer.MoveCaret(otherEnd, true);
    // Where otherEnd is the caret itself, as for Delete at the end of the text, nothing is
    // selected and Enter leaves text and undo alone.
    Enter({});
}

void EditControl::Copy() const {
    if (m_buffer.hasSelection()) SetClipboardText(m_buffer.selection());
}

void EditControl::Cut() {
    Copy();
    // In a read-only control the copy is still made, and Enter then refuses the deletion.
    Enter({});
}

std::string EditControl::LinesOf(std::string_view text) const {
    return multiline() ? WithFullLineEnds(text) : std::string{text.substr(0, text.find_first_of("\r\n"))};
}

void EditControl::Paste() {
    const std::string lines = LinesOf(GetClipboardText().value_or(""));
    // Enter would take an empty text as a deletion, so a clipboard without text must stop here.
    if (!lines.empty()) Enter(lines);
}

void EditControl::Undo() {
    if (!HasStyle(ES_READONLY) && m_buffer.Undo()) OnEdited();
}

void EditControl::OnEdited() {
    // The layout was made for the text before the edit, so it is renewed before ScrollToCaret asks
    // it. The Refresh inside LayOut ran before that scrolling, hence the second one. The parent is
    // told last, when text, scrolling and caret agree.
    LayOut();
    ScrollToCaret();
    Refresh();
    NotifyChanged();
}
