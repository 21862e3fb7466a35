#pragma once

#include "platform/framework/control.h"
#include "platform/user/input.h"

// What the MousePointer and MouseIcon properties of the controls have in common.

/// The first value whose meaning differs from control to control.
constexpr int16_t kNoDropPointer = 12;

/// For the values 1 (arrow) to 11 (hourglass); null for any other.
HCURSOR StandardPointer(int mousePointer);

/// Null unless the picture is an icon.
inline HCURSOR CursorFromIcon(const PictureHolder& mouseIcon) {
    return {.icon = mouseIcon.icon()};
}

/// Whether a WM_SETCURSOR is about the control's own client area.
inline bool IsOverClientArea(const Control& control, HWND window, int hitCode) {
    return window == control.GetHwnd() && hitCode == HTCLIENT;
}

/// Sets the cursor if there is one, and answers whether there was.
bool ShowCursorIfAny(HCURSOR cursor);

/// Makes a new MousePointer show without waiting for the mouse to move.
void RefreshCursor(HWND hwnd);

/// Whether a picture will do as MouseIcon: an icon, the empty picture or none.
bool IsIconOrNothing(const Ref<IPicture>& picture);

/// What a picture property reads. A running program always gets a picture, if only an empty one.
Ref<IPicture> ReadPicture(const Control& control, PictureHolder& holder);
