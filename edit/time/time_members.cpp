// The time edit's members, and how they are stored.

#include "edit/page_ids.h"
#include "edit/text_routines.h"
#include "edit/time/time_control.h"
#include "resources/edit/bitmaps.h"
#include "resources/edit/page_dialogs.h"

namespace {

// The two designators lie side by side in the older block: 0x30 plus the six bytes of the first is
// 0x36.
constexpr size_t kOlderMorning = 0x30;
constexpr size_t kOlderAfternoon = 0x36;
constexpr size_t kOlderDesignatorSize = 6;
constexpr int kLongestDesignator = 6;

}  // namespace

PropertyRow<CMXTimeCtrl> CMXTimeCtrl::LimitRow(Id id, std::string_view name, int32_t CMXTimeCtrl::*limit,
                                               int32_t builtIn, int stringId) {
    // The lambda outlives this call in the row, so it captures by copy. The name is only a view,
    // and must refer to a text that lasts as long as the table, as the literals in Rows() do. The
    // time is checked before it is assigned, and a limit may be the empty time.
    const auto set = [=](CMXTimeCtrl& edit, int32_t time) {
        edit.*limit = edit.RequireTime(time, stringId);
        edit.Accepted(name);
    };
    // Read in the reset by hand, as a long.
    return PropertyRow<CMXTimeCtrl>{property(id, name, limit, set), PlaceOf(limit), builtIn}
        .savedAs(id == kMinValue ? IDS_KEY_MINVALUE : IDS_KEY_MAXVALUE)
        .readByHand()
        .resetOnPageTo(builtIn);
}

void CMXTimeCtrl::Redraws(CMXTimeCtrl& edit, const Written& written) {
    // The raw data holds only the letter a or p, never the designator, so a new designator changes
    // what is drawn and not what was entered. That is why these rows use this action and not
    // Reformats.
    edit.InvalidateControl();
    edit.Accepted(written.name);
}

std::vector<PropertyRow<CMXTimeCtrl>> CMXTimeCtrl::Rows() {
    using Edit = CMXTimeCtrl;
    using Row = PropertyRow<Edit>;
    const TimeBuiltIns& builtIn = kTimeBuiltIns;
    // Shared by the page items of MinValue, MaxValue and Value, so that all three accept the same
    // range, from the empty time to the last second of the day.
    const auto time = [](int item) { return row::longInteger(item).within(kEmptyTime, kLastSecond); };
    // Most rows tie a property to the member that holds it. Value is also written through
    // SetValue, which checks the time and shows it. FmtControl has no member: its getter and
    // setter translate the three format choices, so it is read only at run time and is not in the
    // stored list. Rows marked as read by hand have a matching read in ResetOwnProps, and a new
    // one needs its own there.
    return RowsOf<Edit>(
        LimitRow(kMinValue, "MinValue", &Edit::m_minValue, builtIn.minValue, IDS_BAD_TIME_MINVALUE)
            .onPage(time(IDC_MINVALUE)),
        LimitRow(kMaxValue, "MaxValue", &Edit::m_maxValue, builtIn.maxValue, IDS_BAD_TIME_MAXVALUE)
            .onPage(time(IDC_MAXVALUE)),
        Row::choice(kFmtLeadingZero, "FmtLeadingZero", &Edit::m_fmtLeadingZero, builtIn.fmtLeadingZero, kYes,
                    IDS_BAD_FMTLEADINGZERO, Reformats)
            .ofEnum("enumFmtLeadingZero")
            .savedAs(IDS_KEY_FMTLEADINGZERO)
            .onPage(row::index(time_page::kLeadingZero)),
        Row::choice(kFmtSeconds, "FmtSeconds", &Edit::m_fmtSeconds, builtIn.fmtSeconds, 1, IDS_BAD_FMTSECONDS,
                    Reformats)
            .ofEnum("enumFmtSeconds")
            .savedAs(IDS_KEY_FMTSECONDS)
            .onPage(row::index(time_page::kSeconds)),
        Row::choice(kFmtHours, "FmtHours", &Edit::m_fmtHours, builtIn.fmtHours, kYes, IDS_BAD_FMTHOURS, Reformats)
            .ofEnum("enumFmtHours")
            .savedAs(IDS_KEY_FMTHOURS)
            .onPage(row::index(time_page::kHours)),
        // Stored by the shell, and read in the reset with the separator.
        Row{FillCharMember(kFillChar)}
            .savedAs(IDS_KEY_FILLCHAR)
            .readByHand()
            .resetOnPageTo(TextOf(kEditBuiltIns.fillChar))
            .onPage(row::text(time_page::kFillChar).atMost(1)),
        // Stored as a character.
        Row{SeparatorMember(kFmtSeparator)}
            .savedAs(IDS_KEY_FMTSEPARATOR)
            .readByHand()
            .resetOnPageTo(TextOf(builtIn.fmtSeparator))
            .onPage(row::text(time_page::kSeparator).atMost(1)),
        // A text of the saved defaults that is empty gives the built-in one.
        Row::text(kFmtAM, "FmtAM", &Edit::m_fmtAM, std::string{builtIn.fmtAM}, Redraws)
            .savedAs(IDS_KEY_FMTAM)
            .readByHand()
            .onPage(row::text(time_page::kAM).atMost(kLongestDesignator)),
        Row::text(kFmtPM, "FmtPM", &Edit::m_fmtPM, std::string{builtIn.fmtPM}, Redraws)
            .savedAs(IDS_KEY_FMTPM)
            .readByHand()
            .onPage(row::text(time_page::kPM).atMost(kLongestDesignator)),
        Row{property(kValue, kValueProperty, &Edit::GetValue, &Edit::SetValue), PlaceOf(&Edit::m_value), int32_t{0}}
            .onPage(time(IDC_VALUE)),
        property(kFmtControl, "FmtControl", &Edit::GetFmtControl, &Edit::SetFmtControl).runTimeRead());
}

const PropertyTable<CMXTimeCtrl>& CMXTimeCtrl::Properties() {
    // Built on the first call and kept for the life of the module, so references to the table and
    // views of its names stay valid.
    static const PropertyTable<CMXTimeCtrl> table{Rows()};
    return table;
}

const ControlClass& CMXTimeCtrl::Class() {
    // Built once, on first use, and it builds the property table on the way because the member
    // list needs it. The shared numbers fill the gaps that the Id enum leaves, such as 12 to 14,
    // 20, 24 and 30 to 35; together they run from 1 to 41 with none used twice. Clients bind to
    // these numbers and to the GUIDs, so existing ones must keep their meaning.
    static const ControlClass time{
        .type =
            {
                .name = "kotmEdit",
                .clsid = "{A5CC20AD-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                .dispatch = {"_DMXTime", "{A5CC20AE-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                             Members(
                                 {
                                     {1, Shared::kDataSource},        {2, Shared::kFontName},
                                     {3, Shared::kFontBold},          {4, Shared::kFontItalic},
                                     {5, Shared::kFontStrikeThru},    {6, Shared::kFontUnderline},
                                     {7, Shared::kAutoScroll},        {8, Shared::kModified},
                                     {9, Shared::kSelLength},         {10, Shared::kSelStart},
                                     {11, Shared::kSelText},          {15, Shared::kBorderEffect},
                                     {16, Shared::kDataProperty},     {17, Shared::kDisplayOnly},
                                     {18, Shared::kEOLTab},           {19, Shared::kErrorBeep},
                                     {21, Shared::kFocusSelect},      {22, Shared::kInsert},
                                     {23, Shared::kRawData},          {25, Shared::kFontSize},
                                     {26, Shared::kJustification},    {27, Shared::kReadOnly},
                                     {28, Shared::kMousePointer},     {29, Shared::kMouseIcon},
                                     {36, Shared::kHdnHeight},        {37, Shared::kHdnWidth},
                                     {38, Shared::kHdnDataPropCount}, {39, Shared::kToolTip},
                                     {40, Shared::kDataField},        {41, Shared::kDataChanged},
                                 },
                                 Properties().Members())},
                .events =
                    {"_DMXTimeEvents", "{A5CC20AF-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                     Events(
                         {{1, "EndOfLine"}, {2, "InvalidKey"}, {3, "Change"}, {4, "Invalid"}, {5, "OutOfRange"}})},
            },
        .progId = "MXTEXT.MXTimeCtrl.1",
        .nameId = IDS_TIME_CONTROL,
        .toolboxBitmap = IDB_TIME,
        .pages = Pages({CLSID_TimePage, CLSID_TimeValuesPage}),
        .create = CreateObject<CMXTimeCtrl>,
    };
    return time;
}

int16_t CMXTimeCtrl::GetFmtControl() const {
    // With both choices left to WIN.INI the answer is 0, whatever FmtSeconds says.
    if (m_fmtHours == kFromWinIni && m_fmtLeadingZero == kFromWinIni) return 0;
    // Example: no seconds, the 24-hour clock and no leading zero give 1 + 2 = 3. If only one of
    // the two choices is left to WIN.INI, it reads as a clear bit.
    return static_cast<int16_t>((m_fmtSeconds == 1 ? kNoSecondsBit : 0) | (m_fmtHours == kYes ? k24HoursBit : 0) |
                                (m_fmtLeadingZero == kYes ? kLeadingZeroBit : 0));
}

void CMXTimeCtrl::SetFmtControl(int16_t bits) {
    // 0 hands the hours and the leading zero back to WIN.INI and shows the seconds. Any other
    // number sets all three: 5 hides the seconds, chooses the 12-hour clock and asks for the
    // leading zero.
    ApplyFormatBits(RequireRange(bits, 0, kAllFormatBits, IDS_BAD_TIME_FMTCONTROL), bits == 0);
    Reformat(Properties().Find(kFmtControl).name());
}

void CMXTimeCtrl::ApplyFormatBits(int bits, bool fromWinIni) {
    // A clear bit means an explicit no, not the WIN.INI setting; only fromWinIni gives that.
    const auto choice = [&](FormatBit bit) { return fromWinIni ? kFromWinIni : bits & bit ? kYes : kNo; };
    // The seconds have no WIN.INI choice, so their bit counts even when fromWinIni is set.
    m_fmtSeconds = bits & kNoSecondsBit ? 1 : 0;
    m_fmtHours = choice(k24HoursBit);
    m_fmtLeadingZero = choice(kLeadingZeroBit);
}

void CMXTimeCtrl::ExchangeOwnProps(PropExchange& exchange) {
    ExchangeBorderStyle(exchange);
    ExchangeFillChar(exchange);
    // Has to follow the exchange of the fill character, because it is the character just loaded
    // that may clash with the letters of an entry.
    DropEnteredFillChar();
    if (exchange.IsConverting()) {
        // A conversion does not exchange the list below: the undo value starts at midnight and the
        // texts are built from the value and format now held.
        m_undo = 0;
        RebuildTexts();
    } else {
        // An id stands for a property exchanged by its table row, a function for one that needs
        // its own way. The separator goes through ExchangeChar as a character, and "Undo" has no
        // row at all because it is not a property. The array size must be kept in step with the
        // entries.
        static constexpr std::array<PropertyTable<CMXTimeCtrl>::Stored, 10> kStored{
            +[](CMXTimeCtrl& edit, PropExchange& form) {
                const std::string_view name = Properties().Find(kFmtSeparator).name();
                ExchangeChar(form, name, edit.m_fmtSeparator, kTimeBuiltIns.fmtSeparator);
            },
            kFmtHours,
            kFmtSeconds,
            kFmtLeadingZero,
            kValue,
            +[](CMXTimeCtrl& edit, PropExchange& form) { form.Exchange("Undo", edit.m_undo, 0); },
            kMinValue,
            kMaxValue,
            kFmtAM,
            kFmtPM,
        };
        Properties().Exchange(*this, exchange, kStored);
        // The entry beyond the day that the stored raw data holds stands, as it stood in the control that was
        // stored.
        if (exchange.IsLoading()) m_heldEntry = IsSavable() ? "" : RawData();
    }
    ExchangeShared(Shared::kToolTip, exchange);
    ExchangeShared(Shared::kDataField, exchange);
}

void CMXTimeCtrl::ConvertVBXBlock(ByteView block) {
    // A block too short to hold a field yields nothing for it, and the member keeps what it had.
    // The flags use the same bits as FmtControl, with a separate bit for WIN.INI, so here the
    // seconds can be hidden while the other two choices follow WIN.INI.
    if (const auto flags = ReadAt<uint16_t>(block, kOlderFlags)) ApplyFormatBits(*flags, *flags & kOlderWinIniBit);
    m_fmtSeparator = ReadAt<char>(block, kOlderSeparator).value_or(m_fmtSeparator);
    for (const auto& [offset, time] :
         {std::pair{kOlderMinValue, &m_minValue}, {kOlderMaxValue, &m_maxValue}, {kOlderValue, &m_value}}) {
        // The older block keeps a time as three parts, which become one number of seconds: 1, 2
        // and 3 give 3723.
        if (const auto parts = ReadAt<OlderParts>(block, offset))
            *time = TimeToSeconds({(*parts)[0], (*parts)[1], (*parts)[2]});
    }
    for (const auto& [offset, designator] : {std::pair{kOlderMorning, &m_fmtAM}, {kOlderAfternoon, &m_fmtPM}}) {
        // The offset is compared with the size before slicing. A block of 0x30 bytes or fewer
        // changes neither designator, and one that ends by 0x36 changes only the morning one. The
        // text stops at the first NUL in its six bytes.
        if (offset < block.size()) *designator = UpToNul(AsText(Slice(block, offset, kOlderDesignatorSize)));
    }
}

void CMXTimeCtrl::ResetOwnProps(const CMXSettingsStore& settings) {
    // Takes the rows that the table can read itself; the limits, designators and separator follow
    // by hand, each with its built-in value as the fallback.
    Properties().ReadSaved(*this, settings);
    m_minValue = settings.ReadLong(Properties().Find(kMinValue).savedKey(), kTimeBuiltIns.minValue);
    m_maxValue = settings.ReadLong(Properties().Find(kMaxValue).savedKey(), kTimeBuiltIns.maxValue);
    m_fmtAM = settings.ReadCString(Properties().Find(kFmtAM).savedKey(), kTimeBuiltIns.fmtAM);
    m_fmtPM = settings.ReadCString(Properties().Find(kFmtPM).savedKey(), kTimeBuiltIns.fmtPM);
    ResetSeparators(settings, kTimeBuiltIns.fmtSeparator);
    // The reset value is midnight, 0, and not the empty time. Undo gets the same, so undoing
    // straight after a reset changes nothing.
    m_value = m_undo = 0;
    // Comes last because the texts depend on the format, the separator and the value set above.
    RebuildTexts();
}
