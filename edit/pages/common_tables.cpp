#include "edit/pages/common_tables.h"

#include "resources/edit/about_boxes.h"
#include "shared/control_module.h"

namespace {

bool IsFixedField(EngineType type) {
    return type == EngineType::Date || type == EngineType::Time;
}

SavedKeys EditKeys(EngineType type) {
    return Join<SavedKey>({
        {
            {IDS_KEY_BACKCOLOR, "BackColor"},
            {IDS_KEY_FORECOLOR, "ForeColor"},
            {IDS_KEY_BORDERSTYLE, "BorderStyle"},
            {IDS_KEY_BORDEREFFECT, "BorderEffect"},
            {IDS_KEY_DATAPROPERTY, "DataProperty"},
            {IDS_KEY_JUSTIFICATION, "Justification"},
            {IDS_KEY_MOUSEPOINTER, "MousePointer"},
        },
        IsFixedField(type) ? SavedKeys{} : SavedKeys{{IDS_KEY_AUTOSCROLL, "AutoScroll"}},
        {
            {IDS_KEY_READONLY, "ReadOnly"},
            {IDS_KEY_EOLTAB, "EOLTab"},
            {IDS_KEY_ERRORBEEP, "ErrorBeep"},
            {IDS_KEY_FOCUSSELECT, "FocusSelect"},
            {IDS_KEY_INSERT, "Insert"},
        },
    });
}

BuiltInValues EditValues(EngineType type) {
    const EditBuiltIns& builtIn = kEditBuiltIns;
    BuiltInValues values{
        {"BorderStyle", builtIn.borderStyle},
        {"BorderEffect", builtIn.borderEffect},
        {"DataProperty", type == EngineType::Text ? builtIn.textDataProperty : builtIn.valueDataProperty},
        {"Justification", CMXEditEngine::DefaultJustification(type)},
        {"MousePointer", builtIn.mousePointer},
        {"ReadOnly", builtIn.readOnly},
        {"EOLTab", builtIn.eolTab},
        {"ErrorBeep", builtIn.errorBeep},
        {"FocusSelect", builtIn.focusSelect},
        {"Insert", builtIn.insert},
    };
    if (!IsFixedField(type)) values.push_back({"AutoScroll", builtIn.autoScroll});
    return values;
}

}  // namespace

Rows ColorRows() {
    return {row::longInteger("BackColor", 215), row::longInteger("ForeColor", 216)};
}

Rows BehaviorRows(const CarrierIds& ids, const Rows& beforeReadOnly) {
    const Rows first{
        row::integer("BorderEffect", 233),          row::integer("BorderStyle", 232),
        row::integer("DataProperty", 234),          row::check("Enabled", ids.enabled),
        row::check("EOLTab", ids.eolTab),           row::check("ErrorBeep", ids.errorBeep),
        row::check("FocusSelect", ids.focusSelect), row::check("Insert", ids.insert),
        row::integer("Justification", 235),         row::integer("MousePointer", ids.mousePointer),
    };
    return Join({first, beforeReadOnly, {row::check("ReadOnly", ids.readOnly)}});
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
