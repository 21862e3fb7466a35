#pragma once

#include "platform/user/windows.h"

// The keyboard in a dialog: Tab, the arrows, Enter, Escape and mnemonics.

/// Starts a group of items, among which the arrow keys move.
constexpr uint32_t WS_GROUP = 0x00020000;
constexpr uint32_t WS_TABSTOP = 0x00010000;
/// The window's children count as items of the dialog around it.
constexpr uint32_t WS_EX_CONTROLPARENT = 0x00010000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

/// Acts on a key message bound for the dialog, if the dialog rather than an item is meant. Answers whether it did.
bool IsDialogMessage(HWND dialog, const MSG& msg);

/// A label passes the focus on to the item after it; a button is clicked too, unless it shares its mnemonic.
/// Answers whether an item has this one.
bool PressMnemonic(HWND dialog, char typed);

/// The items that are shown, in the order in which Tab visits them.
std::vector<HWND> GetDlgItems(HWND dialog);
/// The items of the group that this one belongs to.
std::vector<HWND> GetDlgGroup(HWND item);
/// The outermost dialog of which a window is an item.
HWND DialogOf(HWND item);
/// An item's DLGC_ flags.
LRESULT DialogCodeOf(HWND item);
bool IsPushButton(HWND item);

/// The push button that Enter presses: the one with the focus, else the dialog's default.
HWND GetDefaultButton(HWND dialog);

/// Gives an item the focus as the keyboard does, selecting its text if it has any.
void GotoDlgCtrl(HWND item);
void GotoFirstDlgCtrl(HWND dialog);
