#pragma once

#include "platform/user/controls/list_box.h"

// The window class "ComboBox". Inside its WM_CREATE it makes an "Edit" (not for CBS_DROPDOWNLIST) and a
// "ComboLBox", each with WM_PARENTNOTIFY. The two drop-down styles keep the height of their selection field: what
// they are created with beyond that is the height of the open list.

constexpr uint32_t CBS_SIMPLE = 0x0001;
constexpr uint32_t CBS_DROPDOWN = 0x0002;
constexpr uint32_t CBS_DROPDOWNLIST = 0x0003;
constexpr uint32_t CBS_OWNERDRAWFIXED = 0x0010;
constexpr uint32_t CBS_AUTOHSCROLL = 0x0040;
constexpr uint32_t CBS_SORT = 0x0100;
constexpr uint32_t CBS_HASSTRINGS = 0x0200;
constexpr uint32_t CBS_NOINTEGRALHEIGHT = 0x0400;
constexpr uint32_t CBS_DISABLENOSCROLL = 0x0800;

constexpr int CB_ERR = LB_ERR;

// Where nothing is said, a message is that of the edit field or the list.
constexpr unsigned CB_GETEDITSEL = WM_USER;
constexpr unsigned CB_LIMITTEXT = WM_USER + 1;
constexpr unsigned CB_SETEDITSEL = WM_USER + 2;
constexpr unsigned CB_ADDSTRING = WM_USER + 3;
constexpr unsigned CB_DELETESTRING = WM_USER + 4;
constexpr unsigned CB_GETCOUNT = WM_USER + 6;
constexpr unsigned CB_GETCURSEL = WM_USER + 7;
constexpr unsigned CB_GETLBTEXT = WM_USER + 8;
constexpr unsigned CB_INSERTSTRING = WM_USER + 10;
constexpr unsigned CB_RESETCONTENT = WM_USER + 11;  // also empties the edit field
constexpr unsigned CB_FINDSTRING = WM_USER + 12;
constexpr unsigned CB_SELECTSTRING = WM_USER + 13;  // CB_FINDSTRING, and CB_SETCURSEL if it finds something
constexpr unsigned CB_SETCURSEL = WM_USER + 14;     // also rewrites the edit field
constexpr unsigned CB_SHOWDROPDOWN = WM_USER + 15;  // w: whether open
constexpr unsigned CB_GETITEMDATA = WM_USER + 16;
constexpr unsigned CB_SETITEMDATA = WM_USER + 17;
constexpr unsigned CB_SETITEMHEIGHT = WM_USER + 19;  // w: -1 for the selection field, else the rows
constexpr unsigned CB_GETITEMHEIGHT = WM_USER + 20;
constexpr unsigned CB_SETEXTENDEDUI = WM_USER + 21;  // w: whether Down opens the list, in place of F4
constexpr unsigned CB_GETEXTENDEDUI = WM_USER + 22;
constexpr unsigned CB_GETDROPPEDSTATE = WM_USER + 23;
constexpr unsigned CB_FINDSTRINGEXACT = WM_USER + 24;

// No change that a program makes sends CBN_SELCHANGE or CBN_EDITCHANGE.
constexpr uint16_t CBN_SELCHANGE = 1;
constexpr uint16_t CBN_DBLCLK = 2;
constexpr uint16_t CBN_SETFOCUS = 3;
constexpr uint16_t CBN_KILLFOCUS = 4;
constexpr uint16_t CBN_EDITCHANGE = 5;
constexpr uint16_t CBN_DROPDOWN = 7;
constexpr uint16_t CBN_CLOSEUP = 8;
