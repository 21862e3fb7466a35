#include "edit/pages/common_tables.h"

namespace {

using namespace general_page;

constexpr PageRow kRows[]{
    row::index("BorderEffect", kBorderEffect),
    row::index("BorderStyle", kBorderStyle),
    row::index("DataProperty", kDataProperty),
    row::check("EOLTab", kEOLTab),
    row::check("ErrorBeep", kErrorBeep),
    row::check("FocusSelect", kFocusSelect),
    row::check("Insert", kInsert),
    row::index("Justification", kJustification),
    row::text("RawData", IDC_RAWDATA),
    row::check("ReadOnly", kReadOnly),
    row::check("Enabled", kEnabled),
    row::index("MousePointer", kMousePointer),
    row::text("Text", IDC_TEXT),
    row::integer("HdnDataPropCount", 276),
    row::text("ToolTip", kToolTip),
};

PageDesign Design() {
    return {
        {"General", kEditDialog, kRows, EditHelp("Customize properties common to all MXText Edit controls", 4002)},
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
        if (GetValue("HdnDataPropCount").As<int16_t>() == kValue)
            SendMessage(Item(kDataProperty), CB_DELETESTRING, kValue);
    }
};

}  // namespace

ClassRegistration GeneralPageClass() {
    return {CLSID_GeneralPage, "MXTEXT.MXTextPropPage.1", IDS_GENERAL_PAGE, CreateObject<CMXTextPropPage>};
}
