#pragma once

#include "platform/framework/control.h"

/// The MousePointer and MouseIcon properties of an edit or a label.
struct PointerChoice {
    static constexpr int16_t kDefault = 0;
    static constexpr int16_t kIBeam = 3;
    static constexpr int16_t kCustom = 13;

    /// Each throws error 481 unless the value is acceptable.
    void SetPointer(const Control& owner, int16_t value);
    void SetIcon(const Control& owner, const Ref<IPicture>& picture);

    /// Answers a WM_SETCURSOR, unless that is left to the default handling.
    std::optional<bool> OnSetCursor(const Control& owner, HWND window, int hitCode) const;

    /// A loaded one may be out of range.
    int16_t pointer = kDefault;
    PictureHolder icon;
};
