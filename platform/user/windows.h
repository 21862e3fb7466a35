#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/user/messages.h"

// Calls on a window that does not exist (any more) do nothing and answer zero.

constexpr uint32_t WS_POPUP = 0x80000000;
constexpr uint32_t WS_CHILD = 0x40000000;
constexpr uint32_t WS_VISIBLE = 0x10000000;
constexpr uint32_t WS_DISABLED = 0x08000000;
/// Invalidating the window does not invalidate its children. They are never painted over in any case.
constexpr uint32_t WS_CLIPCHILDREN = 0x02000000;
constexpr uint32_t WS_BORDER = 0x00800000;

constexpr uint32_t WS_EX_NOPARENTNOTIFY = 0x0004;
/// What lies under the window is painted first and shows through.
constexpr uint32_t WS_EX_TRANSPARENT = 0x0020;
/// A sunken edge, in the newer look only, which then takes the place of WS_BORDER.
constexpr uint32_t WS_EX_CLIENTEDGE = 0x0200;

/// What gives a window its behaviour.
class WindowProcedure {
public:
    virtual ~WindowProcedure() = default;
    virtual LRESULT HandleMessage(const MSG& msg) = 0;
};

struct CREATESTRUCT {
    /// One of the system's classes, or empty for a plain window.
    std::string_view className;
    std::string_view text;
    uint32_t style = 0;
    uint32_t exStyle = 0;
    /// In the parent's client coordinates; for a window without WS_CHILD, on the screen.
    RECT rect;
    /// The parent of a child window, the owner of any other.
    HWND parent;
    int id = 0;
};

/// A new window lies above its siblings. `subclass` gets every message from the first, and must outlive the window.
HWND CreateWindowEx(const CREATESTRUCT& description, WindowProcedure* subclass = nullptr);
/// With its children and the windows that it owns.
void DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);

/// Puts a procedure in front of that of the window's class; null takes it away.
void SubclassWindow(HWND hwnd, WindowProcedure* subclass);

LRESULT SendMessage(HWND hwnd, unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);
/// Gives a message to the procedure of the window's class, passing over a subclass.
LRESULT CallWindowProc(const MSG& msg);
/// What a plain window does.
LRESULT DefWindowProc(const MSG& msg);

/// Turns a hidden child window into a popup that its former parent owns.
void DetachAsPopup(HWND hwnd);

/// The parent of a child window, the owner of any other.
HWND GetParent(HWND hwnd);
/// The window that following the parents ends at.
HWND GetTopLevelWindow(HWND hwnd);
/// Whether `descendant` is the window itself or lies inside it.
bool IsSelfOrChild(HWND hwnd, HWND descendant);
/// From the bottom up, which at first is the order of creation.
std::vector<HWND> GetChildWindows(HWND hwnd);

std::string_view GetClassName(HWND hwnd);
int GetDlgCtrlID(HWND hwnd);
uint32_t GetWindowStyle(HWND hwnd);
uint32_t GetWindowExStyle(HWND hwnd);
/// Changes the styles and nothing else; SWP_FRAMECHANGED makes a change of border show.
void SetWindowStyle(HWND hwnd, uint32_t style);
void SetWindowExStyle(HWND hwnd, uint32_t exStyle);

std::string GetWindowText(HWND hwnd);
void SetWindowText(HWND hwnd, std::string_view text);

bool IsWindowEnabled(HWND hwnd);
void EnableWindow(HWND hwnd, bool enable);

/// Whether the window and all its parents are shown.
bool IsWindowVisible(HWND hwnd);
void ShowWindow(HWND hwnd, bool show);

/// On the screen.
RECT GetWindowRect(HWND hwnd);
RECT GetClientRect(HWND hwnd);
POINT ClientToScreen(HWND hwnd, POINT point);
POINT ScreenToClient(HWND hwnd, POINT point);

constexpr unsigned SWP_NOSIZE = 0x01;
constexpr unsigned SWP_NOMOVE = 0x02;
constexpr unsigned SWP_FRAMECHANGED = 0x20;

/// Takes coordinates as CREATESTRUCT does. Nothing is invalidated or sent without a real change.
void SetWindowPos(HWND hwnd, const RECT& rect, unsigned flags = 0);
void BringWindowToTop(HWND hwnd);
