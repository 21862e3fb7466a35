/*
 * Describes the time edit's main property page. Design lists the rows, takes the enumeration lists
 * from the edit's property table and fixes the order for saving and resetting; CMXTimePropPage is
 * built from the result each time a page is created.
 */
#include "edit/pages/common_tables.h"
#include "edit/pages/values_page.h"
#include "edit/text_routines.h"
#include "edit/time/time_control.h"

namespace {

using namespace time_page;

using Time = CMXTimeCtrl;

PageDesign Design() {
    // Built once and kept, because the page description points into it.
    static const Rows rows = Join<PageRow>({
        ColorRows(),
        OwnRows<Time>({Time::kFillChar, Time::kFmtAM, Time::kFmtLeadingZero, Time::kFmtPM, Time::kFmtSeconds,
                       Time::kFmtSeparator}),
        BehaviorRows(kDateAndTimeCarriers),
        OwnRows<Time>({Time::kMaxValue, Time::kMinValue}),
        {
            Shown(Shared::kRawData, row::text(IDC_RAWDATA).atMost(8)),
            Shown(Shared::kText, row::text(IDC_TEXT).atMost(14)),
        },
        OwnRows<Time>({Time::kValue, Time::kFmtHours}),
        FontAndSizeRows(),
        {ToolTipRow()},
    });
    // The order in which "Save As Default" writes the keys and "Reset Default" gives the rows their built-in
    // values.
    constexpr DISPID kSavedOrder[]{
        // Value has a row on the page but is left out here, so it is neither saved as a default
        // nor reset. The other nine of the edit's own rows are all named.
        Time::kMinValue, Time::kMaxValue,     Time::kFmtLeadingZero, Time::kFmtSeconds, Time::kFmtHours,
        Time::kFillChar, Time::kFmtSeparator, Time::kFmtAM,          Time::kFmtPM,
    };
    const PropertyTable<Time>& table = Time::Properties();
    return {{"MXTime specific", kDialog, rows, EditHelp("Customize MX Times's properties", 4007)},
            table.EnumLists(),
            EditDefaults(EngineType::Time, rows, table.SavedKeys(kSavedOrder), table.PageBuiltIns(kSavedOrder))};
}

struct CMXTimePropPage : CMXPropPage {
    CMXTimePropPage() : CMXPropPage(Design()) {}
};

}  // namespace

ClassRegistration TimePageClass() {
    return {CLSID_TimePage, "MXTEXT.MXTimePropPage.1", IDS_TIME_PAGE, CreateObject<CMXTimePropPage>};
}
