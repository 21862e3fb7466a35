// The date edit's members, and how they are stored.

#include "edit/date/date_control.h"
#include "edit/page_ids.h"
#include "resources/edit/bitmaps.h"

namespace {

/// Stored as an automation date whatever the DateType, so that changing the type later keeps the date.
void ExchangeDate(PropExchange& exchange, std::string_view name, Date& date, int32_t defaultSerial) {
    const DateType& type = kVisualBasicDates;
    int32_t serial = DateToSerial(type, date);
    if (!type.Holds(serial)) serial = type.empty;
    exchange.Exchange(name, serial, defaultSerial);
    if (exchange.IsLoading()) date = SerialToDate(type, serial);
}

}  // namespace

Member CMXDateCtrl::LimitMember(DISPID id, std::string_view name, Date CMXDateCtrl::*limit, int stringId) {
    const auto put = [=](CMXDateCtrl& edit, int32_t serial) {
        edit.*limit = edit.RequireDate(serial, stringId);
        edit.Accepted(name);
    };
    return property(
        id, name, [limit](CMXDateCtrl& edit) { return DateToSerial(edit.Type(), edit.*limit); }, put);
}

std::vector<Member> CMXDateCtrl::OwnMembers() {
    using Edit = CMXDateCtrl;
    return {
        SeparatorMember(11),
        FillCharMember(17),
        FormatMember(21, "FmtControl", &Edit::m_fmtControl, DateFormat::kYearMonthDay, IDS_BAD_DATE_FMTCONTROL)
            .ofEnum("enumFCDate"),
        FormatMember(27, "FmtDay", &Edit::m_fmtDay, DateFormat::kLeadingZero, IDS_BAD_FMTDAY).ofEnum("enumFmtDay"),
        FormatMember(28, "FmtMonth", &Edit::m_fmtMonth, DateFormat::kFullName, IDS_BAD_FMTMONTH)
            .ofEnum("enumFmtMonth"),
        FormatMember(29, "FmtYear", &Edit::m_fmtYear, DateFormat::kFourDigits, IDS_BAD_FMTYEAR)
            .ofEnum("enumFmtYear"),
        LimitMember(34, "MaxValue", &Edit::m_maxValue, IDS_BAD_DATE_MAXVALUE),
        LimitMember(35, "MinValue", &Edit::m_minValue, IDS_BAD_DATE_MINVALUE),
        property(36, "Value", &Edit::GetValue, &Edit::SetValue),
        property(37, "DateType", &Edit::m_dateType, &Edit::SetDateType).ofEnum("enumDT"),
    };
}

const ControlClass& CMXDateCtrl::Class() {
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
                                 OwnMembers())},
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
    if (!exchange.IsConverting()) {
        ExchangeChar(exchange, "FmtSeparator", m_fmtSeparator, kDateBuiltIns.fmtSeparator);
        exchange.Exchange("FmtControl", m_fmtControl, kDateBuiltIns.fmtControl);
        exchange.Exchange("FmtDay", m_fmtDay, kDateBuiltIns.fmtDay);
        exchange.Exchange("FmtMonth", m_fmtMonth, kDateBuiltIns.fmtMonth);
        exchange.Exchange("FmtYear", m_fmtYear, kDateBuiltIns.fmtYear);
    }
    exchange.Exchange("DateType", m_dateType, kDateBuiltIns.dateType);
    ExchangeShared(Shared::kToolTip, exchange);
    if (exchange.IsConverting()) {
        m_undo = SerialToDate(kVisualBasicDates, 0);
        RebuildTexts();
    } else {
        ExchangeDate(exchange, "Date", m_value, 0);
        ExchangeDate(exchange, "Undo", m_undo, 0);
        ExchangeDate(exchange, "MaxValue", m_maxValue, kDateBuiltIns.storedMaxValue);
        ExchangeDate(exchange, "MinValue", m_minValue, kDateBuiltIns.storedMinValue);
    }
    ExchangeShared(Shared::kDataField, exchange);
}

void CMXDateCtrl::ConvertVBXBlock(ByteView block) {
    if (const auto flags = ReadAt<uint16_t>(block, kOlderFlags)) {
        const auto nibble = [&](int index) { return static_cast<int16_t>(*flags >> (4 * index) & 0xF); };
        m_fmtControl = static_cast<int16_t>(*flags & kOlderWinIniBit ? 0 : (nibble(3) + 1) % 4);
        m_fmtDay = nibble(0) <= DateFormat::kLeadingZero ? nibble(0) : int16_t{DateFormat::kPlain};
        m_fmtMonth = nibble(1) <= DateFormat::kFullName ? nibble(1) : int16_t{DateFormat::kPlain};
        m_fmtYear = static_cast<int16_t>(nibble(2) == 0   ? 0
                                         : nibble(2) == 2 ? DateFormat::kTwoDigits
                                                          : DateFormat::kFourDigits);
    }
    m_fmtSeparator = ReadAt<char>(block, kOlderSeparator).value_or(m_fmtSeparator);
    for (const auto& [offset, date] :
         {std::pair{kOlderMinValue, &m_minValue}, {kOlderMaxValue, &m_maxValue}, {kOlderValue, &m_value}}) {
        if (const auto parts = ReadAt<OlderParts>(block, offset))
            *date = FitToRawFields({(*parts)[0], (*parts)[1], (*parts)[2]});
    }
}

void CMXDateCtrl::ResetOwnProps(const CMXSettingsStore& settings) {
    m_fmtControl = settings.ReadInt(IDS_KEY_FMTCONTROL, kDateBuiltIns.fmtControl);
    m_fmtDay = settings.ReadInt(IDS_KEY_FMTDAY, kDateBuiltIns.fmtDay);
    m_fmtMonth = settings.ReadInt(IDS_KEY_FMTMONTH, kDateBuiltIns.fmtMonth);
    m_fmtYear = settings.ReadInt(IDS_KEY_FMTYEAR, kDateBuiltIns.fmtYear);
    m_dateType = settings.ReadInt(IDS_KEY_DATETYPE, kDateBuiltIns.dateType);
    // The limits were saved in the DateType that stands beside them.
    const auto readLimit = [&](int key, const Date& usual) {
        return SerialToDate(Type(), settings.ReadLong(key, DateToSerial(Type(), usual)));
    };
    m_maxValue = readLimit(IDS_KEY_MAXVALUE, kDateBuiltIns.maxValue);
    m_minValue = readLimit(IDS_KEY_MINVALUE, kDateBuiltIns.minValue);
    ResetSeparators(settings, kDateBuiltIns.fmtSeparator);
    m_value = m_undo = {};
    RebuildTexts();
}
