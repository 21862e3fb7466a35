#include "edit/pages/common_tables.h"
#include "edit/pages/values_page.h"
#include "edit/text_routines.h"
#include "edit/time/time_control.h"

namespace {

using namespace time_page;

constexpr int kLongestDesignator = 6;

PageDesign Design() {
    static const Rows rows = Join<PageRow>({
        ColorRows(),
        {
            row::text("FillChar", kFillChar).atMost(1),
            row::text("FmtAM", kAM).atMost(kLongestDesignator),
            row::index("FmtLeadingZero", kLeadingZero),
            row::text("FmtPM", kPM).atMost(kLongestDesignator),
            row::index("FmtSeconds", kSeconds),
            row::text("FmtSeparator", kSeparator).atMost(1),
        },
        BehaviorRows(kDateAndTimeCarriers),
        {
            TimeRow("MaxValue", IDC_MAXVALUE),
            TimeRow("MinValue", IDC_MINVALUE),
            Shown(Shared::kRawData, row::text(IDC_RAWDATA).atMost(8)),
            Shown(Shared::kText, row::text(IDC_TEXT).atMost(14)),
            TimeRow("Value", IDC_VALUE),
            row::index("FmtHours", kHours),
        },
        FontAndSizeRows(),
        {ToolTipRow()},
    });
    const SavedKeys keys{
        {IDS_KEY_MINVALUE, "MinValue"},
        {IDS_KEY_MAXVALUE, "MaxValue"},
        {IDS_KEY_FMTLEADINGZERO, "FmtLeadingZero"},
        {IDS_KEY_FMTSECONDS, "FmtSeconds"},
        {IDS_KEY_FMTHOURS, "FmtHours"},
        {IDS_KEY_FILLCHAR, "FillChar"},
        {IDS_KEY_FMTSEPARATOR, "FmtSeparator"},
        {IDS_KEY_FMTAM, "FmtAM"},
        {IDS_KEY_FMTPM, "FmtPM"},
    };
    const TimeBuiltIns& builtIn = kTimeBuiltIns;
    const BuiltInValues values{
        {"MinValue", builtIn.minValue},
        {"MaxValue", builtIn.maxValue},
        {"FmtLeadingZero", builtIn.fmtLeadingZero},
        {"FmtSeconds", builtIn.fmtSeconds},
        {"FmtHours", builtIn.fmtHours},
        {"FillChar", TextOf(kEditBuiltIns.fillChar)},
        {"FmtSeparator", TextOf(builtIn.fmtSeparator)},
        {"FmtAM", builtIn.fmtAM},
        {"FmtPM", builtIn.fmtPM},
    };
    return {{"MXTime specific", kDialog, rows, EditHelp("Customize MX Times's properties", 4007)},
            {{"enumFmtLeadingZero", kLeadingZero}, {"enumFmtHours", kHours}, {"enumFmtSeconds", kSeconds}},
            EditDefaults(EngineType::Time, keys, values)};
}

struct CMXTimePropPage : CMXPropPage {
    CMXTimePropPage() : CMXPropPage(Design()) {}
};

}  // namespace

ClassRegistration TimePageClass() {
    return {CLSID_TimePage, "MXTEXT.MXTimePropPage.1", IDS_TIME_PAGE, CreateObject<CMXTimePropPage>};
}
