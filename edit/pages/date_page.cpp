#include "edit/date/date_control.h"
#include "edit/pages/common_tables.h"
#include "edit/text_routines.h"

namespace {

using namespace date_page;

PageDesign Design() {
    static const Rows rows = Join<PageRow>({
        ColorRows(),
        {
            row::text("FillChar", kFillChar).atMost(1),
            row::index("FmtControl", kControl),
            row::index("FmtDay", kDay),
            row::index("FmtMonth", kMonth),
            row::text("FmtSeparator", kSeparator).atMost(1),
            row::index("FmtYear", kYear),
        },
        BehaviorRows(kDateAndTimeCarriers),
        {Shown(Shared::kRawData, row::text(IDC_RAWDATA).atMost(8)), Shown(Shared::kText, row::text(IDC_TEXT))},
        FontAndSizeRows(),
        {
            row::index("DateType", kDateType),
            row::longInteger("MaxValue", IDC_MAXVALUE),
            row::longInteger("MinValue", IDC_MINVALUE),
            row::longInteger("Value", IDC_VALUE),
            ToolTipRow(),
        },
    });
    const SavedKeys keys{
        {IDS_KEY_MINVALUE, "MinValue"},         {IDS_KEY_MAXVALUE, "MaxValue"},     {IDS_KEY_FILLCHAR, "FillChar"},
        {IDS_KEY_FMTSEPARATOR, "FmtSeparator"}, {IDS_KEY_FMTCONTROL, "FmtControl"}, {IDS_KEY_FMTDAY, "FmtDay"},
        {IDS_KEY_FMTMONTH, "FmtMonth"},         {IDS_KEY_FMTYEAR, "FmtYear"},       {IDS_KEY_DATETYPE, "DateType"},
    };
    const DateBuiltIns& builtIn = kDateBuiltIns;
    const DateType& type = DateTypeOf(builtIn.dateType);
    const BuiltInValues values{
        {"MinValue", DateToSerial(type, builtIn.minValue)},
        {"MaxValue", DateToSerial(type, builtIn.maxValue)},
        {"FillChar", TextOf(kEditBuiltIns.fillChar)},
        {"FmtSeparator", TextOf(builtIn.fmtSeparator)},
        {"FmtControl", builtIn.fmtControl},
        {"FmtDay", builtIn.fmtDay},
        {"FmtMonth", builtIn.fmtMonth},
        {"FmtYear", builtIn.fmtYear},
        {"DateType", builtIn.dateType},
    };
    return {{"MXDate specific", kDialog, rows, EditHelp("Customize MX Date's properties", 4004)},
            {{"enumFCDate", kControl},
             {"enumFmtDay", kDay},
             {"enumFmtMonth", kMonth},
             {"enumFmtYear", kYear},
             {"enumDT", kDateType}},
            EditDefaults(EngineType::Date, keys, values)};
}

class CMXDatePropPage : public CMXPropPage {
public:
    CMXDatePropPage() : CMXPropPage(Design()) {}

private:
    /// The limits are saved as serials of the DateType beside them, which may just have changed.
    void OnSavingDefaults() override {
        Reload("MinValue");
        Reload("MaxValue");
    }
};

}  // namespace

ClassRegistration DatePageClass() {
    return {CLSID_DatePage, "MXTEXT.MXDatePropPage.1", IDS_DATE_PAGE, CreateObject<CMXDatePropPage>};
}
