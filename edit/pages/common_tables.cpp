/*
 * Supplies the rows, saved keys and reset values that the edits' property pages share, so that a
 * page only adds its own. EditDefaults ties them together: it filters the shared properties by the
 * rows that the page shows and places the control's own keys and values among them. The sequence
 * of each list matters, and saving and resetting use different ones.
 */
#include "edit/pages/common_tables.h"

#include "resources/edit/about_boxes.h"
#include "shared/control_module.h"

namespace {

using namespace common_name;

constexpr DISPID Id(Shared member) {
    return static_cast<DISPID>(member);
}

bool IsShown(const Rows& shown, std::string_view property) {
    return std::ranges::find(shown, property, &PageRow::property) != shown.end();
}

/// The shared keys that the page writes: of the rows that it shows, in the order of the settings files already
/// written.
SavedKeys EditKeys(const Rows& shown) {
    using enum Shared;
    // AutoScroll is sixth here but last in the order for resetting, so the two arrays cannot be
    // merged.
    static constexpr std::array kOrder{Id(kBorderStyle),  Id(kBorderEffect), Id(kDataProperty), Id(kJustification),
                                       Id(kMousePointer), Id(kAutoScroll),   Id(kReadOnly),     Id(kEOLTab),
                                       Id(kErrorBeep),    Id(kFocusSelect),  Id(kInsert)};
    // The two colors lead the list whatever the page shows; only the keys after them are filtered
    // by its rows.
    return Join(
        {{{IDS_KEY_BACKCOLOR, StockName(DISPID_BACKCOLOR)}, {IDS_KEY_FORECOLOR, StockName(DISPID_FORECOLOR)}},
         CMXEditShell::Properties().SavedKeysShown(shown, kOrder)});
}

/// What "Reset Default" puts into the shared rows that the page shows: those of the order first, and the others
/// after the control's own values.
BuiltInValues EditValues(EngineType type, const Rows& shown, const BuiltInValues& ownValues) {
    using enum Shared;
    static constexpr std::array kOrder{kBorderStyle,  kBorderEffect, kDataProperty, kJustification,
                                       kMousePointer, kReadOnly,     kEOLTab,       kErrorBeep,
                                       kFocusSelect,  kInsert,       kAutoScroll};
    // Adds a row's value only if there is one and the page shows the row. DataProperty and
    // Justification start out differently from one kind of edit to another, so theirs is looked up
    // by engine type instead of being taken from the row.
    const auto add = [&](BuiltInValues& values, const PropertyRow<CMXEditShell>& row) {
        const auto member = static_cast<Shared>(row.id());
        const bool ofKind = member == kDataProperty || member == kJustification;
        const std::optional<Variant> value =
            ofKind ? Variant{CMXEditShell::BuiltInOfKind(member, type)} : row.pageBuiltIn();
        if (value && IsShown(shown, row.name())) values.push_back({row.name(), *value});
    };
    BuiltInValues listed;
    for (const Shared member : kOrder) add(listed, CMXEditShell::RowOf(member));
    BuiltInValues others;
    for (const PropertyRow<CMXEditShell>& row : CMXEditShell::Properties().Rows()) {
        // Skips what the first loop has dealt with, so no shared row is listed twice. A shared
        // property missing from the order is still reset, but only after the control's own values.
        if (std::ranges::find(kOrder, static_cast<Shared>(row.id())) == kOrder.end()) add(others, row);
    }
    return Join({listed, ownValues, others});
}

}  // namespace

// The numbers are dialog items, so a dialog that takes these rows needs its color items under the
// same ones.
Rows ColorRows() {
    return {row::longInteger(StockName(DISPID_BACKCOLOR), 215), row::longInteger(StockName(DISPID_FORECOLOR), 216)};
}

// The items 232 to 235 are the same for every caller, while the rest come from the page's
// carriers. Rows passed in land between MousePointer and ReadOnly.
Rows BehaviorRows(const CarrierIds& ids, const Rows& beforeReadOnly) {
    using enum Shared;
    const Rows first{
        Shown(kBorderEffect, row::integer(233)),          Shown(kBorderStyle, row::integer(232)),
        Shown(kDataProperty, row::integer(234)),          row::check(StockName(DISPID_ENABLED), ids.enabled),
        Shown(kEOLTab, row::check(ids.eolTab)),           Shown(kErrorBeep, row::check(ids.errorBeep)),
        Shown(kFocusSelect, row::check(ids.focusSelect)), Shown(kInsert, row::check(ids.insert)),
        Shown(kJustification, row::integer(235)),         Shown(kMousePointer, row::integer(ids.mousePointer)),
    };
    return Join({first, beforeReadOnly, {Shown(kReadOnly, row::check(ids.readOnly))}});
}

Rows FontAndSizeRows() {
    return {
        row::check(kFontBold, 268),    row::check(kFontItalic, 269),     row::text(kFontName, 266),
        row::real(kFontSize, 267),     row::check(kFontStrikeThru, 272), row::check(kFontUnderline, 270),
        row::integer(kHdnHeight, 273), row::integer(kHdnWidth, 274),
    };
}

// Name and size come first here, unlike in FontAndSizeRows, so one list cannot be derived from the
// other.
SavedKeys FontSavedKeys() {
    return {
        {IDS_KEY_FONTNAME, kFontName},           {IDS_KEY_FONTSIZE, kFontSize},
        {IDS_KEY_FONTBOLD, kFontBold},           {IDS_KEY_FONTITALIC, kFontItalic},
        {IDS_KEY_FONTUNDERLINE, kFontUnderline}, {IDS_KEY_FONTSTRIKETHRU, kFontStrikeThru},
    };
}

// Kept apart from the font's keys because EditDefaults puts a control's own keys between the two.
SavedKeys SizeSavedKeys() {
    return {{IDS_KEY_HEIGHT, kHdnHeight}, {IDS_KEY_WIDTH, kHdnWidth}};
}

// The font name is loaded from the module's strings at each call, and the size is that of a
// default FONTDESC. Height and width have saved keys but no value here.
BuiltInValues BuiltInColorsAndFont() {
    return {
        {StockName(DISPID_BACKCOLOR), kEditBuiltIns.backColor},
        {StockName(DISPID_FORECOLOR), kEditBuiltIns.foreColor},
        {kFontName, ThisModule().LoadString(IDS_DEFAULT_FONT)},
        {kFontSize, FONTDESC{}.points()},
        {kFontBold, false},
        {kFontItalic, false},
        {kFontUnderline, false},
        {kFontStrikeThru, false},
    };
}

// The engine type's number doubles as the settings section and as the choice of about box, so
// renumbering EngineType would move an edit's saved defaults to another section.
PageDefaults EditDefaults(EngineType type, const Rows& shown, const SavedKeys& ownKeys,
                          const BuiltInValues& ownValues, PageButtons buttons) {
    const auto section = static_cast<size_t>(type);
    return {buttons, section, Join({EditKeys(shown), FontSavedKeys(), ownKeys, SizeSavedKeys()}),
            Join({BuiltInColorsAndFont(), EditValues(type, shown, ownValues)}), EditAboutBox(section)};
}
