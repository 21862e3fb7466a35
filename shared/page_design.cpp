/*
 * Runs a property page from its tables. As the dialog opens, rows without an item get a hidden one
 * and the enumerations' lists are filled; later, list positions and property values are translated
 * through the same enumerations. The buttons save the page's values to a section of the settings
 * file, delete that section, or show the About box.
 */
#include "shared/page_design.h"

#include "platform/kernel/profile.h"
#include "shared/control_module.h"

namespace {

// The type of the value picks the form in the file, and a type without a case of its own is
// written as text.
void WriteKey(const CMXSettingsStore& settings, int keyId, const Variant& value) {
    switch (value.type()) {
        case VT_BOOL: settings.WriteInt(keyId, value.As<bool>()); break;
        case VT_I2: settings.WriteInt(keyId, value.As<int16_t>()); break;
        case VT_I4: settings.WriteLong(keyId, value.As<int32_t>()); break;
        case VT_R4: settings.WriteFloat(keyId, value.As<float>()); break;
        case VT_R8: settings.WriteDouble(keyId, value.As<double>()); break;
        default: settings.WriteString(keyId, value.As<std::string>());
    }
}

// A check box carries a check row's value; every other kind travels as the text of an edit.
DialogItem CarrierOf(const PageRow& row) {
    return (row.kind == PageRow::Kind::Check ? dlg::checkBox(row.item, {}, {}) : dlg::edit(row.item, {})).hidden();
}

}  // namespace

CMXPropPage::CMXPropPage(PageDesign design)
    : PropertyPage(ThisModule(), design.page),
      m_lists(std::move(design.lists)),
      m_defaults(std::move(design.defaults)) {}

void CMXPropPage::OnInitDialog() {
    AddCarriers();
    FillEnumCombos();
}

void CMXPropPage::AddCarriers() {
    for (const PageRow& row : rows()) {
        if (!Item(row.item)) AddItem(CarrierOf(row));
    }
}

const EnumInfo* CMXPropPage::EnumerationOf(int id) const {
    const auto list = std::ranges::find(m_lists, id, &EnumList::item);
    return list == m_lists.end() ? nullptr : ThisModule().GetTypeLibrary().FindEnum(list->enumeration);
}

void CMXPropPage::FillEnumCombos() const {
    for (const EnumList& list : m_lists) {
        const EnumInfo* enumeration = EnumerationOf(list.item);
        if (!enumeration) continue;
        std::vector<std::string> choices;
        // The choices keep the order of the constants, because IndexOfValue and ValueOfIndex take
        // a position in the list for a position among the constants. A constant X of value 2 reads
        // "2 - X".
        for (const EnumConstant& constant : enumeration->constants)
            choices.push_back(std::to_string(constant.value) + " - " + std::string{constant.name});
        SetChoices(list.item, choices);
    }
}

// With constants 0, 1 and 99, the value 99 gives index 2, and 5 gives -1. For an item without an
// enumeration the value is the index.
int CMXPropPage::IndexOfValue(int id, int16_t value) const {
    const EnumInfo* enumeration = EnumerationOf(id);
    if (!enumeration) return value;
    const auto found = std::ranges::find(enumeration->constants, value, &EnumConstant::value);
    return found == enumeration->constants.end() ? -1 : static_cast<int>(found - enumeration->constants.begin());
}

int16_t CMXPropPage::ValueOfIndex(int id, int index) const {
    const EnumInfo* enumeration = EnumerationOf(id);
    // An index outside the constants, -1 included, makes at() throw.
    return static_cast<int16_t>(enumeration ? enumeration->constants.at(index).value : index);
}

void CMXPropPage::OnButton(int id) {
    // A page without defaults ignores the buttons, and the handlers below rely on this test when
    // they dereference m_defaults.
    if (!m_defaults) return;
    if (id == m_defaults->buttons.save) OnSaveAsDefault();
    if (id == m_defaults->buttons.reset) OnResetDefault();
    if (id == m_defaults->buttons.about) ShowAboutBox(m_defaults->about);
}

void CMXPropPage::OnSaveAsDefault() {
    // Values that the page could not apply are not saved either.
    if (!Apply()) return;
    // The section takes every key or, when the file cannot be written, none: a half-new section would give new
    // controls defaults that nobody saved together. Like every write of the store, the result is not acted on.
    ProfileBatch batch;
    // Has to come before the first GetValue, so that rows reloaded here are written as they now
    // stand.
    OnSavingDefaults();
    const CMXSettingsStore& settings = ThisModule().GetSettings(m_defaults->section);
    for (const SavedKey& key : m_defaults->saved) WriteKey(settings, key.keyId, GetValue(key.property));
    static_cast<void>(batch.Commit());
}

void CMXPropPage::OnResetDefault() {
    // If the section cannot be deleted, the saved defaults still hold, so the page keeps its
    // values too.
    if (!ThisModule().GetSettings(m_defaults->section).DeleteSection()) return;
    for (const BuiltInValue& builtIn : m_defaults->builtIn) SetValue(builtIn.property, builtIn.value);
    // Comes last, since the base version applies the values just put into the page.
    OnDefaultsReset();
}
