/*
 * Builds a window and its items from a template and runs it as a modal dialog or as part of
 * another. Both ways meet in Create, which makes the window, then the items, then calls
 * OnInitDialog. RunModal disables the owner and handles messages until m_hwnd no longer names a
 * window, then gives back activation and focus. The item accessors find a control by its id and
 * talk to it by messages.
 */
#include "platform/user/dialog.h"

#include <charconv>

#include "platform/kernel/ansi.h"
#include "platform/kernel/scoped_value.h"
#include "platform/user/appearance.h"
#include "platform/user/host.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"
#include "platform/user/queue.h"

namespace {

HWND g_topDialog;

void AddChoices(HWND comboBox, const auto& choices) {
    for (const std::string_view choice : choices) SendMessage(comboBox, CB_ADDSTRING, 0, ToLParam(choice));
}

}  // namespace

HWND GetDlgItem(HWND dialog, int id) {
    for (const HWND child : GetChildWindows(dialog)) {
        if (GetDlgCtrlID(child) == id) return child;
    }
    return {};
}

HWND GetTopDialog() {
    // The dialog can be destroyed before RunModal puts the previous value back, hence the check.
    return IsWindow(g_topDialog) ? g_topDialog : HWND{};
}

Dialog::~Dialog() {
    // Detached first, so that the messages of destruction do not reach an object whose derived
    // part is already gone.
    SubclassWindow(m_hwnd, nullptr);
    Close();
}

void Dialog::DoModal(std::string_view caption, const DialogTemplate& layout) {
    CreatePopup(caption, layout);
    // Told before RunModal, which does not return until the dialog is closed.
    if (Host::Current()) Host::Current()->OnDialogOpened(caption);
    RunModal();
}

void Dialog::CreateChild(const DialogTemplate& layout, HWND parent, POINT at) {
    Create({.style = WS_CHILD,
            .exStyle = WS_EX_CONTROLPARENT,
            .rect = RECT::At(at, DialogUnitsToPixels(layout.size)),
            .parent = parent},
           layout);
}

void Dialog::CreatePopup(std::string_view caption, const DialogTemplate& layout) {
    // The frame must exist before the window, because messages sent during creation already look
    // for it in HandleMessage. A child dialog has none, and so OK and Cancel do not close it.
    m_frame.emplace();
    // The template gives the size inside the frame; the outer size is what gets centred.
    const SIZE size = DialogFrame::OuterSize(DialogUnitsToPixels(layout.size));
    const POINT corner{(kScreenSize.cx - size.cx) / 2, (kScreenSize.cy - size.cy) / 2};
    Create({.text = caption, .style = WS_POPUP, .rect = RECT::At(corner, size), .parent = GetActiveWindow()},
           layout);
}

void Dialog::Create(const CREATESTRUCT& description, const DialogTemplate& layout) {
    // m_hwnd is set only when this returns, so a handler that runs during creation has to use
    // msg.hwnd.
    m_hwnd = CreateWindowEx(description, this);
    for (const DialogItem& item : layout.items) AddItem(item);
    OnInitDialog();
}

void Dialog::AddItem(const DialogItem& item) const {
    const HWND hwnd = CreateWindowEx({.className = item.className,
                                      .text = item.text,
                                      .style = item.style | WS_CHILD | (item.shown ? WS_VISIBLE : 0),
                                      .exStyle = item.exStyle | WS_EX_NOPARENTNOTIFY,
                                      .rect = item.place.inPixels(),
                                      .parent = m_hwnd,
                                      .id = item.id});
    SendMessage(hwnd, WM_SETFONT, GetStockObject(ANSI_VAR_FONT).value);
    // Does nothing for an item without choices, so it can be called for controls of every class.
    AddChoices(hwnd, item.choices);
    if (!item.icon.empty()) SendMessage(hwnd, STM_SETICON, 0, ToLParam(item.icon));
}

void Dialog::RunModal() {
    const HWND owner = GetParent(m_hwnd);
    const HWND focusBefore = GetFocus();
    const bool ownerWasEnabled = IsWindowEnabled(owner);
    // A window that still held the mouse would go on getting its messages in place of the dialog.
    SendMessage(GetCapture(), WM_CANCELMODE);
    ShowWindow(m_hwnd, true);
    SetActiveWindow(m_hwnd);
    // A focus already inside the dialog, such as one set by OnInitDialog, is kept.
    if (!IsSelfOrChild(m_hwnd, GetFocus())) GotoFirstDlgCtrl(m_hwnd);
    EnableWindow(owner, false);

    // Restores the previous dialog at the end, so a dialog opened from another gives the place
    // back.
    const ScopedValue top{g_topDialog, m_hwnd};
    RunMessageLoop([&] { return !IsWindow(m_hwnd); }, [&](const MSG& msg) { return PreTranslateMessage(msg); });
    Close();
    // An owner that was disabled before stays so. This precedes the activation, and the focus
    // comes last, since activating a window can move it.
    EnableWindow(owner, ownerWasEnabled);
    SetActiveWindow(IsWindow(owner) ? owner : HWND{});
    SetFocus(focusBefore);
}

void Dialog::Close() {
    DestroyWindow(m_hwnd);
}

void Dialog::OnCommand(int id, uint16_t notification) {
    if (m_frame && notification == BN_CLICKED && (id == IDOK || id == IDCANCEL)) Close();
}

LRESULT Dialog::HandleMessage(const MSG& msg) {
    if (const auto answer = m_frame ? m_frame->HandleMessage(msg) : std::nullopt) return *answer;
    switch (msg.message) {
        case WM_COMMAND: OnCommand(msg.wParam, HIWORD(msg.lParam)); return 0;
        case WM_ERASEBKGND: FillRect(HDC{msg.wParam}, GetClientRect(m_hwnd), GetSysColor(COLOR_BTNFACE)); return 1;
        case WM_PAINT: OnPaint(PaintDC{msg}); return 0;
        case WM_NCDESTROY: m_hwnd = {}; return 0;
        default: return DefWindowProc(msg);
    }
}

std::string Dialog::ItemText(int id) const {
    return GetWindowText(Item(id));
}

void Dialog::SetItemText(int id, std::string_view text) const {
    SetWindowText(Item(id), text);
}

int16_t Dialog::ItemInt(int id) const {
    const std::string text{Trim(ItemText(id))};
    int16_t number = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number: "12x" gives 0, and so does "40000", because std::from_chars
    // leaves number untouched when the value does not fit.
    return std::from_chars(text.data(), end, number).ptr == end ? number : int16_t{0};
}

void Dialog::SetItemInt(int id, int32_t number) const {
    SetItemText(id, std::to_string(number));
}

bool Dialog::IsChecked(int id) const {
    return SendMessage(Item(id), BM_GETCHECK) != 0;
}

void Dialog::SetChecked(int id, bool checked) const {
    SendMessage(Item(id), BM_SETCHECK, checked);
}

int Dialog::Selection(int id) const {
    return static_cast<int>(SendMessage(Item(id), CB_GETCURSEL));
}

void Dialog::Select(int id, int index) const {
    // Cut to 16 bits, an index of 65537 would be 1 and select a real entry; saturated, it is
    // 32767.
    if (SendMessage(Item(id), CB_SETCURSEL, Saturate<int16_t>(index)) == CB_ERR)
        SendMessage(Item(id), CB_SETCURSEL, LOWORD(-1));
}

void Dialog::SetChoices(int id, std::span<const std::string> choices) const {
    // AddChoices only appends, so the old entries have to go first.
    SendMessage(Item(id), CB_RESETCONTENT);
    AddChoices(Item(id), choices);
}
