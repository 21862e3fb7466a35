#include "edit/number/currency_control.h"
#include "edit/number/double_control.h"
#include "edit/number/long_control.h"
#include "edit/pages/common_tables.h"
#include "edit/text_routines.h"

namespace {

using namespace number_page;

constexpr CarrierIds kLongCarriers{248, 244, 245, 246, 247, 242, 243};
constexpr CarrierIds kFractionCarriers{248, 243, 245, 246, 247, 241, 242};

constexpr int kWholeDigits = 15;

constexpr PageRow kThousandsRow = row::text("FmtThousands", kThousands).atMost(1);
constexpr PageRow kDecimalRow = row::text("FmtDecimal", kDecimal).atMost(1);
constexpr PageRow kWholeDigitsRow = row::integer("FmtIntDigits", kIntDigits).within(0, kWholeDigits);
constexpr PageRow kShowZeroRow = row::check("ShowZero", kShowZero);

Rows ClosingRows() {
    return Join({FontAndSizeRows(), {Shown(Shared::kAutoScroll, row::check(IDC_AUTOSCROLL)), ToolTipRow()}});
}

PageDefaults NumberDefaults(EngineType type, const BuiltInValues& ownValues) {
    SavedKeys keys{
        {IDS_KEY_MINVALUE, "MinValue"},         {IDS_KEY_MAXVALUE, "MaxValue"},
        {IDS_KEY_FMTCONTROL, "FmtControl"},     {IDS_KEY_SHOWZERO, "ShowZero"},
        {IDS_KEY_FMTINTDIGITS, "FmtIntDigits"}, {IDS_KEY_FMTTHOUSANDS, "FmtThousands"},
    };
    if (type != EngineType::Long)
        keys.insert(keys.end(), {{IDS_KEY_FMTDECDIGITS, "FmtDecDigits"}, {IDS_KEY_FMTDECIMAL, "FmtDecimal"}});
    if (type == EngineType::Currency) keys.push_back({IDS_KEY_FMTCURRENCY, "FmtCurrency"});
    const NumberFormatBuiltIns& builtIn = kNumberFormatBuiltIns;
    const BuiltInValues values{{"FmtControl", builtIn.fmtControl},
                               {"ShowZero", builtIn.showZero},
                               {"FmtThousands", TextOf(builtIn.fmtThousands)}};
    return EditDefaults(type, keys, Join({values, ownValues}));
}

PageDesign LongDesign() {
    static const Rows rows = Join<PageRow>({
        {
            kThousandsRow,
            row::index("FmtControl", kLongControl),
            row::longInteger("MaxValue", IDC_MAXVALUE),
            row::longInteger("MinValue", IDC_MINVALUE),
            Shown(Shared::kRawData, row::text(IDC_RAWDATA).atMost(std::size("-2147483648") - 1)),
            kShowZeroRow,
            Shown(Shared::kText, row::text(IDC_TEXT).atMost(std::size("-2,147,483,648") - 1)),
            row::longInteger("Value", IDC_VALUE),
            row::integer("FmtIntDigits", kIntDigits).within(1, CMXLongCtrl::kMostDigits),
        },
        ColorRows(),
        BehaviorRows(kLongCarriers),
        ClosingRows(),
    });
    const BuiltInValues values{{"MinValue", kLongBuiltIns.minValue},
                               {"MaxValue", kLongBuiltIns.maxValue},
                               {"FmtIntDigits", kLongBuiltIns.digits.whole}};
    return {{"MXLong specific", kLongDialog, rows, EditHelp("Customize MX Long's properties", 4006)},
            {{"enumFCTL", kLongControl}},
            NumberDefaults(EngineType::Long, values)};
}

PageDesign DoubleDesign() {
    static const Rows rows = Join<PageRow>({
        {
            Shown(Shared::kText, row::text(IDC_TEXT)),
            Shown(Shared::kRawData, row::text(IDC_RAWDATA)),
            row::doubleReal("Value", IDC_VALUE),
            row::doubleReal("MinValue", IDC_MINVALUE),
            row::doubleReal("MaxValue", IDC_MAXVALUE),
            row::index("FmtControl", kControl),
            kDecimalRow,
            kThousandsRow,
            kWholeDigitsRow,
            row::integer("FmtDecDigits", kDecDigits).within(0, kWholeDigits),
            kShowZeroRow,
        },
        ColorRows(),
        BehaviorRows(kFractionCarriers),
        ClosingRows(),
    });
    const BuiltInValues values{
        {"MinValue", kDoubleBuiltIns.minValue},
        {"MaxValue", kDoubleBuiltIns.maxValue},
        {"FmtIntDigits", kDoubleBuiltIns.digits.whole},
        {"FmtDecDigits", kDoubleBuiltIns.digits.decimals},
        {"FmtDecimal", TextOf(kNumberFormatBuiltIns.fmtDecimal)},
    };
    return {{"MXDouble specific", kDoubleDialog, rows, EditHelp("Customize MX Double's properties", 4003)},
            {{"enumFCTL", kControl}},
            NumberDefaults(EngineType::Double, values)};
}

/// Amounts travel as text, so that no digit is lost.
Rows CurrencyRows() {
    constexpr size_t kLongestAmount = std::size("-922337203685477.5807") - 1;
    // With grouping, the symbol, and the brackets and blanks of any layout.
    constexpr size_t kLongestText = 35;
    Rows rows = Join<PageRow>({
        {
            row::text("Value", IDC_VALUE).atMost(kLongestAmount),
            row::text("MinValue", IDC_MINVALUE).atMost(kLongestAmount),
            row::text("MaxValue", IDC_MAXVALUE).atMost(kLongestAmount),
        },
        ColorRows(),
        {
            row::index("FmtControl", kControl),
            row::integer("FmtDecDigits", kDecDigits).within(0, CMXCurrencyCtrl::kHeldDecimals),
            kDecimalRow,
            kWholeDigitsRow,
            kThousandsRow,
        },
        BehaviorRows(kFractionCarriers),
        {
            Shown(Shared::kRawData, row::text(IDC_RAWDATA).atMost(kLongestAmount)),
            kShowZeroRow,
            Shown(Shared::kText, row::text(IDC_TEXT).atMost(kLongestText)),
            row::text("FmtCurrency", kCurrency).atMost(CMXCurrencyCtrl::kLongestSymbol),
        },
        ClosingRows(),
    });
    // This page alone writes these two the other way round.
    std::iter_swap(std::ranges::find(rows, "FontStrikethru", &PageRow::property),
                   std::ranges::find(rows, "FontUnderline", &PageRow::property));
    return rows;
}

PageDesign CurrencyDesign() {
    static const Rows rows = CurrencyRows();
    const BuiltInValues values{
        {"MinValue", kCurrencyBuiltIns.minValue},
        {"MaxValue", kCurrencyBuiltIns.maxValue},
        {"FmtIntDigits", kCurrencyBuiltIns.digits.whole},
        {"FmtDecDigits", kCurrencyBuiltIns.digits.decimals},
        {"FmtDecimal", TextOf(kNumberFormatBuiltIns.fmtDecimal)},
        {"FmtCurrency", kCurrencyBuiltIns.fmtCurrency},
    };
    return {{"MXCurrency specific", kCurrencyDialog, rows, EditHelp("Customize MX Currency's properties", 4001)},
            {{"enumFCTL_CUR", kControl}},
            NumberDefaults(EngineType::Currency, values)};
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
