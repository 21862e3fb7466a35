#pragma once

#include <array>

#include "platform/framework/module.h"
#include "resources/controlbase/defaults_dialog.h"

constexpr int IDS_MXCOMBOBOX = 1;
constexpr int IDS_GENERAL_PAGE = 2;
constexpr int IDS_CONTENTS_PAGE = 3;
constexpr int IDS_DEFAULTS_PAGE = 4;
constexpr int IDS_GENERAL_CAPTION = 101;
constexpr int IDS_CONTENTS_CAPTION = 102;

inline constexpr auto kComboStrings = std::to_array<StringResource>({
    {IDS_MXCOMBOBOX, "MXComboBox Control"},
    {IDS_GENERAL_PAGE, "MXComboBox Property Page"},
    {IDS_CONTENTS_PAGE, "MXComboBox Contents Property Page"},
    {IDS_DEFAULTS_PAGE, "Mirevane Defaults Property Page"},
    {IDS_GENERAL_CAPTION, "General"},
    {IDS_CONTENTS_CAPTION, "Contents"},
    {IDS_DEFAULTS_CAPTION, "Defaults"},
});

constexpr int IDB_MXCOMBOBOX = 1;

// clang-format off
inline constexpr auto kComboToolboxArtwork = std::to_array<std::string_view>({
    "################",
    "#........#-----#",
    "#.####...#-###-#",
    "#........#--#--#",
    "#........#-----#",
    "################",
    "#..............#",
    "#.###.+.######.#",
    "#..............#",
    "#bbbbbbbbbbbbbb#",
    "#b...b+b....bbb#",
    "#bbbbbbbbbbbbbb#",
    "#.##..+.#####..#",
    "#..............#",
    "################",
});
// clang-format on

inline constexpr std::array kComboBitmaps{BitmapResource{IDB_MXCOMBOBOX, kComboToolboxArtwork}};
