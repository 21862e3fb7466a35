#include "platform/user/windows.h"

#include "platform/kernel/diagnostics.h"
#include "platform/kernel/handle_table.h"
#include "platform/user/internal.h"

namespace {

/// Never destroyed: a window still open when the program ends, as when its display has gone, holds drawing objects
/// whose tables may already be gone by then.
HandleTable<HWND, WindowObject>& g_windows = *new HandleTable<HWND, WindowObject>;

void NotifyParent(HWND hwnd, unsigned event) {
    const WindowObject* window = FindWindow(hwnd);
    if (!window || !(window->style & WS_CHILD) || (window->exStyle & WS_EX_NOPARENTNOTIFY)) return;
    SendMessage(window->parent->handle, WM_PARENTNOTIFY, event, MAKELONG(hwnd.value, window->id));
}

void DestroyOwnedWindows(HWND owner) {
    for (const HWND hwnd : GetChildWindows(Desktop().handle)) {
        if (GetParent(hwnd) == owner) DestroyWindow(hwnd);
    }
}

/// A child whose own destruction is under way further up the stack outlives its parent for that moment.
void Orphan(WindowObject& child) {
    child.parent = &Desktop();
    child.style &= ~WS_VISIBLE;
    Desktop().children.push_back(&child);
}

void Dismantle(WindowObject& window) {
    window.dying = true;
    SendMessage(window.handle, WM_DESTROY);
    DestroyOwnedWindows(window.handle);
    for (const HWND hwnd : GetChildWindows(window.handle)) {
        if (WindowObject* child = FindWindow(hwnd); child && !child->dying) Dismantle(*child);
    }
    SendMessage(window.handle, WM_NCDESTROY);

    for (WindowObject* child : window.children) Orphan(*child);
    std::erase(window.parent->children, &window);
    CountLive(LiveKind::Window, -1);
    g_windows.Remove(window.handle);
}

}  // namespace

WindowObject* FindWindow(HWND hwnd) {
    return g_windows.Find(hwnd).get();
}

WindowObject& Desktop() {
    static WindowObject& desktop = []() -> WindowObject& {
        const RECT screen = RECT::Of(kScreenSize);
        const auto window = std::make_shared<WindowObject>(WindowObject{.style = WS_VISIBLE | WS_CLIPCHILDREN,
                                                                        .rect = screen,
                                                                        .client = screen,
                                                                        .update = Region{screen},
                                                                        .mustErase = true});
        window->handle = g_windows.Add(window);
        return *window;
    }();
    return desktop;
}

HWND CreateWindowEx(const CREATESTRUCT& description, WindowProcedure* subclass) {
    const bool isChild = (description.style & WS_CHILD) != 0;
    const SystemClass* windowClass = FindSystemClass(description.className);
    WindowObject* parent = isChild ? FindWindow(description.parent) : &Desktop();
    if (!windowClass || !parent || parent->dying) return {};

    const auto window = std::make_shared<WindowObject>(WindowObject{
        .className = windowClass->name,
        .classProcedure = windowClass->makeProcedure(),
        .subclass = subclass,
        .parent = parent,
        .owner = isChild ? HWND{} : description.parent,
        .style = description.style & ~WS_VISIBLE,
        .exStyle = description.exStyle,
        .id = description.id,
        .text = std::string{description.text},
    });
    const HWND hwnd = window->handle = g_windows.Add(window);
    if (!hwnd) return {};
    parent->children.push_back(window.get());
    CountLive(LiveKind::Window, 1);

    window->rect = description.rect;
    UpdateClientRect(hwnd);
    if (SendMessage(hwnd, WM_CREATE) == -1) DestroyWindow(hwnd);
    SendMessage(hwnd, WM_SIZE, 0, MAKELONG(window->client.width(), window->client.height()));
    NotifyParent(hwnd, WM_CREATE);
    if (description.style & WS_VISIBLE) ShowWindow(hwnd, true);
    return IsWindow(hwnd) ? hwnd : HWND{};
}

void DestroyWindow(HWND hwnd) {
    WindowObject* window = FindWindow(hwnd);
    if (!window || window->dying || window == &Desktop()) return;
    window->dying = true;
    NotifyParent(hwnd, WM_DESTROY);
    WithdrawInput(hwnd);
    ShowWindow(hwnd, false);
    Dismantle(*window);
}

bool IsWindow(HWND hwnd) {
    return FindWindow(hwnd) != nullptr;
}

void SubclassWindow(HWND hwnd, WindowProcedure* subclass) {
    if (WindowObject* window = FindWindow(hwnd)) window->subclass = subclass;
}

LRESULT SendMessage(HWND hwnd, unsigned message, WPARAM wParam, LPARAM lParam) {
    const MSG msg{hwnd, message, wParam, lParam};
    const WindowObject* window = FindWindow(hwnd);
    return window && window->subclass ? window->subclass->HandleMessage(msg) : CallWindowProc(msg);
}

LRESULT CallWindowProc(const MSG& msg) {
    const WindowObject* window = FindWindow(msg.hwnd);
    if (!window) return 0;
    const std::shared_ptr<WindowProcedure> procedure = window->classProcedure;
    return procedure ? procedure->HandleMessage(msg) : DefWindowProc(msg);
}

void DetachAsPopup(HWND hwnd) {
    WindowObject* window = FindWindow(hwnd);
    if (!window || !(window->style & WS_CHILD)) return;
    window->rect = window->OnScreen();
    window->owner = window->parent->handle;
    window->style = (window->style & ~WS_CHILD) | WS_POPUP;
    std::erase(window->parent->children, window);
    Orphan(*window);
}

HWND GetParent(HWND hwnd) {
    const WindowObject* window = FindWindow(hwnd);
    if (!window || !window->parent) return {};
    return window->parent == &Desktop() ? window->owner : window->parent->handle;
}

HWND GetTopLevelWindow(HWND hwnd) {
    while (const HWND parent = GetParent(hwnd)) hwnd = parent;
    return hwnd;
}

bool IsSelfOrChild(HWND hwnd, HWND descendant) {
    const WindowObject* window = FindWindow(descendant);
    while (window && window->handle != hwnd) window = window->parent;
    return window != nullptr;
}

std::vector<HWND> GetChildWindows(HWND hwnd) {
    std::vector<HWND> children;
    if (const WindowObject* window = FindWindow(hwnd)) {
        for (const WindowObject* child : window->children) children.push_back(child->handle);
    }
    return children;
}

std::string_view GetClassName(HWND hwnd) {
    const WindowObject* window = FindWindow(hwnd);
    return window ? window->className : std::string_view{};
}

int GetDlgCtrlID(HWND hwnd) {
    const WindowObject* window = FindWindow(hwnd);
    return window ? window->id : 0;
}

uint32_t GetWindowStyle(HWND hwnd) {
    const WindowObject* window = FindWindow(hwnd);
    return window ? window->style : 0;
}

uint32_t GetWindowExStyle(HWND hwnd) {
    const WindowObject* window = FindWindow(hwnd);
    return window ? window->exStyle : 0;
}

void SetWindowStyle(HWND hwnd, uint32_t style) {
    if (WindowObject* window = FindWindow(hwnd)) window->style = style;
}

void SetWindowExStyle(HWND hwnd, uint32_t exStyle) {
    if (WindowObject* window = FindWindow(hwnd)) window->exStyle = exStyle;
}

std::string GetWindowText(HWND hwnd) {
    std::string text;
    SendMessage(hwnd, WM_GETTEXT, 0, ToLParam(text));
    return text;
}

void SetWindowText(HWND hwnd, std::string_view text) {
    SendMessage(hwnd, WM_SETTEXT, 0, ToLParam(text));
}

bool IsWindowEnabled(HWND hwnd) {
    return IsWindow(hwnd) && !(GetWindowStyle(hwnd) & WS_DISABLED);
}

void EnableWindow(HWND hwnd, bool enable) {
    if (!IsWindow(hwnd) || IsWindowEnabled(hwnd) == enable) return;
    SetWindowStyle(hwnd, GetWindowStyle(hwnd) ^ WS_DISABLED);
    if (!enable) {
        SendMessage(hwnd, WM_CANCELMODE);
        WithdrawInput(hwnd);
    }
    SendMessage(hwnd, WM_ENABLE, enable);
}
