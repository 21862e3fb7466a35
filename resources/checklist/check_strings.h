#pragma once

#include "resources/checklist/strings.h"

constexpr SettingsKeys kCheckKeys{
    .font{.name = 112,
          .defaultName = IDS_DEFAULT_FONT_NAME,
          .size = 113,
          .bold = 108,
          .italic = 109,
          .underline = 111,
          .strikethrough = 110},
    .itemFont{.name = 114, .size = 115, .bold = 117, .italic = 119, .underline = 116, .strikethrough = 118},
    .shadowColor = 125,
    .itemForeColor = 126,
    .threeD = 127,
    .borderEffect = 128,
    .leftMargin = 122,
    .topMargin = 129,
    .spacing = 120,
    .itemGap = 121,
    .listIndex = 130,
    .alignment = 123,
    .itemAlignment = 124,
};

constexpr StringResource kCheckStrings[]{
    {IDS_CONTROL_NAME, "Mirevane Chk Control"},
    {IDS_GENERAL_PAGE_NAME, "Mirevane Chk Property Page"},
    {IDS_SETTINGS_SECTION, "MXChk"},
    {kCheckKeys.alignment, "Alignment"},
    {kCheckKeys.itemAlignment, "ItemAlignment"},
};
