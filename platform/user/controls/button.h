#pragma once

#include "platform/user/windows.h"

// The class "Button": push button, check box, option button and group box.

constexpr uint32_t BS_PUSHBUTTON = 0x0;
/// Pressed by Enter while no other push button has the focus.
constexpr uint32_t BS_DEFPUSHBUTTON = 0x1;
constexpr uint32_t BS_AUTOCHECKBOX = 0x3;
constexpr uint32_t BS_GROUPBOX = 0x7;
/// A click checks it and clears the others of its group.
constexpr uint32_t BS_AUTORADIOBUTTON = 0x9;
constexpr uint32_t BS_TYPEMASK = 0xF;

constexpr unsigned BM_GETCHECK = WM_USER;
constexpr unsigned BM_SETCHECK = WM_USER + 1;  // w: whether checked; the parent is not told
/// Does what a person's click does.
constexpr unsigned BM_CLICK = WM_USER + 5;

/// What a button tells its parent through WM_COMMAND.
constexpr uint16_t BN_CLICKED = 0;

std::shared_ptr<WindowProcedure> MakeButton();
