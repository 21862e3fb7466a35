/*
 * Builds the page of properties common to the edits from the shared property table, then fits its
 * DataProperty list to the control once the values are loaded.
 */
#include "edit/pages/common_tables.h"

namespace {

using namespace general_page;

PageDesign Design() {
    using enum CMXEditShell::Shared;
    // HdnDataPropCount is among the rows because OnLoaded reads it back from the page.
    static constexpr std::array kOrder{kBorderEffect, kBorderStyle,  kDataProperty,  kEOLTab,           kErrorBeep,
                                       kFocusSelect,  kInsert,       kJustification, kRawData,          kReadOnly,
                                       kEnabled,      kMousePointer, kText,          kHdnDataPropCount, kToolTip};
    static const Rows rows = [] {
        std::vector<DISPID> order;
        for (const Shared member : kOrder) order.push_back(static_cast<DISPID>(member));
        return CMXEditShell::Properties().PageRows(order);
    }();
    // No defaults are given, unlike in the designs of the controls' own pages.
    return {
        {"General", kEditDialog, rows, EditHelp("Customize properties common to all MXText Edit controls", 4002)},
        CMXEditShell::Properties().EnumLists(),
    };
}

/// The page that all six edits have.
class CMXTextPropPage : public CMXPropPage {
public:
    CMXTextPropPage() : CMXPropPage(Design()) {}

private:
    /// The masked text has no Value to bind.
    void OnLoaded() override {
        constexpr auto kValue = static_cast<int16_t>(DataProperty::Value);
        // The same constant serves as count and as index: a control with that many choices has
        // them at 0 up to one below it, so the entry at that index is the surplus one.
        if (GetValue(CMXEditShell::Name(Shared::kHdnDataPropCount)).As<int16_t>() == kValue)
            SendMessage(Item(kDataProperty), CB_DELETESTRING, kValue);
    }
};

}  // namespace

ClassRegistration GeneralPageClass() {
    return {CLSID_GeneralPage, "MXTEXT.MXTextPropPage.1", IDS_GENERAL_PAGE, CreateObject<CMXTextPropPage>};
}
