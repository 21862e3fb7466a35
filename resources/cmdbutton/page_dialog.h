#pragma once

#include "platform/user/dialog_template.h"

constexpr int IDC_CAPTION = 204;
constexpr int IDC_CAPTIONPOSITION = 205;
constexpr int IDC_MULTILINE = 206;
constexpr int IDC_CHISELTEXT = 207;
constexpr int IDC_BORDERSTYLE = 208;
constexpr int IDC_BEVELWIDTH = 211;
constexpr int IDC_TOGGLE = 212;
constexpr int IDC_BUTTONSTATE = 213;
constexpr int IDC_MOUSEFOCUS = 214;
constexpr int IDC_SIZEPICTURE = 215;
constexpr int IDC_ZOOMFACTOR = 216;
constexpr int IDC_DATAMETHOD = 217;
constexpr int IDC_MOUSEPOINTER = 218;
constexpr int IDC_STYLE = 219;
constexpr int IDC_ENABLED = 223;
constexpr int IDC_TOOLTIP = 231;

extern const DialogTemplate kButtonPageDialog;
