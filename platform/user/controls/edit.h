#pragma once

#include "platform/user/controls/scroll_bar.h"

// The window class "Edit". It sends its parent the EN_ notifications, for a text that a program sets too.

/// Lines end in CR LF.
constexpr uint32_t ES_MULTILINE = 0x0004;
constexpr uint32_t ES_AUTOVSCROLL = 0x0040;
/// With this or WS_HSCROLL, lines are not wrapped.
constexpr uint32_t ES_AUTOHSCROLL = 0x0080;
constexpr uint32_t ES_READONLY = 0x0800;
/// In a dialog, Enter starts a new line instead of pressing the default button.
constexpr uint32_t ES_WANTRETURN = 0x1000;

constexpr unsigned EM_GETSEL = WM_USER;      // answers (start, end)
constexpr unsigned EM_SETSEL = WM_USER + 1;  // l: (start, end); an end of -1 is the text's, a start of -1 deselects
constexpr unsigned EM_REPLACESEL = WM_USER + 18;  // l: const std::string_view, entered as if it were pasted
constexpr unsigned EM_LIMITTEXT = WM_USER + 21;   // w: how much a person may enter; 0 for no limit
constexpr unsigned EM_SETMARGINS = WM_USER + 35;  // w: EC_USEFONTINFO

constexpr WPARAM EC_USEFONTINFO = 0xFFFF;

/// For EM_SETSEL.
constexpr LPARAM kWholeText = MAKELONG(0, -1);
