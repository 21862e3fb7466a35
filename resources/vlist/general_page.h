#pragma once

#include "platform/user/dialog_template.h"

constexpr int IDC_BORDER_EFFECT = 204;
constexpr int IDC_MULTI_SELECT = 205;
constexpr int IDC_COL_WIDTHS = 206;
constexpr int IDC_COL_DELIM = 209;
constexpr int IDC_VALUE_COL = 212;

constexpr std::string_view kBorderEffectChoices[]{"0 - None", "1 - Pop", "2 - Drop", "3 - Shadow", "4 - Inset"};
constexpr std::string_view kMultiSelectChoices[]{"0 - None", "1 - Simple", "2 - Extended"};

constexpr DialogItem kGeneralPageItems[]{
    dlg::dropList(IDC_BORDER_EFFECT, {5, 65, 95, 59}, kBorderEffectChoices),
    dlg::label("Border Effect:", {5, 55, 50, 8}),
    dlg::label("Style:", {5, 14, 45, 8}),
    dlg::dropList(IDC_MULTI_SELECT, {5, 25, 95, 40}, kMultiSelectChoices),
    dlg::label("&ColDelim:", {125, 14, 30, 8}),
    dlg::edit(IDC_COL_DELIM, {125, 25, 14, 12}).without(ES_AUTOHSCROLL),
    dlg::label("Col&Widths: (semicolon delimited)", {120, 55, 114, 8}),
    dlg::edit(IDC_COL_WIDTHS, {120, 65, 108, 12}),
    dlg::label("&ValueCol:", {185, 13, 34, 8}),
    dlg::edit(IDC_VALUE_COL, {185, 24, 17, 13}),
};

constexpr DialogTemplate kGeneralPage{{250, 110}, kGeneralPageItems};
