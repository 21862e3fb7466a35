// The currency edit's members, and how they are stored.

#include "edit/number/currency_control.h"
#include "edit/number/currency_text.h"
#include "edit/page_ids.h"
#include "resources/edit/bitmaps.h"
#include "resources/edit/page_dialogs.h"

namespace {

// Its part of an older block.
constexpr uint16_t kOlderLayoutBits = 0x000F;
// The symbol starts at byte 42 and runs up to a NUL. A block of 42 bytes or fewer has none, and
// the control keeps the symbol it has.
constexpr size_t kOlderSymbol = 0x2A;

/// The page saves a limit as it shows it, in the user's format. One with a point reads the same everywhere.
CY ReadLimit(const CMXSettingsStore& settings, int key, CY usual) {
    const std::string text = settings.ReadCString(key);
    if (text.empty()) return usual;
    // The form with a point is tried first because a user's format may take the point for
    // grouping, and "1.5" could then come out as 15. Text that neither way can read gives the
    // usual limit.
    if (const std::optional<CY> amount = CurrencyFromString(text)) return *amount;
    return Variant{text}.TryAs<CY>().value_or(usual);
}

}  // namespace

// Makes the member for either limit, told apart by the pointer to its field. Writing the amount
// that is already there does not reach Accepted. The action keeps only a view of the name, so the
// name must outlive the table, as a literal does.
Member CMXCurrencyCtrl::AmountLimitMember(DISPID id, std::string_view name, CY CMXCurrencyCtrl::*limit) {
    return property(id, name, limit, [=](CMXCurrencyCtrl& edit, CY amount) {
        if (std::exchange(edit.*limit, amount) != amount) edit.Accepted(name);
    });
}

std::vector<PropertyRow<CMXCurrencyCtrl>> CMXCurrencyCtrl::Rows() {
    using Edit = CMXCurrencyCtrl;
    using Row = PropertyRow<Edit>;
    const CurrencyBuiltIns& builtIn = kCurrencyBuiltIns;
    // Amounts travel as text, so that no digit is lost.
    constexpr size_t kLongestAmount = std::size("-922337203685477.5807") - 1;
    // The longest amount takes 21 characters: a minus, 15 whole digits, a point and 4 decimals.
    const auto amount = [=](int item) { return row::text(item).atMost(kLongestAmount); };
    // Amounts are stored by hand, and a stored form without a limit keeps the one that the control has.
    const auto limit = [&](Id id, std::string_view name, CY Edit::*field, CY usual, int key) {
        // This row is given no place or default of its own, unlike that of FmtCurrency, so the
        // page's reset value is passed separately. An id other than kMinValue gets the field of
        // the maximum.
        return Row{AmountLimitMember(id, name, field)}
            .savedAs(key)
            .readByHand()
            .resetOnPageTo(Variant{usual})
            .onPage(amount(id == kMinValue ? IDC_MINVALUE : IDC_MAXVALUE));
    };
    // In the order of its members.
    return RowsOf<Edit>(
        ShowZeroRow<Edit>(kShowZero),
        FmtControlRow<Edit>(
            FmtControlMember(kFmtControl, kLastCurrencyLayout, IDS_BAD_CURRENCY_FMTCONTROL).ofEnum("enumFCTL_CUR"),
            number_page::kControl),
        // Stored with its length cut, and read in the reset by hand.
        Row{property(kFmtCurrency, "FmtCurrency", &Edit::m_fmtCurrency, &Edit::SetFmtCurrency),
            PlaceOf<Edit, std::string>(&Edit::m_fmtCurrency), std::string{builtIn.fmtCurrency}}
            .storedByHand()
            .savedAs(IDS_KEY_FMTCURRENCY)
            .readByHand()
            .onPage(row::text(number_page::kCurrency).atMost(kLongestSymbol)),
        DigitsRow<Edit>(FmtDecDigitsMember(kFmtDecDigits, kHeldDecimals, IDS_BAD_CURRENCY_FMTDECDIGITS),
                        &Edit::m_fmtDecDigits, builtIn.digits.decimals, "NumDecDigits", IDS_KEY_FMTDECDIGITS,
                        row::integer(number_page::kDecDigits).within(0, kHeldDecimals)),
        DecimalRow<Edit>(kFmtDecimal),
        DigitsRow<Edit>(FmtIntDigitsMember(kFmtIntDigits, 0, IDS_BAD_FMTINTDIGITS), &Edit::m_fmtIntDigits,
                        builtIn.digits.whole, "NumIntDigits", IDS_KEY_FMTINTDIGITS,
                        row::integer(number_page::kIntDigits).within(0, kMostWholeDigits)),
        ThousandsRow<Edit>(kFmtThousands), Row{ValueMember(kValue)}.onPage(amount(IDC_VALUE)),
        limit(kMinValue, "MinValue", &Edit::m_minValue, builtIn.minValue, IDS_KEY_MINVALUE),
        limit(kMaxValue, "MaxValue", &Edit::m_maxValue, builtIn.maxValue, IDS_KEY_MAXVALUE));
}

// The table is built at the first call and lives on, so references to it and its rows can be kept.
// Class() takes its own members from here.
const PropertyTable<CMXCurrencyCtrl>& CMXCurrencyCtrl::Properties() {
    static const PropertyTable<CMXCurrencyCtrl> table{Rows()};
    return table;
}

// The shared members listed here and the control's own Id values together fill 1 to 40 with no gap
// or repeat. Programs bound early to the type library carry these numbers, so a new member needs a
// number of its own and the old ones must stay.
const ControlClass& CMXCurrencyCtrl::Class() {
    static const ControlClass edit{
        .type =
            {
                .name = "kocrEdit",
                .clsid = "{A5CC20BC-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                .dispatch = {"_DMXCurrency", "{A5CC20BD-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                             Members(
                                 {
                                     {2, Shared::kDataSource},        {3, Shared::kFontName},
                                     {4, Shared::kFontBold},          {5, Shared::kFontItalic},
                                     {6, Shared::kFontStrikeThru},    {7, Shared::kFontUnderline},
                                     {8, Shared::kModified},          {9, Shared::kSelLength},
                                     {10, Shared::kSelStart},         {11, Shared::kSelText},
                                     {12, Shared::kAutoScroll},       {13, Shared::kBorderEffect},
                                     {14, Shared::kDataProperty},     {15, Shared::kDisplayOnly},
                                     {16, Shared::kEOLTab},           {17, Shared::kErrorBeep},
                                     {18, Shared::kFocusSelect},      {19, Shared::kInsert},
                                     {20, Shared::kRawData},          {22, Shared::kFontSize},
                                     {28, Shared::kJustification},    {32, Shared::kReadOnly},
                                     {33, Shared::kMousePointer},     {34, Shared::kMouseIcon},
                                     {35, Shared::kHdnWidth},         {36, Shared::kHdnHeight},
                                     {37, Shared::kHdnDataPropCount}, {38, Shared::kToolTip},
                                     {39, Shared::kDataField},        {40, Shared::kDataChanged},
                                 },
                                 Properties().Members())},
                .events =
                    {"_DMXCurrencyEvents", "{A5CC20BE-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                     Events(
                         {{1, "Change"}, {2, "EndOfLine"}, {3, "InvalidKey"}, {4, "Invalid"}, {5, "OutOfRange"}})},
            },
        .progId = "MXTEXT.MXCurrencyCtrl.1",
        .nameId = IDS_CURRENCY_CONTROL,
        .toolboxBitmap = IDB_CURRENCY,
        .pages = Pages({CLSID_CurrencyPage}),
        .create = CreateObject<CMXCurrencyCtrl>,
    };
    return edit;
}

CMXCurrencyCtrl::CMXCurrencyCtrl() : CMXNumberEdit(Class(), EngineType::Currency, kCurrencyBuiltIns) {
    // Called from this body because virtual calls now reach this class's overrides and
    // m_fmtCurrency exists. Neither would hold in the base's constructor.
    StartAfresh();
}

// The checks stand before the assignment, so a refused symbol does not replace the old one.
void CMXCurrencyCtrl::SetFmtCurrency(const std::string& symbol) {
    RequireNonNumeric(symbol, IDS_FMTCURRENCY_IS_MINUS, IDS_FMTCURRENCY_IS_DIGIT);
    // Only the start of the symbol counts: with "." as the decimal character, ".kr" is refused and
    // "kr." passes this check.
    Require(!symbol.starts_with(m_fmtDecimal), IDS_FMTCURRENCY_IS_DECIMAL);
    // A symbol of seven characters is refused here, while one that is loaded is cut to its first
    // six by StoreSymbol.
    Require(symbol.size() <= kLongestSymbol, IDS_FMTCURRENCY_IS_TOO_LONG);
    m_fmtCurrency = symbol;
    InvalidateControl();
    Accepted(Properties().Find(kFmtCurrency).name());
}

void CMXCurrencyCtrl::ExchangeValues(PropExchange& exchange) {
    using Edit = CMXCurrencyCtrl;
    // The size must be raised with each added entry. The plus turns a lambda without captures into
    // a plain function pointer, like the two templates above.
    static constexpr std::array<PropertyTable<Edit>::Stored, 8> kStored{
        &ExchangeDecimal<Edit>,
        &ExchangeThousands<Edit>,
        kFmtControl,
        kFmtDecDigits,
        kFmtIntDigits,
        kShowZero,
        +[](Edit& edit, PropExchange& form) {
            Properties().Find(kFmtCurrency).Exchange(edit, form);
            // A loaded symbol can be too long, so it is cut at once; when saving, the cut changes
            // nothing. StoreSymbol gets a view of the very string it replaces, which works because
            // it builds the new one before assigning.
            edit.StoreSymbol(edit.m_fmtCurrency);
        },
        +[](Edit& edit, PropExchange& form) {
            // Both limits are exchanged before the value, so ExchangeValue runs with the loaded
            // ones in place.
            form.Exchange(Properties().Find(kMaxValue).name(), edit.m_maxValue);
            form.Exchange(Properties().Find(kMinValue).name(), edit.m_minValue);
            ExchangeUndo(edit, form);
            edit.ExchangeValue(form);
        },
    };
    Properties().Exchange(*this, exchange, kStored);
}

void CMXCurrencyCtrl::ConvertVBXBlock(ByteView block) {
    CMXNumberEdit::ConvertVBXBlock(block);
    // The low four bits count on from kOwnFormat: flags of 0x0013 give kOwnFormat + 3. The base
    // conversion has to run first, since a control left on the WIN.INI format keeps it whatever
    // these bits say.
    if (const auto flags = ReadAt<uint16_t>(block, kOlderFlags); flags && m_fmtControl != kWinIniFormat)
        m_fmtControl = static_cast<int16_t>(kOwnFormat + (*flags & kOlderLayoutBits));
    if (block.size() > kOlderSymbol) StoreSymbol(UpToNul(AsText(Slice(block, kOlderSymbol))));
}

// Fills the properties from the settings in two steps: the table reads its ordinary rows, then the
// symbol and limits, marked as read by hand, follow here.
void CMXCurrencyCtrl::ResetValues(const CMXSettingsStore& settings) {
    const PropertyTable<CMXCurrencyCtrl>& table = Properties();
    const auto key = [&](Id id) { return table.Find(id).savedKey(); };
    table.ReadSaved(*this, settings);
    // Going through StoreSymbol keeps a symbol from the settings within six characters too.
    StoreSymbol(settings.ReadCString(key(kFmtCurrency), kCurrencyBuiltIns.fmtCurrency));
    // Each limit falls back by itself, so an unreadable maximum leaves a stored minimum in force.
    m_maxValue = ReadLimit(settings, key(kMaxValue), kCurrencyBuiltIns.maxValue);
    m_minValue = ReadLimit(settings, key(kMinValue), kCurrencyBuiltIns.minValue);
}
