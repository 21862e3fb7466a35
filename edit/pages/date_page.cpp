#include "edit/date/date_control.h"
#include "edit/pages/common_tables.h"
#include "edit/text_routines.h"

namespace {

using namespace date_page;

using DateEdit = CMXDateCtrl;

PageDesign Design() {
    static const Rows rows = Join<PageRow>({
        ColorRows(),
        OwnRows<DateEdit>({DateEdit::kFillChar, DateEdit::kFmtControl, DateEdit::kFmtDay, DateEdit::kFmtMonth,
                           DateEdit::kFmtSeparator, DateEdit::kFmtYear}),
        BehaviorRows(kDateAndTimeCarriers),
        {Shown(Shared::kRawData, row::text(IDC_RAWDATA).atMost(8)), Shown(Shared::kText, row::text(IDC_TEXT))},
        FontAndSizeRows(),
        OwnRows<DateEdit>({DateEdit::kDateType, DateEdit::kMaxValue, DateEdit::kMinValue, DateEdit::kValue}),
        {ToolTipRow()},
    });
    // The order in which "Save As Default" writes the keys and "Reset Default" gives the rows their built-in
    // values.
    constexpr DISPID kSavedOrder[]{
        DateEdit::kMinValue,     DateEdit::kMaxValue,   DateEdit::kFillChar,
        DateEdit::kFmtSeparator, DateEdit::kFmtControl, DateEdit::kFmtDay,
        DateEdit::kFmtMonth,     DateEdit::kFmtYear,    DateEdit::kDateType,
    };
    const PropertyTable<DateEdit>& table = DateEdit::Properties();
    return {{"MXDate specific", kDialog, rows, EditHelp("Customize MX Date's properties", 4004)},
            table.EnumLists(),
            EditDefaults(EngineType::Date, rows, table.SavedKeys(kSavedOrder), table.PageBuiltIns(kSavedOrder))};
}

class CMXDatePropPage : public CMXPropPage {
public:
    CMXDatePropPage() : CMXPropPage(Design()) {}

private:
    /// The limits are saved as serials of the DateType beside them, which may just have changed.
    void OnSavingDefaults() override {
        Reload(DateEdit::Properties().Find(DateEdit::kMinValue).name());
        Reload(DateEdit::Properties().Find(DateEdit::kMaxValue).name());
    }
};

}  // namespace

ClassRegistration DatePageClass() {
    return {CLSID_DatePage, "MXTEXT.MXDatePropPage.1", IDS_DATE_PAGE, CreateObject<CMXDatePropPage>};
}
