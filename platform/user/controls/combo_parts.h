#pragma once

#include "platform/user/controls/combo_box.h"
#include "platform/user/controls/edit.h"

// What the three windows of a combo box say only to each other.

/// Makes an edit the field of a combo box. w: the list.
constexpr unsigned EM_SETLIST = WM_USER + 60;

/// Scrolls the selected item, or the first, to the top.
constexpr unsigned LB_SHOWCURSEL = WM_USER + 60;

/// In place of LBN_SELCHANGE when the mouse chose the item.
constexpr uint16_t LBN_PICKED = 0x100;
/// The press that opened the list has ended.
constexpr uint16_t LBN_RELEASED = 0x101;
