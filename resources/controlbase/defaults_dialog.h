#pragma once

#include <array>

#include "platform/user/dialog_template.h"

/// A library that has the Defaults page has this string too.
constexpr int IDS_DEFAULTS_CAPTION = 103;

constexpr int IDC_SAVEASDEFAULT = 201;
constexpr int IDC_RESETDEFAULTS = 202;
constexpr int IDC_ABOUT = 203;

inline constexpr std::array kDefaultsItems{
    dlg::pushButton(IDC_SAVEASDEFAULT, "Save As Default", {88, 6, 74, 14}),
    dlg::pushButton(IDC_RESETDEFAULTS, "Reset Defaults", {88, 24, 74, 14}),
    dlg::pushButton(IDC_ABOUT, "About...", {88, 42, 74, 14}),
};

inline constexpr DialogTemplate kDefaultsDialog{{250, 62}, kDefaultsItems};
