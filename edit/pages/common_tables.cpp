#include "edit/pages/common_tables.h"

#include "resources/edit/about_boxes.h"
#include "shared/control_module.h"

namespace {

using namespace common_name;

bool IsFixedField(EngineType type) {
    return type == EngineType::Date || type == EngineType::Time;
}

SavedKeys EditKeys(EngineType type) {
    using enum Shared;
    SavedKeys keys{{IDS_KEY_BACKCOLOR, StockName(DISPID_BACKCOLOR)},
                   {IDS_KEY_FORECOLOR, StockName(DISPID_FORECOLOR)}};
    for (const Shared member : {kBorderStyle, kBorderEffect, kDataProperty, kJustification, kMousePointer})
        keys.push_back(SavedKeyOf(member));
    if (!IsFixedField(type)) keys.push_back(SavedKeyOf(kAutoScroll));
    for (const Shared member : {kReadOnly, kEOLTab, kErrorBeep, kFocusSelect, kInsert})
        keys.push_back(SavedKeyOf(member));
    return keys;
}

BuiltInValues EditValues(EngineType type) {
    using enum Shared;
    const EditBuiltIns& builtIn = kEditBuiltIns;
    BuiltInValues values{
        BuiltInOf(kBorderStyle),
        BuiltInOf(kBorderEffect),
        {CMXEditShell::Name(kDataProperty),
         type == EngineType::Text ? builtIn.textDataProperty : builtIn.valueDataProperty},
        {CMXEditShell::Name(kJustification), CMXEditEngine::DefaultJustification(type)},
    };
    for (const Shared member : {kMousePointer, kReadOnly, kEOLTab, kErrorBeep, kFocusSelect, kInsert})
        values.push_back(BuiltInOf(member));
    if (!IsFixedField(type)) values.push_back(BuiltInOf(kAutoScroll));
    return values;
}

}  // namespace

SavedKey SavedKeyOf(Shared member) {
    const PropertyRow<CMXEditShell>& row = CMXEditShell::RowOf(member);
    return {row.savedKey(), row.name()};
}

BuiltInValue BuiltInOf(Shared member) {
    const PropertyRow<CMXEditShell>& row = CMXEditShell::RowOf(member);
    return {row.name(), *row.builtIn()};
}

Rows ColorRows() {
    return {row::longInteger(StockName(DISPID_BACKCOLOR), 215), row::longInteger(StockName(DISPID_FORECOLOR), 216)};
}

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

SavedKeys FontSavedKeys() {
    return {
        {IDS_KEY_FONTNAME, kFontName},           {IDS_KEY_FONTSIZE, kFontSize},
        {IDS_KEY_FONTBOLD, kFontBold},           {IDS_KEY_FONTITALIC, kFontItalic},
        {IDS_KEY_FONTUNDERLINE, kFontUnderline}, {IDS_KEY_FONTSTRIKETHRU, kFontStrikeThru},
    };
}

SavedKeys SizeSavedKeys() {
    return {{IDS_KEY_HEIGHT, kHdnHeight}, {IDS_KEY_WIDTH, kHdnWidth}};
}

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

PageDefaults EditDefaults(EngineType type, const SavedKeys& ownKeys, const BuiltInValues& ownValues,
                          PageButtons buttons) {
    const auto section = static_cast<size_t>(type);
    return {buttons, section, Join({EditKeys(type), FontSavedKeys(), ownKeys, SizeSavedKeys()}),
            Join({BuiltInColorsAndFont(), EditValues(type), ownValues}), EditAboutBox(section)};
}
