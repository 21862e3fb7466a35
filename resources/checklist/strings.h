#pragma once

#include <vector>

#include "shared/saved_defaults.h"

enum StringId {
    IDS_CONTROL_NAME = 1,
    IDS_GENERAL_PAGE_NAME = 2,
    IDS_GENERAL_PAGE_CAPTION = 101,
    IDS_SETTINGS_FILE = 102,
    IDS_SETTINGS_SECTION = 103,
    IDS_KEY_HEIGHT = 104,
    IDS_KEY_WIDTH = 105,
    IDS_KEY_BORDERSTYLE = 106,
    IDS_KEY_CAPTION = 107,
    IDS_DEFAULT_FONT_NAME = 131,
    IDS_BAD_INDEX = 132,
    IDS_BAD_ITEMFONTBOLD = 133,
    IDS_BAD_ITEMFONTITALIC = 134,
    IDS_BAD_ITEMFONTSTRIKETHRU = 135,
    IDS_BAD_ITEMFONTUNDERLINE = 136,
    IDS_BAD_THREED = 137,
    IDS_BAD_BORDEREFFECT = 138,
    IDS_BAD_SELECTED = 139,
    IDS_BAD_BORDERSTYLE = 140,
    IDS_BAD_ALIGNMENT = 141,
    IDS_BAD_ITEMALIGNMENT = 142,
    IDS_BAD_ITEMGAP = 143,
    IDS_BAD_SPACING = 145,
    IDS_BAD_ITEMFONTSIZE = 146,
    IDS_KEY_MOUSEPOINTER = 148,
    IDS_BAD_MOUSEICON = 149,
    IDS_BAD_MOUSEPOINTER = 150,
    /// Reserved: the count always comes from the items.
    IDS_KEY_LISTCOUNT = 151,
    IDS_CONTENTS_PAGE_NAME = 154,
    IDS_CONTENTS_PAGE_CAPTION = 155,
    IDS_KEY_CONTENTS = 156,
};

/// The strings 108 to 130 are keys of the settings file, which each library has in an order of its own.
struct SettingsKeys {
    FontKeys font;
    FontKeys itemFont;
    int shadowColor;
    int itemForeColor;
    int threeD;
    int borderEffect;
    int leftMargin;
    int topMargin;
    int spacing;
    int itemGap;
    int listIndex;
    int alignment;
    int itemAlignment;
};

/// A library's string table: the texts that both have, and its own.
std::vector<StringResource> ListStrings(const SettingsKeys& keys, std::span<const StringResource> own);
