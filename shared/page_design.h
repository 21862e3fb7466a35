#pragma once

#include "platform/framework/property_page.h"
#include "shared/about_box.h"

// The one design of the libraries' property pages. A page is a PageDesign, which is all tables, and a class of a
// line or two:
//
//     struct CMXCmdPropPage : CMXPropPage {
//         CMXCmdPropPage() : CMXPropPage(kDesign) {}
//     };

/// A drop-down list that shows the constants of one of the library's enumerations.
struct EnumList {
    std::string_view enumeration;
    int item;
};

/// A key of the settings file, and the row that it is written from in that row's type.
struct SavedKey {
    int keyId;
    std::string_view property;
};

struct BuiltInValue {
    std::string_view property;
    Variant value;
};

/// "Save As Default", "Reset Default" and "About...".
struct PageButtons {
    int save = 220;
    int reset = 221;
    int about = 222;
};

struct PageDefaults {
    PageButtons buttons;
    size_t section = 0;
    /// In the order in which they are written.
    std::vector<SavedKey> saved;
    std::vector<BuiltInValue> builtIn;
    AboutInfo about;
};

struct PageDesign {
    /// A row whose item the dialog lacks gets a hidden one, so that the page can save and reset it too.
    PageDescription page;
    std::vector<EnumList> lists;
    /// For a page with the three buttons.
    std::optional<PageDefaults> defaults;
};

class CMXPropPage : public PropertyPage {
protected:
    explicit CMXPropPage(PageDesign design);

    /// Applies the page, then writes the saved keys.
    void OnSaveAsDefault();
    /// Between those two steps: the place to reload rows that applying may have altered.
    virtual void OnSavingDefaults() {}
    /// Deletes the section, puts the built-in values into the page, then OnDefaultsReset.
    void OnResetDefault();
    /// The base version applies the page.
    virtual void OnDefaultsReset() { Apply(); }

    void OnInitDialog() override;
    void OnButton(int id) override;
    /// A list of an enumeration stands for the constants' values.
    int IndexOfValue(int id, int16_t value) const override;
    int16_t ValueOfIndex(int id, int index) const override;

private:
    void AddCarriers();
    void FillEnumCombos() const;
    /// Null unless the item lists one.
    const EnumInfo* EnumerationOf(int id) const;

    std::vector<EnumList> m_lists;
    std::optional<PageDefaults> m_defaults;
};
