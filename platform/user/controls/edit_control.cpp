/*
 * Runs the window of an edit control, keeping the text buffer, its broken lines, the scroll
 * offsets and the caret in step. Messages are offered to the keyboard and mouse handling first,
 * and the rest are answered here. The layout refers to the buffer's text, so a change of text
 * needs LayOut before the layout is asked anything. LayOut ends in Refresh, which limits the
 * offsets, updates the scroll bars and the caret, and invalidates the window; Paint then draws
 * from that state.
 */
#include "platform/user/controls/edit_control.h"

#include "platform/gdi/text.h"
#include "platform/user/appearance.h"
#include "platform/user/caret.h"
#include "platform/user/controls/combo_parts.h"
#include "platform/user/dialog_codes.h"
#include "platform/user/input.h"

namespace {

constexpr int kCaretWidth = 1;
constexpr int kAverageCharactersPerMargin = 4;

}  // namespace

LRESULT EditControl::OnMessage(const MSG& msg) {
    if (OnInput(msg)) return 0;
    switch (msg.message) {
        case WM_CREATE: Create(msg); break;
        case WM_SIZE: LayOut(); break;
        case WM_SETTEXT: SetText(FromLParam<const std::string_view>(msg.lParam)); return 1;
        case WM_GETTEXT: FromLParam<std::string>(msg.lParam) = m_buffer.text(); return 1;
        case WM_SETFOCUS: SetFocused(true); break;
        case WM_KILLFOCUS: SetFocused(false); break;
        case WM_GETDLGCODE: return DialogCode(msg);
        case WM_SETCURSOR:
            if (SystemControl::OnMessage(msg) == 0 && LOWORD(msg.lParam) == HTCLIENT)
                SetCursor(LoadCursor(IDC_IBEAM));
            return 1;
        // Each half of the answer has 16 bits, so a position of 40000 is reported as 32767.
        case EM_GETSEL: return MAKELONG(Saturate<int16_t>(m_buffer.start()), Saturate<int16_t>(m_buffer.end()));
        case EM_SETSEL:
            // The halves are read as signed, so that -1 arrives as -1 and not as 65535.
            SetSelection(static_cast<int16_t>(LOWORD(msg.lParam)), static_cast<int16_t>(HIWORD(msg.lParam)));
            break;
        case EM_LIMITTEXT: m_buffer.SetLimit(msg.wParam); break;
        case EM_SETMARGINS:
            // An average width of 8 gives a margin of 2; widths below 8 give 1.
            m_margin = std::max(1, GetTextMetrics(font()).tmAveCharWidth / kAverageCharactersPerMargin);
            LayOut();
            break;
        case EM_SETLIST: m_list = HWND{msg.wParam}; break;
        default: return SystemControl::OnMessage(msg);
    }
    return 0;
}

void EditControl::Create(const MSG& msg) {
    std::string text;
    // DefWindowProc is asked directly, since this control's own WM_GETTEXT would answer from the
    // buffer, which is still empty.
    DefWindowProc({msg.hwnd, WM_GETTEXT, 0, ToLParam(text)});
    m_buffer.SetText(text);
    m_margin = HasStyle(WS_BORDER) ? 2 : 1;
    LayOut();
}

void EditControl::SetText(std::string_view text) {
    m_buffer.SetText(text);
    m_topLine = m_leftOffset = 0;
    LayOut();
    // A combo box tells its parent only of what a person changes.
    if (!m_list) NotifyChanged();
}

void EditControl::SetSelection(int16_t start, int16_t end) {
    if (start < 0) {
        // A negative start drops the selection and leaves the caret where it is.
        m_buffer.MoveCaret(m_buffer.caret(), false);
    } else {
        m_buffer.Select(start, end < 0 ? m_buffer.length() : end);
    }
    // Of a text that is selected whole, the beginning says more than the end.
    if (m_buffer.start() > 0 || m_buffer.end() < m_buffer.length()) ScrollToCaret();
    Refresh();
}

void EditControl::SetFocused(bool focused) {
    m_focused = focused;
    if (focused) {
        CreateCaret(hwnd(), {kCaretWidth, lineHeight()});
        ShowCaret(hwnd());
    } else {
        DestroyCaret(hwnd());
        // A drag ends with the focus; otherwise later mouse moves would go on extending the
        // selection.
        if (GetCapture() == hwnd()) ReleaseCapture();
    }
    Refresh();
    Notify(focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

LRESULT EditControl::DialogCode(const MSG& question) const {
    // In a combo box the parent decides which keys are wanted, so the question is passed on
    // unchanged.
    if (m_list) return SendMessage(GetParent(hwnd()), question.message, question.wParam, question.lParam);
    if (!multiline()) return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL;
    // Tab is claimed from the dialog only with Control held, and Enter only with ES_WANTRETURN.
    const bool wanted =
        question.wParam == VK_TAB ? IsKeyDown(VK_CONTROL) : question.wParam == VK_RETURN && HasStyle(ES_WANTRETURN);
    return DLGC_WANTARROWS | DLGC_WANTCHARS | (wanted ? DLGC_WANTMESSAGE : 0);
}

void EditControl::NotifyChanged() const {
    Notify(EN_UPDATE);
    Notify(EN_CHANGE);
}

void EditControl::OnFontChanged() {
    if (m_focused) {
        // The caret is as high as a line, so a new font needs a new caret.
        CreateCaret(hwnd(), {kCaretWidth, lineHeight()});
        ShowCaret(hwnd());
    }
    LayOut();
}

RECT EditControl::TextArea() const {
    RECT area = GetClientRect(hwnd()).grown(-m_margin, 0);
    // A single line is centred: in a height of 20, a line of 16 starts at 2. A line taller than
    // the control starts at 0.
    area.top = multiline() ? 1 : std::max(0, (area.height() - lineHeight()) / 2);
    return area;
}

int EditControl::VisibleLines() const {
    // At least 1, or the bounds in ScrollToCaret would cross in a control lower than one line.
    return std::max(1, TextArea().height() / lineHeight());
}

POINT EditControl::OriginOfLine(int line) const {
    // Multiplied in 64 bits and then held to 16, so that a line scrolled far away gets a distant
    // coordinate and not an overflowed one.
    const int y = Saturate<int16_t>(int64_t{line - m_topLine} * lineHeight());
    return TextArea().origin() + POINT{-m_leftOffset, y};
}

void EditControl::LayOut() {
    const bool wraps = multiline() && !HasStyle(ES_AUTOHSCROLL | WS_HSCROLL);
    // The wrap width leaves room for the caret after the last character.
    m_layout = {m_buffer.text(),
                {font(), multiline(), wraps ? std::optional{TextArea().width() - kCaretWidth} : std::nullopt}};
    Refresh();
}

void EditControl::ScrollToCaret() {
    const int line = m_layout.LineOf(m_buffer.caret());
    const int x = m_layout.XOf(line, m_buffer.caret());
    m_topLine = std::clamp(m_topLine, line - VisibleLines() + 1, line);
    m_leftOffset = std::clamp(m_leftOffset, x - std::max(0, TextArea().width() - kCaretWidth), x);
}

void EditControl::ScrollTo(Scroller::Direction direction, int position) {
    (direction == Scroller::Direction::Vertical ? m_topLine : m_leftOffset) = position;
    // The position is stored unchecked; Refresh holds it to the range that can be scrolled.
    Refresh();
}

void EditControl::Refresh() {
    const int width = std::max(1, TextArea().width());
    const int lastTop = std::max(0, m_layout.lineCount() - VisibleLines());
    // The caret's width is counted in, so that it can still be seen behind the end of the widest
    // line.
    const int lastLeft = std::max(0, m_layout.widest() + kCaretWidth - width);
    m_topLine = std::clamp(m_topLine, 0, lastTop);
    m_leftOffset = std::clamp(m_leftOffset, 0, lastLeft);
    const int character = GetTextMetrics(font()).tmAveCharWidth;
    SetAxis(Scroller::Direction::Vertical, {m_topLine, lastTop, 1, VisibleLines(), HasStyle(WS_VSCROLL)});
    SetAxis(Scroller::Direction::Horizontal, {m_leftOffset, lastLeft, character, width, HasStyle(WS_HSCROLL)});

    const int line = m_layout.LineOf(m_buffer.caret());
    SetCaretPos(hwnd(), OriginOfLine(line) + POINT{m_layout.XOf(line, m_buffer.caret()), 0});
    Invalidate();
}

void EditControl::Paint(HDC dc) {
    FillBackground(dc, GetClientRect(hwnd()), CTLCOLOR_EDIT, COLOR_WINDOW);
    IntersectClipRect(dc, TextArea());
    // One line more than fits whole, for the part of a line that shows at the bottom edge.
    const int end = std::min(m_layout.lineCount(), m_topLine + VisibleLines() + 1);
    for (int line = m_topLine; line < end; ++line) {
        m_layout.DrawLine(dc, line, OriginOfLine(line));
        if (m_focused && m_buffer.hasSelection()) PaintSelection(dc, line);
    }
}

void EditControl::PaintSelection(HDC dc, int line) const {
    const POINT origin = OriginOfLine(line);
    // XOf holds positions to the line, so a line outside the selection gives an empty rectangle,
    // and one in the middle of it is covered from start to end.
    const RECT selected =
        RECT{m_layout.XOf(line, m_buffer.start()), 0, m_layout.XOf(line, m_buffer.end()), lineHeight()}.moved(
            origin);
    if (selected.empty()) return;
    const SavedDC saved{dc};
    IntersectClipRect(dc, selected);
    FillRect(dc, selected, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    // The whole line is drawn again under the narrower clip, so the selected characters land on
    // the ones drawn before. SavedDC then brings back the clip and colour for the next line.
    m_layout.DrawLine(dc, line, origin);
}
