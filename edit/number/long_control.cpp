/*
 * Implements the edit for a whole number of 32 bits: its property table, its class description and
 * the steps between value and text. ReadLong does the reading throughout and returns a value
 * together with an overflow flag. ParseRawText passes on the value alone, so IsInRange reads the
 * raw data once more for the flag. BuildTemplate changes the number of places with the sign, which
 * makes the layout of the field depend on its present text and on the character being typed.
 */
#include "edit/number/long_control.h"

#include "edit/number/number_text.h"
#include "edit/page_ids.h"
#include "resources/edit/bitmaps.h"
#include "resources/edit/page_dialogs.h"

// There are no rows for decimals. At least one whole digit is required, both by the property and
// on the page, since a whole number cannot be shown without any.
std::vector<PropertyRow<CMXLongCtrl>> CMXLongCtrl::Rows() {
    using Edit = CMXLongCtrl;
    const NumberBuiltIns<int32_t>& builtIn = kLongBuiltIns;
    // In the order of its members.
    return RowsOf<Edit>(
        ShowZeroRow<Edit>(kShowZero), ValueRow<Edit>(kValue, row::longInteger(IDC_VALUE)),
        FmtControlRow<Edit>(FmtControlMember(kFmtControl).ofEnum("enumFCTL"), number_page::kLongControl),
        LimitRow<Edit>(kMaxValue, "MaxValue", &Edit::m_maxValue, builtIn.maxValue, IDS_KEY_MAXVALUE,
                       row::longInteger(IDC_MAXVALUE)),
        LimitRow<Edit>(kMinValue, "MinValue", &Edit::m_minValue, builtIn.minValue, IDS_KEY_MINVALUE,
                       row::longInteger(IDC_MINVALUE)),
        DigitsRow<Edit>(FmtIntDigitsMember(kFmtIntDigits, 1, IDS_BAD_LONG_FMTINTDIGITS), &Edit::m_fmtIntDigits,
                        builtIn.digits.whole, "NumIntDigits", IDS_KEY_FMTINTDIGITS,
                        row::integer(number_page::kIntDigits).within(1, kMostDigits)),
        ThousandsRow<Edit>(kFmtThousands));
}

// Class and ExchangeValues rely on the same table, so a row added to Rows reaches the type
// description by itself but is stored only if ExchangeValues lists it.
const PropertyTable<CMXLongCtrl>& CMXLongCtrl::Properties() {
    static const PropertyTable<CMXLongCtrl> table{Rows()};
    return table;
}

// Shared and own members together fill 1 to 37 without a gap or a duplicate. The numbering is not
// that of the double edit: Modified is 8 here and 7 there, and the event Change is 3 here and 1
// there. Lists must therefore not be copied from one class to the other.
const ControlClass& CMXLongCtrl::Class() {
    static const ControlClass edit{
        .type =
            {
                .name = "kolgEdit",
                .clsid = "{A5CC20B2-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                .dispatch = {"_DMXLong", "{A5CC20B3-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                             Members(
                                 {
                                     {2, Shared::kDataSource},        {3, Shared::kFontName},
                                     {4, Shared::kFontBold},          {5, Shared::kFontItalic},
                                     {6, Shared::kFontStrikeThru},    {7, Shared::kFontUnderline},
                                     {8, Shared::kModified},          {9, Shared::kSelLength},
                                     {10, Shared::kSelStart},         {11, Shared::kSelText},
                                     {13, Shared::kAutoScroll},       {14, Shared::kBorderEffect},
                                     {15, Shared::kDataProperty},     {16, Shared::kDisplayOnly},
                                     {17, Shared::kEOLTab},           {18, Shared::kErrorBeep},
                                     {19, Shared::kFocusSelect},      {20, Shared::kInsert},
                                     {21, Shared::kJustification},    {22, Shared::kRawData},
                                     {26, Shared::kFontSize},         {29, Shared::kReadOnly},
                                     {30, Shared::kMousePointer},     {31, Shared::kMouseIcon},
                                     {32, Shared::kHdnHeight},        {33, Shared::kHdnWidth},
                                     {34, Shared::kHdnDataPropCount}, {35, Shared::kToolTip},
                                     {36, Shared::kDataField},        {37, Shared::kDataChanged},
                                 },
                                 Properties().Members())},
                .events =
                    {"_DMXLongEvents", "{A5CC20B4-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                     Events(
                         {{1, "EndOfLine"}, {2, "InvalidKey"}, {3, "Change"}, {4, "OutOfRange"}, {5, "Invalid"}})},
            },
        .progId = "MXTEXT.MXLongCtrl.1",
        .nameId = IDS_LONG_CONTROL,
        .toolboxBitmap = IDB_LONG,
        .pages = Pages({CLSID_LongPage}),
        .create = CreateObject<CMXLongCtrl>,
    };
    return edit;
}

CMXLongCtrl::CMXLongCtrl() : CMXNumberEdit(Class(), EngineType::Long, kLongBuiltIns) {
    StartAfresh();
}

std::string CMXLongCtrl::FormattedValue() const {
    // The zero character stands for no decimal character, here and in ReadText.
    return WithSignColumn(std::to_string(m_value), '\0', GetThousandsChar());
}

std::optional<int32_t> CMXLongCtrl::ReadText(const std::string& text) const {
    return ReadLong(CleanNumericText(text, '\0')).value;
}

// An unsigned 4294967295 becomes -1, where a conversion by value would find it out of range. Any
// other type goes through WholeNumberOf, and what gives no whole number counts as 0.
void CMXLongCtrl::SetBoundValue(const Variant& value) {
    // An unsigned field gives its 32 bits as they are.
    SetValue(value.type() == VT_UI4 ? static_cast<int32_t>(value.As<int64_t>()) : WholeNumberOf(value).value_or(0));
}

void CMXLongCtrl::ExchangeValues(PropExchange& exchange) {
    using Edit = CMXLongCtrl;
    // Own order of storing, with the value last, after format, limits and undo. Eight entries must
    // match the written size.
    static constexpr std::array<PropertyTable<Edit>::Stored, 8> kStored{
        &ExchangeThousands<Edit>, kFmtControl, kFmtIntDigits, kShowZero, kMaxValue, kMinValue,
        &ExchangeUndo<Edit>,      kValue,
    };
    Properties().Exchange(*this, exchange, kStored);
}

void CMXLongCtrl::ResetValues(const CMXSettingsStore& settings) {
    const PropertyTable<CMXLongCtrl>& table = Properties();
    table.ReadSaved(*this, settings);
    // Both limits replace whatever ReadSaved has left in these fields, with the built-in limits
    // passed along as defaults.
    m_maxValue = settings.ReadLong(table.Find(kMaxValue).savedKey(), kLongBuiltIns.maxValue);
    m_minValue = settings.ReadLong(table.Find(kMinValue).savedKey(), kLongBuiltIns.minValue);
}

/// The number in the control's name, so that new controls can be told apart.
int32_t CMXLongCtrl::InitialValue() const {
    const std::string name = AmbientDisplayName();
    // Everything from the first digit on is read: "Edit12" gives "12". A name without digits gives
    // an empty text.
    return ReadLong({std::ranges::find_if(name, IsDigit), name.end()}).value;
}

/// The sign has a place only while it is needed, so that the last digit of a positive number ends the line.
EditTemplate CMXLongCtrl::BuildTemplate(char inserting) {
    // The character is not in the raw data yet, so a minus typed in front must be counted here, or
    // a full number would have no place for it.
    const bool takingMinus = inserting == '-' && CaretPosition() == 0;
    // An empty field keeps the place because a minus may still come. With three digits, "123" gets
    // three places and "-123" four.
    const bool hasSignPlace = AllowsMinus() && (RawData().empty() || RawData().starts_with('-') || takingMinus);
    return EditTemplate{(hasSignPlace ? 1 : 0) + m_fmtIntDigits};
}

void CMXLongCtrl::ParseRawText() {
    // Overflow is not reported here; IsInRange finds it from the raw data, which stays as typed.
    UpdateValue(ReadLong(RawData()).value);
}

bool CMXLongCtrl::IsInRange() {
    // Ten digits are allowed, so 9999999999 can be entered although it is above 2147483647. The
    // value alone cannot show this, as each int32_t is a possible number.
    return CMXNumberEdit::IsInRange() && !ReadLong(RawData()).overflowed;
}
