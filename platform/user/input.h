#pragma once

#include "platform/gdi/objects.h"
#include "platform/user/messages.h"

// Where keys and the mouse go, and what state they are in.

HWND GetFocus();

/// Synchronous: the focus changes, the old window gets WM_KILLFOCUS, then the new one WM_SETFOCUS. A call made
/// inside WM_KILLFOCUS wins, and the first target then gets nothing. A disabled window does not take the focus.
void SetFocus(HWND hwnd);

/// The top-level window that gets the keys while nothing has the focus.
HWND GetActiveWindow();
void SetActiveWindow(HWND hwnd);

HWND GetCapture();
void SetCapture(HWND hwnd);
void ReleaseCapture();

/// Mouse buttons are keys too.
bool IsKeyDown(int virtualKey);

/// On the screen.
POINT GetCursorPos();

enum SystemCursor : uint8_t {
    IDC_NONE,
    IDC_ARROW,
    IDC_CROSS,
    IDC_IBEAM,
    IDC_ICON,
    IDC_SIZE,
    IDC_SIZENESW,
    IDC_SIZENS,
    IDC_SIZENWSE,
    IDC_SIZEWE,
    IDC_UPARROW,
    IDC_WAIT,
    IDC_NO,
};

/// A pointer shape: one of the system's, or an icon.
struct HCURSOR {
    SystemCursor system = IDC_NONE;
    HICON icon;

    explicit operator bool() const { return system != IDC_NONE || icon; }
    bool operator==(const HCURSOR&) const = default;
};

/// Null for a shape that the system lacks: IDC_NO came with the newer look.
HCURSOR LoadCursor(SystemCursor shape);
void SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
