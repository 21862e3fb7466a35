/*
 * Checks and stores the mouse pointer and icon of a control and picks the cursor when Windows asks
 * for one. The setters test before they store, so a refused value leaves the old one in place.
 */
#include "edit/pointer_choice.h"

#include "resources/edit/strings.h"
#include "shared/mouse_pointer.h"

void PointerChoice::SetPointer(const Control& owner, int16_t value) {
    if (value < kDefault || value > kCustom) owner.ThrowError(CTL_E_INVALIDPICTURE, IDS_BAD_MOUSEPOINTER);
    pointer = value;
    // Shows the new pointer without waiting for the mouse to move.
    RefreshCursor(owner.GetHwnd());
}

void PointerChoice::SetIcon(const Control& owner, const Ref<IPicture>& picture) {
    if (!IsIconOrNothing(picture)) owner.ThrowError(CTL_E_INVALIDPICTURE, IDS_BAD_MOUSEICON);
    icon.SetPicture(picture);
}

std::optional<bool> PointerChoice::OnSetCursor(const Control& owner, HWND window, int hitCode) const {
    if (pointer == kDefault || !IsOverClientArea(owner, window, hitCode)) return std::nullopt;
    if (pointer == kCustom) return ShowCursorIfAny(CursorFromIcon(icon));
    return ShowCursorIfAny(pointer == kNoDropPointer ? LoadCursor(IDC_NO) : StandardPointer(pointer));
}
