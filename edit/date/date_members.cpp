// The date edit's members, and how they are stored.

#include "edit/date/date_control.h"
#include "edit/page_ids.h"
#include "edit/text_routines.h"
#include "resources/edit/bitmaps.h"
#include "resources/edit/page_dialogs.h"

namespace {

/// Stored as an automation date whatever the DateType, so that changing the type later keeps the date.
void ExchangeDate(PropExchange& exchange, std::string_view name, Date& date, int32_t defaultSerial) {
    const DateType& type = kVisualBasicDates;
    int32_t serial = DateToSerial(type, date);
    // A date outside automation's numbering is stored as the empty one. The member itself changes
    // only on loading, so saving does not alter what the control holds.
    if (!type.Holds(serial)) serial = type.empty;
    exchange.Exchange(name, serial, defaultSerial);
    if (exchange.IsLoading()) date = SerialToDate(type, serial);
}

}  // namespace

// Builds the row for either limit, which differ only in the member, the built-in date, the error
// string, the settings key and the dialog field. The id picks the last two, and any id but
// kMinValue is taken for the upper limit.
PropertyRow<CMXDateCtrl> CMXDateCtrl::LimitRow(Id id, std::string_view name, Date CMXDateCtrl::*limit,
                                               const Date& builtIn, int stringId) {
    // The name is captured as a view, not as a copy of its text. The row lives on in the static
    // table, so callers must pass a literal or something that lasts as long.
    const auto put = [=](CMXDateCtrl& edit, int32_t serial) {
        edit.*limit = edit.RequireDate(serial, stringId);
        edit.Accepted(name);
    };
    // A limit is kept as a date and counted anew at each reading, so the same limit reads as
    // another number once DateType has changed.
    const auto get = [limit](CMXDateCtrl& edit) { return DateToSerial(edit.Type(), edit.*limit); };
    const int key = id == kMinValue ? IDS_KEY_MINVALUE : IDS_KEY_MAXVALUE;
    // The row is read by hand because its saved serial means nothing until DateType is known;
    // ResetOwnProps sees to that order. The page's reset value is counted in the built-in
    // DateType, to match the type that the same reset restores.
    return PropertyRow<CMXDateCtrl>{property(id, name, get, put)}
        .savedAs(key)
        .readByHand()
        .resetOnPageTo(DateToSerial(DateTypeOf(kDateBuiltIns.dateType), builtIn))
        .onPage(row::longInteger(id == kMinValue ? IDC_MINVALUE : IDC_MAXVALUE));
}

// One row ties together a member's number, its accessors, its key in the settings and its field on
// a page. A member added here also needs a number in Id that the shared list in Class() does not
// use.
std::vector<PropertyRow<CMXDateCtrl>> CMXDateCtrl::Rows() {
    using Edit = CMXDateCtrl;
    using Row = PropertyRow<Edit>;
    const DateBuiltIns& builtIn = kDateBuiltIns;
    return RowsOf<Edit>(LimitRow(kMinValue, "MinValue", &Edit::m_minValue, builtIn.minValue, IDS_BAD_DATE_MINVALUE),
                        LimitRow(kMaxValue, "MaxValue", &Edit::m_maxValue, builtIn.maxValue, IDS_BAD_DATE_MAXVALUE),
                        // Stored by the shell, and read in the reset with the separator.
                        Row{FillCharMember(kFillChar)}
                            .savedAs(IDS_KEY_FILLCHAR)
                            .readByHand()
                            .resetOnPageTo(TextOf(kEditBuiltIns.fillChar))
                            .onPage(row::text(date_page::kFillChar).atMost(1)),
                        // Stored as a character.
                        Row{SeparatorMember(kFmtSeparator)}
                            .savedAs(IDS_KEY_FMTSEPARATOR)
                            .readByHand()
                            .resetOnPageTo(TextOf(builtIn.fmtSeparator))
                            .onPage(row::text(date_page::kSeparator).atMost(1)),
                        Row::choice(kFmtControl, "FmtControl", &Edit::m_fmtControl, builtIn.fmtControl,
                                    DateFormat::kYearMonthDay, IDS_BAD_DATE_FMTCONTROL, Reformats)
                            .ofEnum("enumFCDate")
                            .savedAs(IDS_KEY_FMTCONTROL)
                            .onPage(row::index(date_page::kControl)),
                        Row::choice(kFmtDay, "FmtDay", &Edit::m_fmtDay, builtIn.fmtDay, DateFormat::kLeadingZero,
                                    IDS_BAD_FMTDAY, Reformats)
                            .ofEnum("enumFmtDay")
                            .savedAs(IDS_KEY_FMTDAY)
                            .onPage(row::index(date_page::kDay)),
                        Row::choice(kFmtMonth, "FmtMonth", &Edit::m_fmtMonth, builtIn.fmtMonth,
                                    DateFormat::kFullName, IDS_BAD_FMTMONTH, Reformats)
                            .ofEnum("enumFmtMonth")
                            .savedAs(IDS_KEY_FMTMONTH)
                            .onPage(row::index(date_page::kMonth)),
                        Row::choice(kFmtYear, "FmtYear", &Edit::m_fmtYear, builtIn.fmtYear, DateFormat::kFourDigits,
                                    IDS_BAD_FMTYEAR, Reformats)
                            .ofEnum("enumFmtYear")
                            .savedAs(IDS_KEY_FMTYEAR)
                            .onPage(row::index(date_page::kYear)),
                        // Stored apart from the format, which an older set does not have.
                        Row{property(kDateType, "DateType", &Edit::m_dateType, &Edit::SetDateType).ofEnum("enumDT"),
                            PlaceOf(&Edit::m_dateType), builtIn.dateType}
                            .storedByHand()
                            .savedAs(IDS_KEY_DATETYPE)
                            .onPage(row::index(date_page::kDateType)),
                        // Stored as "Date", a serial.
                        Row{property(kValue, kValueProperty, &Edit::GetValue, &Edit::SetValue)}.onPage(
                            row::longInteger(IDC_VALUE)));
}

const PropertyTable<CMXDateCtrl>& CMXDateCtrl::Properties() {
    // Built at the first call and kept until the program ends, so references to its rows stay
    // valid. Class() draws the control's own members from it too.
    static const PropertyTable<CMXDateCtrl> table{Rows()};
    return table;
}

const ControlClass& CMXDateCtrl::Class() {
    // The numbers missing from the shared list, 11, 17, 21, 27 to 29 and 34 to 37, are those of
    // Id, which Properties() adds. Containers and compiled scripts hold on to the class
    // identifiers, member numbers and event numbers, so changing one breaks documents and programs
    // that already use the control.
    static const ControlClass date{
        .type =
            {
                .name = "kodtEdit",
                .clsid = "{A5CC20A8-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                .dispatch = {"_DMXDate", "{A5CC20A9-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                             Members(
                                 {
                                     {1, Shared::kDataSource},        {2, Shared::kFontName},
                                     {3, Shared::kFontBold},          {4, Shared::kFontItalic},
                                     {5, Shared::kFontUnderline},     {6, Shared::kAutoScroll, Member::kHidden},
                                     {7, Shared::kModified},          {8, Shared::kSelLength},
                                     {9, Shared::kSelStart},          {10, Shared::kSelText},
                                     {12, Shared::kBorderEffect},     {13, Shared::kDataProperty},
                                     {14, Shared::kDisplayOnly},      {15, Shared::kEOLTab},
                                     {16, Shared::kErrorBeep},        {18, Shared::kFocusSelect},
                                     {19, Shared::kInsert},           {20, Shared::kRawData},
                                     {22, Shared::kFontSize},         {23, Shared::kJustification},
                                     {24, Shared::kReadOnly},         {25, Shared::kMousePointer},
                                     {26, Shared::kMouseIcon},        {30, Shared::kFontStrikeThru},
                                     {31, Shared::kHdnHeight},        {32, Shared::kHdnWidth},
                                     {33, Shared::kHdnDataPropCount}, {38, Shared::kToolTip},
                                     {39, Shared::kDataField},        {40, Shared::kDataChanged},
                                 },
                                 Properties().Members())},
                .events =
                    {"_DMXDateEvents", "{A5CC20AA-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                     Events(
                         {{1, "Change"}, {2, "EndOfLine"}, {3, "InvalidKey"}, {4, "Invalid"}, {5, "OutOfRange"}})},
            },
        .progId = "MXTEXT.MXDateCtrl.1",
        .nameId = IDS_DATE_CONTROL,
        .toolboxBitmap = IDB_DATE,
        .pages = Pages({CLSID_DatePage, CLSID_DateValuesPage}),
        .create = CreateObject<CMXDateCtrl>,
    };
    return date;
}

void CMXDateCtrl::ExchangeOwnProps(PropExchange& exchange) {
    ExchangeBorderStyle(exchange);
    ExchangeFillChar(exchange);
    DropEnteredFillChar();
    // The separator goes through a function because it is stored as a character, while the other
    // four go by their rows. The plus sign turns the lambda into a plain function pointer.
    static constexpr std::array<PropertyTable<CMXDateCtrl>::Stored, 5> kFormat{
        +[](CMXDateCtrl& edit, PropExchange& form) {
            const std::string_view name = Properties().Find(kFmtSeparator).name();
            ExchangeChar(form, name, edit.m_fmtSeparator, kDateBuiltIns.fmtSeparator);
        },
        kFmtControl,
        kFmtDay,
        kFmtMonth,
        kFmtYear,
    };
    const PropertyTable<CMXDateCtrl>& table = Properties();
    // While an older block is being converted, the format, the value and the limits are not
    // exchanged here, because ConvertVBXBlock takes them from the block. DateType is exchanged
    // either way.
    if (!exchange.IsConverting()) table.Exchange(*this, exchange, kFormat);
    table.Find(kDateType).Exchange(*this, exchange);
    ExchangeShared(Shared::kToolTip, exchange);
    if (exchange.IsConverting()) {
        // The block brings no undo date, so undo gets serial 0, the same default that a stored set
        // without "Undo" gives.
        m_undo = SerialToDate(kVisualBasicDates, 0);
        RebuildTexts();
    } else {
        // These four are automation serials whatever DateType was just read, so they need no
        // conversion. The limits default to the widest range, not to the one that a reset gives.
        ExchangeDate(exchange, "Date", m_value, 0);
        ExchangeDate(exchange, "Undo", m_undo, 0);
        ExchangeDate(exchange, table.Find(kMaxValue).name(), m_maxValue, kDateBuiltIns.storedMaxValue);
        ExchangeDate(exchange, table.Find(kMinValue).name(), m_minValue, kDateBuiltIns.storedMinValue);
    }
    ExchangeShared(Shared::kDataField, exchange);
}

void CMXDateCtrl::ConvertVBXBlock(ByteView block) {
    // A block too short for the flags leaves the format properties as they are; the separator and
    // the dates below are likewise read only where the block holds them.
    if (const auto flags = ReadAt<uint16_t>(block, kOlderFlags)) {
        // Each setting takes four bits. Leaving the WIN.INI bit aside, flags of 0x1221 give a
        // plain day (1), a month with a leading zero (2), a two-digit year (2) and FmtControl 2,
        // day first.
        const auto nibble = [&](int index) { return static_cast<int16_t>(*flags >> (4 * index) & 0xF); };
        // The block counts the orders from 0 and the property from 1, with 0 left for WIN.INI. The
        // remainder keeps the result within 0 to 3 whatever the bits say.
        m_fmtControl = static_cast<int16_t>(*flags & kOlderWinIniBit ? 0 : (nibble(3) + 1) % 4);
        // 0 is kept, since it leaves the part out; a number above the property's range becomes
        // kPlain.
        m_fmtDay = nibble(0) <= DateFormat::kLeadingZero ? nibble(0) : int16_t{DateFormat::kPlain};
        m_fmtMonth = nibble(1) <= DateFormat::kFullName ? nibble(1) : int16_t{DateFormat::kPlain};
        // The year cannot be copied across: 2 means two digits in the block but four digits in the
        // property, where two digits are 1.
        m_fmtYear = static_cast<int16_t>(nibble(2) == 0   ? 0
                                         : nibble(2) == 2 ? DateFormat::kTwoDigits
                                                          : DateFormat::kFourDigits);
    }
    m_fmtSeparator = ReadAt<char>(block, kOlderSeparator).value_or(m_fmtSeparator);
    // The dates go straight into the members as month, day and year, without the checks and
    // notices of the setters. A part too large for its raw field becomes 0, as if it had not been
    // entered.
    for (const auto& [offset, date] :
         {std::pair{kOlderMinValue, &m_minValue}, {kOlderMaxValue, &m_maxValue}, {kOlderValue, &m_value}}) {
        if (const auto parts = ReadAt<OlderParts>(block, offset))
            *date = FitToRawFields({(*parts)[0], (*parts)[1], (*parts)[2]});
    }
}

void CMXDateCtrl::ResetOwnProps(const CMXSettingsStore& settings) {
    // This has to come first: it sets m_dateType, and readLimit counts both the saved serial and
    // its fallback in Type(). Read in the other order, a limit would be taken in the numbering of
    // the type being replaced.
    Properties().ReadSaved(*this, settings);
    // The limits were saved in the DateType that stands beside them.
    const auto readLimit = [&](Id id, const Date& usual) {
        const int key = Properties().Find(id).savedKey();
        return SerialToDate(Type(), settings.ReadLong(key, DateToSerial(Type(), usual)));
    };
    m_maxValue = readLimit(kMaxValue, kDateBuiltIns.maxValue);
    m_minValue = readLimit(kMinValue, kDateBuiltIns.minValue);
    ResetSeparators(settings, kDateBuiltIns.fmtSeparator);
    // Undo is emptied with the value, so that it cannot bring back a date from before the reset.
    m_value = m_undo = {};
    // The texts come last because they are made from the format, the separator and the value set
    // above.
    RebuildTexts();
}
