#pragma once

#include "platform/user/messages.h"

// What passes between a dialog and its items.

/// Asks an item which keys it keeps for itself and what it is. w: the key, l: the const MSG about to be delivered;
/// both are 0 when the question is a general one. Answers DLGC_ flags.
constexpr unsigned WM_GETDLGCODE = 0x0087;

constexpr LRESULT DLGC_WANTARROWS = 0x0001;
/// The item takes the message that it was shown, even Tab, Enter or Escape.
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
/// The item's text is selected when the keyboard brings the focus to it.
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
/// Characters typed without Alt are the item's, not mnemonics.
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
/// The item only labels the next one.
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// The kinds of item that send WM_CTLCOLOR.
constexpr uint16_t CTLCOLOR_EDIT = 1;
constexpr uint16_t CTLCOLOR_LISTBOX = 2;
constexpr uint16_t CTLCOLOR_STATIC = 6;
