#pragma once

#include "resources/checklist/strings.h"

constexpr SettingsKeys kOptionKeys{
    .font{.name = 110,
          .defaultName = IDS_DEFAULT_FONT_NAME,
          .size = 111,
          .bold = 108,
          .italic = 109,
          .underline = 113,
          .strikethrough = 112},
    .itemFont{.name = 118, .size = 119, .bold = 116, .italic = 117, .underline = 121, .strikethrough = 120},
    .shadowColor = 114,
    .itemForeColor = 115,
    .threeD = 122,
    .borderEffect = 123,
    .leftMargin = 124,
    .topMargin = 125,
    .spacing = 126,
    .itemGap = 130,
    .listIndex = 127,
    .alignment = 128,
    .itemAlignment = 129,
};

constexpr StringResource kOptionStrings[]{
    {IDS_CONTROL_NAME, "Mirevane Opt Control"},
    {IDS_GENERAL_PAGE_NAME, "Mirevane Opt Property Page"},
    {IDS_SETTINGS_SECTION, "MXOpt"},
    {kOptionKeys.alignment, "Align"},
    {kOptionKeys.itemAlignment, "ItemAlign"},
};
