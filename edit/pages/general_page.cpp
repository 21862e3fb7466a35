#include "edit/pages/common_tables.h"

namespace {

using namespace general_page;

PageDesign Design() {
    static const Rows rows{
        Shown(Shared::kBorderEffect, row::index(kBorderEffect)),
        Shown(Shared::kBorderStyle, row::index(kBorderStyle)),
        Shown(Shared::kDataProperty, row::index(kDataProperty)),
        Shown(Shared::kEOLTab, row::check(kEOLTab)),
        Shown(Shared::kErrorBeep, row::check(kErrorBeep)),
        Shown(Shared::kFocusSelect, row::check(kFocusSelect)),
        Shown(Shared::kInsert, row::check(kInsert)),
        Shown(Shared::kJustification, row::index(kJustification)),
        Shown(Shared::kRawData, row::text(IDC_RAWDATA)),
        Shown(Shared::kReadOnly, row::check(kReadOnly)),
        row::check(StockName(DISPID_ENABLED), kEnabled),
        Shown(Shared::kMousePointer, row::index(kMousePointer)),
        Shown(Shared::kText, row::text(IDC_TEXT)),
        Shown(Shared::kHdnDataPropCount, row::integer(276)),
        Shown(Shared::kToolTip, row::text(kToolTip)),
    };
    return {
        {"General", kEditDialog, rows, EditHelp("Customize properties common to all MXText Edit controls", 4002)},
        {{"enumBS", kBorderStyle},
         {"enumBE", kBorderEffect},
         {"enumDPV", kDataProperty},
         {"enumJU", kJustification},
         {"enumMP", kMousePointer}},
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
        if (GetValue(CMXEditShell::Name(Shared::kHdnDataPropCount)).As<int16_t>() == kValue)
            SendMessage(Item(kDataProperty), CB_DELETESTRING, kValue);
    }
};

}  // namespace

ClassRegistration GeneralPageClass() {
    return {CLSID_GeneralPage, "MXTEXT.MXTextPropPage.1", IDS_GENERAL_PAGE, CreateObject<CMXTextPropPage>};
}
