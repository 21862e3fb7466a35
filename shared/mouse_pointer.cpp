/*
 * Turns MousePointer values into cursors, makes a window choose its cursor again, and handles the
 * pictures that serve as MouseIcon.
 */
#include "shared/mouse_pointer.h"

HCURSOR StandardPointer(int mousePointer) {
    // Indexed by the MousePointer value itself, so the order matters. Entry 0 only fills its
    // place, as the test below lets just 1 to 11 through.
    constexpr std::array kShapes{IDC_NONE,     IDC_ARROW,  IDC_CROSS,    IDC_IBEAM,  IDC_ICON,    IDC_SIZE,
                                 IDC_SIZENESW, IDC_SIZENS, IDC_SIZENWSE, IDC_SIZEWE, IDC_UPARROW, IDC_WAIT};
    return mousePointer > 0 && mousePointer < kNoDropPointer ? LoadCursor(kShapes[mousePointer]) : HCURSOR{};
}

bool ShowCursorIfAny(HCURSOR cursor) {
    if (cursor) SetCursor(cursor);
    return static_cast<bool>(cursor);
}

void RefreshCursor(HWND hwnd) {
    // The window is asked what lies under the mouse first, because WM_SETCURSOR carries that hit
    // code in its low word, as after a real move.
    const LRESULT hitCode = SendMessage(hwnd, WM_NCHITTEST, 0, PackPoint(GetCursorPos()));
    SendMessage(hwnd, WM_SETCURSOR, hwnd.value, MAKELONG(hitCode, WM_MOUSEMOVE));
}

bool IsIconOrNothing(const Ref<IPicture>& picture) {
    return !picture || picture->GetType() == PICTYPE_ICON || picture->GetType() == PICTYPE_NONE;
}

Ref<IPicture> ReadPicture(const Control& control, PictureHolder& holder) {
    if (holder.type() == PICTYPE_UNINITIALIZED && control.AmbientUserMode()) holder.CreateEmpty();
    return holder.object();
}
