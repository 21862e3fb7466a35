#pragma once

#include "platform/ole/members.h"

// The members and events that the framework implements for any control that declares them.

constexpr DISPID DISPID_BACKCOLOR = -501;
constexpr DISPID DISPID_BORDERSTYLE = -504;
constexpr DISPID DISPID_FONT = -512;
constexpr DISPID DISPID_FORECOLOR = -513;
constexpr DISPID DISPID_ENABLED = -514;
constexpr DISPID DISPID_HWND = -515;
constexpr DISPID DISPID_TEXT = -517;
constexpr DISPID DISPID_CAPTION = -518;
constexpr DISPID DISPID_APPEARANCE = -520;
constexpr DISPID DISPID_REFRESH = -550;
constexpr DISPID DISPID_DOCLICK = -551;
constexpr DISPID DISPID_ABOUTBOX = -552;

constexpr DISPID DISPID_CLICK = -600;
constexpr DISPID DISPID_DBLCLICK = -601;
constexpr DISPID DISPID_KEYDOWN = -602;
constexpr DISPID DISPID_KEYPRESS = -603;
constexpr DISPID DISPID_KEYUP = -604;
constexpr DISPID DISPID_MOUSEDOWN = -605;
constexpr DISPID DISPID_MOUSEMOVE = -606;
constexpr DISPID DISPID_MOUSEUP = -607;
constexpr DISPID DISPID_ERROREVENT = -608;

/// BackColor, ForeColor, Font, Enabled, Caption, BorderStyle (a window border), hWnd, Refresh or DoClick. The
/// framework stores the properties that are declared this way; a control that has its own under such a DISPID
/// stores that itself.
Member stockMember(DISPID id);

Member stockEvent(DISPID id);

// The Shift argument of key and mouse events.
constexpr int16_t kShiftMask = 1;
constexpr int16_t kCtrlMask = 2;
constexpr int16_t kAltMask = 4;

int16_t GetShiftState();
/// The Button argument of MouseMove: 1 left, 2 right, 4 middle.
int16_t GetButtonState();
