/*
 * Implements push buttons, check boxes, option buttons and group boxes as one window procedure
 * that looks up its type in the window style whenever it needs it. Mouse and space bar both set
 * the pressed state, and letting go while it is still set leads to Click, which updates the check
 * marks and then tells the parent. Painting reads the pressed and checked flags, the focus and the
 * dialog's default button afresh, so a change to them only has to invalidate the window.
 */
#include "platform/user/controls/button.h"

#include "platform/gdi/text.h"
#include "platform/kernel/system.h"
#include "platform/user/appearance.h"
#include "platform/user/controls/captioned_control.h"
#include "platform/user/dialog_codes.h"
#include "platform/user/dialog_keys.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"
#include "platform/user/system_bitmaps.h"

namespace {

constexpr SIZE kGlyphSize{13, 13};
constexpr int kGlyphColumns = 4;
constexpr int kGlyphGap = 5;
constexpr int kGroupCaptionIndent = 8;
constexpr int kFocusInset = 4;

void DrawClassicFace(HDC dc, const RECT& rect, bool isDefault, bool pressed) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    FrameRect(dc, rect, GetSysColor(COLOR_WINDOWFRAME));
    // Putting the four corner pixels back to the face colour makes the outline look rounded.
    for (const int x : {rect.left, rect.right - 1}) {
        for (const int y : {rect.top, rect.bottom - 1}) SetPixel(dc, {x, y}, face);
    }
    if (isDefault) FrameRect(dc, rect.shrunk(1), GetSysColor(COLOR_WINDOWFRAME));
    // The default button's second outline takes one more pixel on each side, so the bevel starts
    // further in.
    const RECT inside = rect.shrunk(isDefault ? 2 : 1);
    if (pressed) {
        // A pressed face has a single shadow line at the top and left; the other two sides get the
        // face colour and do not show.
        DrawBevel(dc, inside, shadow, face);
    } else {
        const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
        DrawBevel(dc, DrawBevel(dc, inside, light, shadow), light, shadow);
    }
}

void DrawNewFace(HDC dc, const RECT& rect, bool isDefault, bool pressed) {
    // Here the default outline takes the outermost pixel and pushes the edge inwards, where the
    // classic face adds it inside the frame that it has anyway.
    if (isDefault) FrameRect(dc, rect, GetSysColor(COLOR_WINDOWFRAME));
    const RECT inside = rect.shrunk(isDefault ? 1 : 0);
    if (pressed) {
        FrameRect(dc, inside, GetSysColor(COLOR_BTNSHADOW));
    } else {
        DrawEdge(dc, inside, EDGE_RAISED);
    }
}

class Button : public CaptionedControl {
    LRESULT OnMessage(const MSG& msg) override {
        switch (msg.message) {
            case WM_GETDLGCODE: return DialogCode();
            // A transparent hit lets the mouse reach the controls that lie inside the group box.
            case WM_NCHITTEST: return type() == BS_GROUPBOX ? HTTRANSPARENT : DefWindowProc(msg);
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK: BeginTracking(); break;
            case WM_MOUSEMOVE:
                // While the mouse is captured the button pops up when the pointer leaves it and
                // goes down again on return, so letting go outside does not click.
                if (GetCapture() == hwnd()) SetPressed(GetClientRect(hwnd()).contains(UnpackPoint(msg.lParam)));
                break;
            case WM_LBUTTONUP: Release(); break;
            case WM_KEYDOWN:
                if (msg.wParam == VK_SPACE) SetPressed(true);
                break;
            case WM_KEYUP:
                if (msg.wParam == VK_SPACE) Release();
                break;
            // Losing the focus drops the pressed state, so a space bar released afterwards no
            // longer clicks.
            case WM_KILLFOCUS: StopTracking(); [[fallthrough]];
            case WM_SETFOCUS: ShowFocusChange(); break;
            case WM_CANCELMODE: StopTracking(); break;
            case BM_GETCHECK: return m_checked;
            case BM_SETCHECK: SetChecked(msg.wParam != 0); break;
            case BM_CLICK: Click(); break;
            default: return CaptionedControl::OnMessage(msg);
        }
        return 0;
    }

    uint32_t type() const { return GetWindowStyle(hwnd()) & BS_TYPEMASK; }

    LRESULT DialogCode() const {
        switch (type()) {
            case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
            case BS_GROUPBOX: return DLGC_STATIC;
            default: return DLGC_BUTTON;
        }
    }

    void BeginTracking() {
        SetFocus(hwnd());
        SetCapture(hwnd());
        SetPressed(true);
    }

    void StopTracking() {
        if (GetCapture() == hwnd()) ReleaseCapture();
        SetPressed(false);
    }

    void Release() {
        // Read before StopTracking, which clears the flag.
        const bool wasPressed = m_pressed;
        StopTracking();
        // The click comes last, when the capture is released and the button is up again, because
        // the parent may run code of its own in answer.
        if (wasPressed) Click();
    }

    // The check marks change before BN_CLICKED goes out, so a parent that asks for BM_GETCHECK in
    // its handler gets the new state.
    void Click() {
        if (type() == BS_AUTOCHECKBOX) SetChecked(!m_checked);
        if (type() == BS_AUTORADIOBUTTON) {
            for (const HWND item : GetDlgGroup(hwnd())) {
                // The group may hold other kinds of control, so only those that call themselves
                // option buttons get the message. The clicked one receives 1 and the others 0.
                if (DialogCodeOf(item) & DLGC_RADIOBUTTON) SendMessage(item, BM_SETCHECK, item == hwnd());
            }
        }
        Notify(BN_CLICKED);
    }

    void SetPressed(bool pressed) {
        // Mouse moves repeat the same value many times; only a real change causes a repaint.
        if (std::exchange(m_pressed, pressed) != pressed) Invalidate();
    }

    void SetChecked(bool checked) {
        if (std::exchange(m_checked, checked) != checked) Invalidate();
    }

    /// The heavy outline of the default button goes with the focus.
    void ShowFocusChange() const {
        Invalidate();
        // Which button is the default is looked up at painting time, so default push buttons
        // elsewhere in the dialog need a repaint too when the focus moves.
        for (const HWND item : GetDlgItems(DialogOf(hwnd()))) {
            if (DialogCodeOf(item) & DLGC_DEFPUSHBUTTON) InvalidateRect(item);
        }
    }

    void PaintOnFace(HDC dc, const RECT& client) const override {
        switch (type()) {
            case BS_AUTOCHECKBOX:
            case BS_AUTORADIOBUTTON: PaintChoice(dc, client); break;
            case BS_GROUPBOX: PaintGroupBox(dc, client); break;
            default: PaintPushButton(dc, client);
        }
    }

    void PaintPushButton(HDC dc, const RECT& client) const {
        const bool isDefault = GetDefaultButton(DialogOf(hwnd())) == hwnd();
        (HasNewLook() ? DrawNewFace : DrawClassicFace)(dc, client, isDefault, m_pressed);
        // The caption moves one pixel right and down with the pressed face.
        DrawCaption(dc, m_pressed ? client.moved({1, 1}) : client, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        if (GetFocus() == hwnd()) DrawFocusRect(dc, client.shrunk(kFocusInset));
    }

    void PaintGlyph(HDC dc, POINT at) const {
        const bool round = type() == BS_AUTORADIOBUTTON;
        const Bitmap glyphs = LoadBitmap(OBM_CHECKBOXES);
        const int cellWidth = GetObject(glyphs)->size.cx / kGlyphColumns;
        // Columns run clear, checked, pressed, checked and pressed; option buttons use the second
        // row. With cells 13 wide, a checked and pressed option button is copied from (39, 13).
        const POINT cell{((m_checked ? 1 : 0) + (m_pressed ? 2 : 0)) * cellWidth, round ? kGlyphSize.cy : 0};
        const MemoryDC source;
        const Selected selected{source, glyphs};
        // BitBlt gives a one-bit source the text and background colours of the target, so both
        // have to be set before the copy.
        SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd()) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        SetBkColor(dc, GetSysColor(round ? COLOR_BTNFACE : COLOR_WINDOW));
        BitBlt(dc, RECT::At(at, kGlyphSize), source, cell);
    }

    void PaintChoice(HDC dc, const RECT& client) const {
        // Glyph and caption are each centred vertically: in a client area 20 high the glyph starts
        // at y 3. The caption starts at x 18.
        PaintGlyph(dc, {0, (client.height() - kGlyphSize.cy) / 2});
        const SIZE size = MeasureCaption(dc);
        const RECT caption = RECT::At({kGlyphSize.cx + kGlyphGap, (client.height() - size.cy) / 2}, size);
        DrawCaption(dc, caption, DT_SINGLELINE);
        // The focus frame surrounds the caption alone and is clipped where growing it would leave
        // the client area.
        if (GetFocus() == hwnd()) DrawFocusRect(dc, caption.grown(1).intersection(client));
    }

    void PaintGroupBox(HDC dc, const RECT& client) const {
        const RECT caption = RECT::At({kGroupCaptionIndent, 0}, MeasureCaption(dc));
        // The top line runs through the middle of the caption: a caption 13 high puts it at y 6.
        const RECT frame{0, caption.height() / 2, client.right, client.bottom};
        if (HasNewLook()) {
            const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
            const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
            // Two rings with their colours swapped look like a groove.
            DrawBevel(dc, DrawBevel(dc, frame, shadow, light), light, shadow);
        } else {
            FrameRect(dc, frame, GetSysColor(COLOR_WINDOWFRAME));
        }
        // Wipes out the frame behind the caption and two pixels to either side, so it must come
        // after the frame and before the text.
        FillRect(dc, caption.grown(2, 0), GetSysColor(COLOR_BTNFACE));
        DrawCaption(dc, caption, DT_SINGLELINE);
    }

    bool m_checked = false;
    bool m_pressed = false;
};

}  // namespace

std::shared_ptr<WindowProcedure> MakeButton() {
    return std::make_shared<Button>();
}
