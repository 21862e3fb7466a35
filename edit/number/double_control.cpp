/*
 * Implements the edit for a real number: its property table, its class description and the steps
 * between value and text. PlainValue writes the value with the effective decimals; FormatRawText
 * stores that as raw data, and FormattedValue builds the displayed text from it. On the way back,
 * ParseRawText reads the raw data and ReadText reads other text after cleaning it, both through
 * atof. Rows feeds Properties, Properties feeds Class, and the constructor passes Class to the
 * base, so both tables exist before the first control is complete.
 */
#include "edit/number/double_control.h"

#include "edit/number/number_text.h"
#include "edit/page_ids.h"
#include "platform/kernel/crt.h"
#include "resources/edit/bitmaps.h"
#include "resources/edit/page_dialogs.h"

// A row joins what belongs to one property: its member number, the field behind it, its built-in
// value, the key it is saved under and its entry on the property page. FmtIntDigits may be 0 here,
// so that a number can consist of decimals alone.
std::vector<PropertyRow<CMXDoubleCtrl>> CMXDoubleCtrl::Rows() {
    using Edit = CMXDoubleCtrl;
    const NumberBuiltIns<double>& builtIn = kDoubleBuiltIns;
    // In the order of its members.
    return RowsOf<Edit>(
        ShowZeroRow<Edit>(kShowZero),
        FmtControlRow<Edit>(FmtControlMember(kFmtControl).ofEnum("enumFCTL"), number_page::kControl),
        ValueRow<Edit>(kValue, row::doubleReal(IDC_VALUE)),
        LimitRow<Edit>(kMaxValue, "MaxValue", &Edit::m_maxValue, builtIn.maxValue, IDS_KEY_MAXVALUE,
                       row::doubleReal(IDC_MAXVALUE)),
        LimitRow<Edit>(kMinValue, "MinValue", &Edit::m_minValue, builtIn.minValue, IDS_KEY_MINVALUE,
                       row::doubleReal(IDC_MINVALUE)),
        DecimalRow<Edit>(kFmtDecimal), ThousandsRow<Edit>(kFmtThousands),
        DigitsRow<Edit>(FmtIntDigitsMember(kFmtIntDigits, 0, IDS_BAD_FMTINTDIGITS), &Edit::m_fmtIntDigits,
                        builtIn.digits.whole, "NumIntDigits", IDS_KEY_FMTINTDIGITS,
                        row::integer(number_page::kIntDigits).within(0, kMostWholeDigits)),
        DigitsRow<Edit>(FmtDecDigitsMember(kFmtDecDigits, kMostDecimals, IDS_BAD_FMTDECDIGITS),
                        &Edit::m_fmtDecDigits, builtIn.digits.decimals, "NumDecDigits", IDS_KEY_FMTDECDIGITS,
                        row::integer(number_page::kDecDigits).within(0, kMostWholeDigits)));
}

// Built at the first call and then shared by all controls of this class, so nothing that belongs
// to a single control may go into it.
const PropertyTable<CMXDoubleCtrl>& CMXDoubleCtrl::Properties() {
    static const PropertyTable<CMXDoubleCtrl> table{Rows()};
    return table;
}

// Shared members take 2 to 20 and 29 to 39, the class's own take 1 and 21 to 28, so that no number
// occurs twice. Programs may call members and receive events by number, and find the control by
// its identifiers, so existing ones must keep their meaning.
const ControlClass& CMXDoubleCtrl::Class() {
    static const ControlClass edit{
        .type =
            {
                .name = "kodbEdit",
                .clsid = "{A5CC20B7-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                .dispatch = {"_DMXDouble", "{A5CC20B8-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                             Members(
                                 {
                                     {2, Shared::kDataSource},        {3, Shared::kFontName},
                                     {4, Shared::kFontBold},          {5, Shared::kFontItalic},
                                     {6, Shared::kFontStrikeThru},    {7, Shared::kModified},
                                     {8, Shared::kSelLength},         {9, Shared::kSelStart},
                                     {10, Shared::kSelText},          {11, Shared::kAutoScroll},
                                     {12, Shared::kBorderEffect},     {13, Shared::kDataProperty},
                                     {14, Shared::kDisplayOnly},      {15, Shared::kEOLTab},
                                     {16, Shared::kErrorBeep},        {17, Shared::kFocusSelect},
                                     {18, Shared::kInsert},           {19, Shared::kJustification},
                                     {20, Shared::kRawData},          {29, Shared::kFontSize},
                                     {30, Shared::kFontUnderline},    {31, Shared::kReadOnly},
                                     {32, Shared::kMousePointer},     {33, Shared::kMouseIcon},
                                     {34, Shared::kHdnHeight},        {35, Shared::kHdnWidth},
                                     {36, Shared::kHdnDataPropCount}, {37, Shared::kToolTip},
                                     {38, Shared::kDataField},        {39, Shared::kDataChanged},
                                 },
                                 Properties().Members())},
                .events =
                    {"_DMXDoubleEvents", "{A5CC20B9-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                     Events(
                         {{1, "Change"}, {2, "EndOfLine"}, {3, "InvalidKey"}, {4, "Invalid"}, {5, "OutOfRange"}})},
            },
        .progId = "MXTEXT.MXDoubleCtrl.1",
        .nameId = IDS_DOUBLE_CONTROL,
        .toolboxBitmap = IDB_DOUBLE,
        .pages = Pages({CLSID_DoublePage}),
        .create = CreateObject<CMXDoubleCtrl>,
    };
    return edit;
}

CMXDoubleCtrl::CMXDoubleCtrl() : CMXNumberEdit(Class(), EngineType::Double, kDoubleBuiltIns) {
    // Called here and not in a base, because virtual calls reach the overrides of this class only
    // once its bases are constructed.
    StartAfresh();
}

std::string CMXDoubleCtrl::PlainValue() const {
    return FixedText(m_value, GetDecDigits(), GetDecimalChar());
}

std::string CMXDoubleCtrl::FormattedValue() const {
    return std::isfinite(m_value) ? WithSignColumn(PlainValue(), GetDecimalChar(), GetThousandsChar()) : "";
}

// The result always holds a number, as atof has no way to report a text that is none.
std::optional<double> CMXDoubleCtrl::ReadText(const std::string& text) const {
    return crt::atof(CleanNumericText(text, GetDecimalChar()));
}

// With three decimals, 1.23456 may show as 1.235. Reading that back differs by less than 0.001, so
// the value keeps its further decimals.
bool CMXDoubleCtrl::IsChange(double number) const {
    return PassesChangeTest(m_value, number, GetDecDigits());
}

void CMXDoubleCtrl::ExchangeValues(PropExchange& exchange) {
    using Edit = CMXDoubleCtrl;
    // An entry is either the number of a table row or a function that does its own exchange. The
    // order is separate from that of the members: format and limits come first, the value last.
    // The array's size is written out, so a new entry needs a higher count, and a removed one a
    // lower count, or an empty entry would remain at the end.
    static constexpr std::array<PropertyTable<Edit>::Stored, 10> kStored{
        &ExchangeDecimal<Edit>,
        &ExchangeThousands<Edit>,
        kFmtControl,
        kFmtDecDigits,
        kFmtIntDigits,
        kShowZero,
        kMaxValue,
        kMinValue,
        &ExchangeUndo<Edit>,
        kValue,
    };
    Properties().Exchange(*this, exchange, kStored);
}

void CMXDoubleCtrl::ResetValues(const CMXSettingsStore& settings) {
    const PropertyTable<CMXDoubleCtrl>& table = Properties();
    table.ReadSaved(*this, settings);
    // The limits are read after ReadSaved, so what is assigned here is what stays. The keys come
    // from the table, which keeps them the same as those in Rows.
    m_maxValue = settings.ReadDouble(table.Find(kMaxValue).savedKey(), kDoubleBuiltIns.maxValue);
    m_minValue = settings.ReadDouble(table.Find(kMinValue).savedKey(), kDoubleBuiltIns.minValue);
}

void CMXDoubleCtrl::ParseRawText() {
    // Infinity and NaN show as an empty field, and passing through it is not to make them zero.
    if (RawData().empty() && !std::isfinite(m_value)) return;
    std::string text = RawData();
    // The raw data has the effective decimal character, while atof is given a point: with a comma
    // in the format, "1,5" is read as "1.5".
    if (const size_t point = text.find(GetDecimalChar()); point != std::string::npos) text[point] = '.';
    UpdateValue(crt::atof(text));
}
