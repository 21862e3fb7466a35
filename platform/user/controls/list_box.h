#pragma once

#include "platform/user/controls/scroll_bar.h"

// The window class "ListBox", in which at most one item is selected. Texts travel as with WM_SETTEXT and
// WM_GETTEXT. An index in `wParam` is signed.

constexpr uint32_t LBS_NOTIFY = 0x0001;
constexpr uint32_t LBS_SORT = 0x0002;
/// The parent draws the items, through WM_DRAWITEM.
constexpr uint32_t LBS_OWNERDRAWFIXED = 0x0010;
/// Without this the window gives up the height that a whole row would not fit into.
constexpr uint32_t LBS_NOINTEGRALHEIGHT = 0x0100;
/// While all items can be seen, the scroll bar is inactive rather than hidden.
constexpr uint32_t LBS_DISABLENOSCROLL = 0x1000;

constexpr int LB_ERR = -1;
/// The list already has as many items as an index can name.
constexpr int LB_ERRSPACE = -2;

constexpr unsigned LB_ADDSTRING = WM_USER + 1;     // l: the text; answers its index
constexpr unsigned LB_INSERTSTRING = WM_USER + 2;  // w: the index, or -1 to append; never sorts
constexpr unsigned LB_DELETESTRING = WM_USER + 3;  // answers how many items are left
constexpr unsigned LB_RESETCONTENT = WM_USER + 5;
constexpr unsigned LB_SETCURSEL =
    WM_USER + 7;  // -1 selects nothing and answers LB_ERR; a bad index changes nothing
constexpr unsigned LB_GETCURSEL = WM_USER + 9;
constexpr unsigned LB_GETTEXT = WM_USER + 10;  // answers the length
constexpr unsigned LB_GETCOUNT = WM_USER + 12;
// Searches start after the item w, wrap, end on it and ignore case. The empty text matches nothing.
constexpr unsigned LB_FINDSTRING = WM_USER + 16;  // l: what the item begins with
constexpr unsigned LB_FINDSTRINGEXACT = WM_USER + 35;
constexpr unsigned LB_GETITEMDATA = WM_USER + 26;
constexpr unsigned LB_SETITEMDATA = WM_USER + 27;    // l: 32 bits
constexpr unsigned LB_SETITEMHEIGHT = WM_USER + 33;  // l: the height of every row
constexpr unsigned LB_GETITEMHEIGHT = WM_USER + 34;

// Sent only for what a person does.
constexpr uint16_t LBN_SELCHANGE = 1;
constexpr uint16_t LBN_DBLCLK = 2;

constexpr unsigned ODS_SELECTED = 0x01;
constexpr unsigned ODS_DISABLED = 0x04;
constexpr unsigned ODS_FOCUS = 0x10;

/// The record of WM_DRAWITEM. An item is always drawn entire.
struct DRAWITEMSTRUCT {
    /// -1 for the selection field of a combo box in which nothing is selected.
    int itemID = -1;
    unsigned itemState = 0;
    Handle<struct DeviceContext> hDC;
    RECT rcItem;
};

/// The record of WM_MEASUREITEM, which is sent once, as the window is made.
struct MEASUREITEMSTRUCT {
    int itemHeight = 0;
};
