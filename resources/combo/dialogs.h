#pragma once

#include <array>

#include "platform/user/dialog_template.h"

// The General page.

constexpr int IDC_ENABLED = 201;
constexpr int IDC_STYLE = 202;
constexpr int IDC_INTEGRALHEIGHT = 203;
constexpr int IDC_TEXTDISPLAY = 204;
constexpr int IDC_SORTED = 205;
constexpr int IDC_EXTENDED = 206;
constexpr int IDC_DISABLENOSCROLL = 207;
constexpr int IDC_AUTOSEARCH = 208;
constexpr int IDC_BORDEREFFECT = 210;
constexpr int IDC_MAXLENGTH = 211;
constexpr int IDC_LISTBOXHEIGHT = 212;
constexpr int IDC_LISTBOXWIDTH = 213;
constexpr int IDC_MOUSEPOINTER = 214;
constexpr int IDC_TOOLTIP = 219;

template <size_t N>
using Choices = std::array<std::string_view, N>;

inline constexpr Choices<3> kAutoSearchChoices{"0 - No Search", "1 - Unique Match", "2 - Incremental Search"};
inline constexpr Choices<3> kBorderEffectChoices{"0 - None", "1 - Raised", "2 - Lowered"};
inline constexpr Choices<17> kMousePointerChoices{
    "0 - Default",
    "1 - Arrow",
    "2 - Cross",
    "3 - I-Beam",
    "4 - Icon",
    "5 - Size",
    "6 - Size NE SW",
    "7 - Size N S",
    "8 - Size NW SE",
    "9 - Size W E",
    "10 - Up Arrow",
    "11 - Hourglass",
    "12 - No Drop",
    "13 - Arrow and Hourglass",
    "14 - Arrow and Question",
    "15 - Size All",
    "99 - Custom",
};
inline constexpr Choices<2> kTextDisplayChoices{"0 - First Visible", "1 - All Visible"};
inline constexpr Choices<3> kStyleChoices{"0 - Dropdown Combo", "1 - Simple Combo", "2 - Dropdown List"};

inline constexpr std::array kGeneralItems{
    dlg::label("&AutoSearch:", {4, 6, 48, 9}),
    dlg::dropList(IDC_AUTOSEARCH, {54, 4, 102, 60}, kAutoSearchChoices),
    dlg::label("&BorderEffect:", {4, 23, 48, 9}),
    dlg::dropList(IDC_BORDEREFFECT, {54, 21, 102, 60}, kBorderEffectChoices),
    dlg::label("MousePointer:", {4, 40, 48, 9}),
    dlg::dropList(IDC_MOUSEPOINTER, {54, 38, 102, 90}, kMousePointerChoices),
    dlg::label("&TextDisplay:", {4, 57, 48, 9}),
    dlg::dropList(IDC_TEXTDISPLAY, {54, 55, 102, 60}, kTextDisplayChoices),
    dlg::label("&Style:", {4, 74, 48, 9}),
    dlg::dropList(IDC_STYLE, {54, 72, 102, 60}, kStyleChoices),
    dlg::label("ListBox&Height:", {164, 6, 50, 9}),
    dlg::edit(IDC_LISTBOXHEIGHT, {216, 4, 30, 12}),
    dlg::label("ListBox&Width:", {164, 21, 50, 9}),
    dlg::edit(IDC_LISTBOXWIDTH, {216, 19, 30, 12}),
    dlg::label("&MaxLength:", {164, 36, 50, 9}),
    dlg::edit(IDC_MAXLENGTH, {216, 34, 30, 12}),
    dlg::checkBox(IDC_DISABLENOSCROLL, "&DisableNoScroll", {164, 50, 82, 10}),
    dlg::checkBox(IDC_INTEGRALHEIGHT, "&IntegralHeight", {164, 61, 82, 10}),
    dlg::checkBox(IDC_ENABLED, "&Enabled", {164, 72, 82, 10}),
    dlg::checkBox(IDC_EXTENDED, "E&xtended", {164, 83, 82, 10}),
    dlg::checkBox(IDC_SORTED, "S&orted", {164, 94, 82, 10}),
    dlg::label("ToolTip:", {4, 92, 48, 9}),
    dlg::edit(IDC_TOOLTIP, {54, 90, 102, 12}),
};

inline constexpr DialogTemplate kGeneralDialog{{250, 110}, kGeneralItems};

// The Contents page.

constexpr int IDC_COLWIDTHS = 204;
constexpr int IDC_TEXT = 205;
constexpr int IDC_COLDELIM = 209;
constexpr int IDC_CONTENTS = 210;
constexpr int IDC_VALUECOL = 212;

inline constexpr std::array kContentsItems{
    dlg::label("&Contents:", {4, 4, 60, 9}),
    dlg::edit(IDC_CONTENTS, {4, 14, 124, 92})
        .with(ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_HSCROLL),
    dlg::label("&ColDelim:", {134, 16, 38, 9}),
    dlg::edit(IDC_COLDELIM, {174, 14, 18, 12}).without(ES_AUTOHSCROLL),
    dlg::label("Col&Widths: (semicolon delimited)", {134, 34, 114, 9}),
    dlg::edit(IDC_COLWIDTHS, {134, 44, 112, 12}),
    dlg::label("&Text:", {134, 62, 38, 9}),
    dlg::edit(IDC_TEXT, {134, 72, 112, 12}),
    dlg::label("&ValueCol:", {134, 96, 38, 9}),
    dlg::edit(IDC_VALUECOL, {174, 94, 30, 12}),
};

inline constexpr DialogTemplate kContentsDialog{{250, 110}, kContentsItems};
