#pragma once

#include "platform/kernel/library.h"

constexpr int IDS_MXCMD = 1;
constexpr int IDS_MXCMD_PAGE = 2;
constexpr int IDS_PAGE_CAPTION = 101;
constexpr int IDS_PROPERTIES_VERB = 200;

constexpr int IDS_BAD_PICTURE = 1000;
constexpr int IDS_BAD_BEVELWIDTH = 1001;
constexpr int IDS_BAD_BUTTONSTATE = 1002;
constexpr int IDS_BAD_TOGGLE = 1003;
constexpr int IDS_BAD_ZOOMFACTOR = 1004;
constexpr int IDS_BAD_CAPTIONPOSITION = 1005;
constexpr int IDS_BAD_ROUNDEDCORNERS = 1006;
constexpr int IDS_BAD_BORDER = 1007;
constexpr int IDS_BAD_COLORSOURCE = 1008;
constexpr int IDS_BAD_SIZEPICTURE = 1009;
constexpr int IDS_BAD_MOUSEFOCUS = 1010;
constexpr int IDS_BAD_DATAMETHOD = 1011;
constexpr int IDS_BAD_MULTILINE = 1012;
constexpr int IDS_BAD_CHISELTEXT = 1013;
constexpr int IDS_BAD_MOUSEICON = 2024;
constexpr int IDS_BAD_MOUSEPOINTER = 2025;
constexpr int IDS_BAD_BORDERSTYLE = 2036;
constexpr int IDS_BAD_APPEARANCE = 2051;

constexpr int IDS_SETTINGS_FILE = 2000;
constexpr int IDS_SETTINGS_SECTION = 2001;
constexpr int IDS_KEY_BEVELWIDTH = 2002;
constexpr int IDS_KEY_BUTTONSTATE = 2004;
constexpr int IDS_KEY_CAPTIONPOSITION = 2005;
constexpr int IDS_KEY_CHISELTEXT = 2006;
constexpr int IDS_KEY_MOUSEFOCUS = 2007;
constexpr int IDS_KEY_MULTILINE = 2008;
constexpr int IDS_KEY_SIZEPICTURE = 2010;
constexpr int IDS_KEY_TOGGLE = 2011;
constexpr int IDS_KEY_ZOOMFACTOR = 2012;
constexpr int IDS_KEY_STYLE = 2013;
constexpr int IDS_KEY_CHISELCOLOR = 2014;
constexpr int IDS_KEY_BORDERCOLOR = 2015;
constexpr int IDS_KEY_DISABLEDCOLOR = 2016;
constexpr int IDS_KEY_LIGHTCOLOR = 2017;
constexpr int IDS_KEY_SHADECOLOR = 2018;
constexpr int IDS_KEY_BACKCOLOR = 2019;
constexpr int IDS_KEY_FORECOLOR = 2020;
constexpr int IDS_KEY_MOUSEPOINTER = 2023;
constexpr int IDS_KEY_HEIGHT = 2026;
constexpr int IDS_KEY_WIDTH = 2027;
constexpr int IDS_KEY_FONTBOLD = 2029;
constexpr int IDS_KEY_FONTITALIC = 2030;
constexpr int IDS_KEY_FONTNAME = 2031;
constexpr int IDS_KEY_FONTSIZE = 2032;
constexpr int IDS_KEY_FONTSTRIKETHRU = 2033;
constexpr int IDS_KEY_FONTUNDERLINE = 2034;
constexpr int IDS_KEY_BORDERSTYLE = 2035;
constexpr int IDS_USUAL_FONT = 2028;

// Reserved keys of the section, which are neither read nor written.
constexpr int IDS_KEY_BORDER = 2003;
constexpr int IDS_KEY_ROUNDEDCORNERS = 2009;
constexpr int IDS_KEY_ENABLED = 2021;
constexpr int IDS_KEY_COLORSOURCE = 2022;

constexpr int IDS_DATA_PROVIDER = 2037;
constexpr int IDS_DATA_OUTOFMEMORY = 2038;
constexpr int IDS_DATA_BADBOOKMARK = 2039;
constexpr int IDS_DATA_ROWDELETED = 2040;
constexpr int IDS_DATA_UPDATEINPROGRESS = 2041;
constexpr int IDS_DATA_CANTLOCK = 2042;
constexpr int IDS_DATA_CHANGED = 2044;
constexpr int IDS_DATA_SCHEMA = 2045;
constexpr int IDS_DATA_UNKNOWN = 2046;
constexpr int IDS_DATA_NOTSUPPORTED = 2047;

constexpr int IDS_BORDER_NONE = 2048;
constexpr int IDS_BORDER_ROUNDED = 2049;
constexpr int IDS_BORDER_SQUARE = 2050;

std::span<const StringResource> ButtonStrings();
