#include "edit/pages/common_tables.h"

#include "resources/edit/about_boxes.h"
#include "shared/control_module.h"

namespace {

bool IsFixedField(EngineType type) {
    return type == EngineType::Date || type == EngineType::Time;
}

SavedKeys EditKeys(EngineType type) {
    using enum Shared;
    SavedKeys keys{{IDS_KEY_BACKCOLOR, "BackColor"}, {IDS_KEY_FORECOLOR, "ForeColor"}};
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
    return {row::longInteger("BackColor", 215), row::longInteger("ForeColor", 216)};
}

Rows BehaviorRows(const CarrierIds& ids, const Rows& beforeReadOnly) {
    using enum Shared;
    const Rows first{
        Shown(kBorderEffect, row::integer(233)),          Shown(kBorderStyle, row::integer(232)),
        Shown(kDataProperty, row::integer(234)),          row::check("Enabled", ids.enabled),
        Shown(kEOLTab, row::check(ids.eolTab)),           Shown(kErrorBeep, row::check(ids.errorBeep)),
        Shown(kFocusSelect, row::check(ids.focusSelect)), Shown(kInsert, row::check(ids.insert)),
        Shown(kJustification, row::integer(235)),         Shown(kMousePointer, row::integer(ids.mousePointer)),
    };
    return Join({first, beforeReadOnly, {Shown(kReadOnly, row::check(ids.readOnly))}});
}

Rows FontAndSizeRows() {
    return {
        row::check("FontBold", 268),    row::check("FontItalic", 269),     row::text("FontName", 266),
        row::real("FontSize", 267),     row::check("FontStrikethru", 272), row::check("FontUnderline", 270),
        row::integer("HdnHeight", 273), row::integer("HdnWidth", 274),
    };
}

SavedKeys FontSavedKeys() {
    return {
        {IDS_KEY_FONTNAME, "FontName"},           {IDS_KEY_FONTSIZE, "FontSize"},
        {IDS_KEY_FONTBOLD, "FontBold"},           {IDS_KEY_FONTITALIC, "FontItalic"},
        {IDS_KEY_FONTUNDERLINE, "FontUnderline"}, {IDS_KEY_FONTSTRIKETHRU, "FontStrikethru"},
    };
}

SavedKeys SizeSavedKeys() {
    return {{IDS_KEY_HEIGHT, "HdnHeight"}, {IDS_KEY_WIDTH, "HdnWidth"}};
}

BuiltInValues BuiltInColorsAndFont() {
    return {
        {"BackColor", kEditBuiltIns.backColor},
        {"ForeColor", kEditBuiltIns.foreColor},
        {"FontName", ThisModule().LoadString(IDS_DEFAULT_FONT)},
        {"FontSize", FONTDESC{}.points()},
        {"FontBold", false},
        {"FontItalic", false},
        {"FontUnderline", false},
        {"FontStrikethru", false},
    };
}

PageDefaults EditDefaults(EngineType type, const SavedKeys& ownKeys, const BuiltInValues& ownValues,
                          PageButtons buttons) {
    const auto section = static_cast<size_t>(type);
    return {buttons, section, Join({EditKeys(type), FontSavedKeys(), ownKeys, SizeSavedKeys()}),
            Join({BuiltInColorsAndFont(), EditValues(type), ownValues}), EditAboutBox(section)};
}
