/*
 * Holds the texts and the toolbox picture of the virtual listbox library as compile-time tables,
 * in which each entry pairs a number with its data. A number is named by a constant above its
 * table, so a new text needs both the constant and a row.
 */
#pragma once

#include "platform/framework/module.h"

constexpr int IDS_MXVLIST = 1;
constexpr int IDS_MXVLIST_PAGE = 2;
constexpr int IDS_GENERAL_CAPTION = 101;
constexpr int IDS_RUN_TIME_ONLY = 8000;
constexpr int IDS_INVALID_VALUE = 8001;
constexpr int IDS_BAD_MOUSE_POINTER = 8002;

constexpr StringResource kStrings[]{
    {IDS_MXVLIST, "Mirevane Virtual Listbox Control"},
    {IDS_MXVLIST_PAGE, "Mirevane Virtual Listbox Property Page"},
    {IDS_GENERAL_CAPTION, "General"},
    {IDS_RUN_TIME_ONLY, "Property can only be set at runtime."},
    {IDS_INVALID_VALUE, "Invalid property value."},
    {IDS_BAD_MOUSE_POINTER, "The MousePointer must be a number from  0 to 15 or 99."},
};

// Equal to IDS_MXVLIST without a clash, because bitmaps and strings are looked up in separate
// tables.
constexpr int IDB_MXVLIST = 1;

// clang-format off
constexpr std::string_view kToolboxArtwork[]{
    "################",
    "#-----+-----#--#",
    "#############--#",
    "#...........#--#",
    "#.###..####.####",
    "#...........#++#",
    "#bbbbbbbbbbb#++#",
    "#b...bb...bb####",
    "#bbbbbbbbbbb#--#",
    "#...........####",
    "#.###..####.#++#",
    "#...........####",
    "#.+++..++++.#--#",
    "#...........#--#",
    "################",
};
// clang-format on

constexpr BitmapResource kBitmaps[]{{IDB_MXVLIST, kToolboxArtwork}};
