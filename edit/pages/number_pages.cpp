/*
 * Builds the property pages of the long, double and currency edits from tables of rows. Each
 * design function joins shared rows with the edit's own, adds the help and the enumeration lists,
 * and lets NumberDefaults work out what "Save As Default" stores. The page structs hand the
 * finished design to CMXPropPage, and the three functions at the end register them.
 */
#include "edit/number/currency_control.h"
#include "edit/number/double_control.h"
#include "edit/number/long_control.h"
#include "edit/pages/common_tables.h"
#include "edit/text_routines.h"

namespace {

using namespace number_page;

// BehaviorRows takes these ids by position, so their order matters. Only the second and the last
// two differ from kFractionCarriers.
constexpr CarrierIds kLongCarriers{248, 244, 245, 246, 247, 242, 243};
// Used by both the double and the currency page.
constexpr CarrierIds kFractionCarriers{248, 243, 245, 246, 247, 241, 242};

// The tail of all three pages; a row added here appears on each of them.
Rows ClosingRows() {
    return Join({FontAndSizeRows(), {Shown(Shared::kAutoScroll, row::check(IDC_AUTOSCROLL)), ToolTipRow()}});
}

/// The keys in the order in which "Save As Default" writes them: those of the three edits, then the decimals' and
/// the currency's.
template <class C>
PageDefaults NumberDefaults(EngineType type, const Rows& shown) {
    // Every edit passed as C must define these six ids.
    std::vector<DISPID> order{C::kMinValue, C::kMaxValue,     C::kFmtControl,
                              C::kShowZero, C::kFmtIntDigits, C::kFmtThousands};
    // An id that C lacks is skipped at compile time, so renaming one in a control drops its key
    // without an error. CMXCurrencyCtrl has all three optional ids and so saves 6 + 2 + 1 = 9
    // keys.
    if constexpr (requires { C::kFmtDecimal; }) order.insert(order.end(), {C::kFmtDecDigits, C::kFmtDecimal});
    if constexpr (requires { C::kFmtCurrency; }) order.push_back(C::kFmtCurrency);
    const PropertyTable<C>& table = C::Properties();
    return EditDefaults(type, shown, table.SavedKeys(order), table.PageBuiltIns());
}

// The rows are static because the page description only views them and must not outlive them.
PageDesign LongDesign() {
    using Edit = CMXLongCtrl;
    // The rows stand in the order in which the page writes them, which is why shared rows sit
    // between the edit's own. The limits come from the longest value: std::size counts the
    // terminating zero, so "-2147483648" gives 12 - 1 = 11 characters, and the grouped form 14.
    static const Rows rows = Join<PageRow>({
        OwnRows<Edit>({Edit::kFmtThousands, Edit::kFmtControl, Edit::kMaxValue, Edit::kMinValue}),
        {Shown(Shared::kRawData, row::text(IDC_RAWDATA).atMost(std::size("-2147483648") - 1))},
        OwnRows<Edit>({Edit::kShowZero}),
        {Shown(Shared::kText, row::text(IDC_TEXT).atMost(std::size("-2,147,483,648") - 1))},
        OwnRows<Edit>({Edit::kValue, Edit::kFmtIntDigits}),
        ColorRows(),
        BehaviorRows(kLongCarriers),
        ClosingRows(),
    });
    return {{"MXLong specific", kLongDialog, rows, EditHelp("Customize MX Long's properties", 4006)},
            Edit::Properties().EnumLists(),
            NumberDefaults<Edit>(EngineType::Long, rows)};
}

PageDesign DoubleDesign() {
    using Edit = CMXDoubleCtrl;
    // Text and RawData come first here and have no length limit, unlike on the other two pages.
    static const Rows rows = Join<PageRow>({
        {Shown(Shared::kText, row::text(IDC_TEXT)), Shown(Shared::kRawData, row::text(IDC_RAWDATA))},
        OwnRows<Edit>({Edit::kValue, Edit::kMinValue, Edit::kMaxValue, Edit::kFmtControl, Edit::kFmtDecimal,
                       Edit::kFmtThousands, Edit::kFmtIntDigits, Edit::kFmtDecDigits, Edit::kShowZero}),
        ColorRows(),
        BehaviorRows(kFractionCarriers),
        ClosingRows(),
    });
    return {{"MXDouble specific", kDoubleDialog, rows, EditHelp("Customize MX Double's properties", 4003)},
            Edit::Properties().EnumLists(),
            NumberDefaults<Edit>(EngineType::Double, rows)};
}

// Kept apart from CurrencyDesign because the joined rows are still changed before they become
// constant.
Rows CurrencyRows() {
    using Edit = CMXCurrencyCtrl;
    // A sign, 15 digits, the point and 4 decimals: 21 characters.
    constexpr size_t kLongestAmount = std::size("-922337203685477.5807") - 1;
    // With grouping, the symbol, and the brackets and blanks of any layout.
    constexpr size_t kLongestText = 35;
    // The joined rows must contain both kFontStrikeThru and kFontUnderline, as the swap below
    // dereferences whatever find returns.
    Rows rows = Join<PageRow>({
        OwnRows<Edit>({Edit::kValue, Edit::kMinValue, Edit::kMaxValue}),
        ColorRows(),
        OwnRows<Edit>(
            {Edit::kFmtControl, Edit::kFmtDecDigits, Edit::kFmtDecimal, Edit::kFmtIntDigits, Edit::kFmtThousands}),
        BehaviorRows(kFractionCarriers),
        {Shown(Shared::kRawData, row::text(IDC_RAWDATA).atMost(kLongestAmount))},
        OwnRows<Edit>({Edit::kShowZero}),
        {Shown(Shared::kText, row::text(IDC_TEXT).atMost(kLongestText))},
        OwnRows<Edit>({Edit::kFmtCurrency}),
        ClosingRows(),
    });
    // This page alone writes these two the other way round.
    std::iter_swap(std::ranges::find(rows, common_name::kFontStrikeThru, &PageRow::property),
                   std::ranges::find(rows, common_name::kFontUnderline, &PageRow::property));
    return rows;
}

PageDesign CurrencyDesign() {
    // CurrencyRows runs once, for the first page; later pages share its result.
    static const Rows rows = CurrencyRows();
    return {{"MXCurrency specific", kCurrencyDialog, rows, EditHelp("Customize MX Currency's properties", 4001)},
            CMXCurrencyCtrl::Properties().EnumLists(),
            NumberDefaults<CMXCurrencyCtrl>(EngineType::Currency, rows)};
}

struct CMXLongPropPage : CMXPropPage {
    CMXLongPropPage() : CMXPropPage(LongDesign()) {}
};

struct CMXDoublePropPage : CMXPropPage {
    CMXDoublePropPage() : CMXPropPage(DoubleDesign()) {}
};

struct CMXCurrencyPropPage : CMXPropPage {
    CMXCurrencyPropPage() : CMXPropPage(CurrencyDesign()) {}
};

}  // namespace

// Programs find the class by its CLSID and its program id, so neither may change once registered.
ClassRegistration LongPageClass() {
    return {CLSID_LongPage, "MXTEXT.MXLongPropPage.1", IDS_LONG_PAGE, CreateObject<CMXLongPropPage>};
}

ClassRegistration DoublePageClass() {
    return {CLSID_DoublePage, "MXTEXT.MXDoublePropPage.1", IDS_DOUBLE_PAGE, CreateObject<CMXDoublePropPage>};
}

ClassRegistration CurrencyPageClass() {
    return {CLSID_CurrencyPage, "MXTEXT.MXCurrencyPropPage.1", IDS_CURRENCY_PAGE,
            CreateObject<CMXCurrencyPropPage>};
}
