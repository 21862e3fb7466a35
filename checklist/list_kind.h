#pragma once

#include "checklist/glyphs.h"
#include "platform/user/dialog_template.h"
#include "resources/checklist/strings.h"
#include "shared/about_box.h"

/// The built-in values of both lists: what a new list reads where the settings file says nothing, what a stored set
/// that lacks the property gives, and what "Reset Default" puts into the pages. The General page's font size and
/// ForeColor are its own: a new list has neither.
struct ListBuiltIns {
    int16_t borderStyle = 1;
    int16_t borderEffect = 0;
    BOOL threeD = FALSE;
    int16_t alignment = 0;
    int16_t itemAlignment = 0;
    int16_t mousePointer = 0;
    OLE_COLOR shadowColor = kBlack;
    OLE_COLOR itemForeColor = kBlack;
    // The layout, in pixels.
    int16_t leftMargin = 16;
    int16_t topMargin = 20;
    int16_t spacing = 16;
    int16_t itemGap = 4;
    /// Of the font and of the item font, as they are stored.
    float fontSize = 8;
    float pageFontSize = 10;
    OLE_COLOR pageForeColor = kBlack;
    const char* toolTip = "";
    const char* contents = "";
};

constexpr ListBuiltIns kListBuiltIns;

class CMXListCtrl;
template <class C>
class PropertyTable;

/// The facts in which the check list and the option list differ. What they do differently is in their classes.
struct ListKind {
    const PropertyTable<CMXListCtrl>& (*properties)();
    /// The members that the two number differently, of those that the shared code reports or the General page
    /// shows.
    DISPID toolTipId;
    DISPID mousePointerId;
    DISPID mouseIconId;
    DISPID contentsId;
    DISPID itemEnabledId;
    SettingsKeys keys;
    /// What a property set without these entries gives.
    std::string_view defaultCaption;
    std::string_view defaultFontName;

    GlyphSources olderGlyphs;
    GlyphSources newerGlyphs;

    CLSID generalPage;
    CLSID contentsPage;
    std::span<const DialogItem> generalItems;
    std::string_view helpFile;
    std::string_view pageDescription;
    AboutInfo about;
};

/// Each of the two libraries defines this.
const ListKind& ThisList();
