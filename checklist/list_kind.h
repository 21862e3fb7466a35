#pragma once

#include "checklist/glyphs.h"
#include "platform/user/dialog_template.h"
#include "resources/checklist/strings.h"
#include "shared/about_box.h"

// The built-in layout of both lists, in pixels.
constexpr int16_t kDefaultLeftMargin = 16;
constexpr int16_t kDefaultTopMargin = 20;
constexpr int16_t kDefaultSpacing = 16;
constexpr int16_t kDefaultItemGap = 4;

/// The facts in which the check list and the option list differ. What they do differently is in their classes.
struct ListKind {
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
