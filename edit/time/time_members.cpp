// The time edit's members, and how they are stored.

#include "edit/page_ids.h"
#include "edit/time/time_control.h"
#include "resources/edit/bitmaps.h"

namespace {

constexpr size_t kOlderMorning = 0x30;
constexpr size_t kOlderAfternoon = 0x36;
constexpr size_t kOlderDesignatorSize = 6;

}  // namespace

Member CMXTimeCtrl::LimitMember(DISPID id, std::string_view name, int32_t CMXTimeCtrl::*limit, int stringId) {
    return property(id, name, limit, [=](CMXTimeCtrl& edit, int32_t time) {
        edit.*limit = edit.RequireTime(time, stringId);
        edit.Accepted(name);
    });
}

Member CMXTimeCtrl::DesignatorMember(DISPID id, std::string_view name, std::string CMXTimeCtrl::*designator) {
    return memberProperty(id, name, designator, [name](CMXTimeCtrl& edit) {
        edit.InvalidateControl();
        edit.Accepted(name);
    });
}

std::vector<Member> CMXTimeCtrl::OwnMembers() {
    using Edit = CMXTimeCtrl;
    return {
        LimitMember(12, "MaxValue", &Edit::m_maxValue, IDS_BAD_TIME_MAXVALUE),
        LimitMember(13, "MinValue", &Edit::m_minValue, IDS_BAD_TIME_MINVALUE),
        property(14, "Value", &Edit::GetValue, &Edit::SetValue),
        FillCharMember(20),
        property(24, "FmtControl", &Edit::GetFmtControl, &Edit::SetFmtControl).runTimeRead(),
        SeparatorMember(30),
        FormatMember(31, "FmtLeadingZero", &Edit::m_fmtLeadingZero, kYes, IDS_BAD_FMTLEADINGZERO)
            .ofEnum("enumFmtLeadingZero"),
        FormatMember(32, "FmtSeconds", &Edit::m_fmtSeconds, 1, IDS_BAD_FMTSECONDS).ofEnum("enumFmtSeconds"),
        FormatMember(33, "FmtHours", &Edit::m_fmtHours, kYes, IDS_BAD_FMTHOURS).ofEnum("enumFmtHours"),
        DesignatorMember(34, "FmtAM", &Edit::m_fmtAM),
        DesignatorMember(35, "FmtPM", &Edit::m_fmtPM),
    };
}

const ControlClass& CMXTimeCtrl::Class() {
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
                                 OwnMembers())},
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
    if (m_fmtHours == kFromWinIni && m_fmtLeadingZero == kFromWinIni) return 0;
    return static_cast<int16_t>((m_fmtSeconds == 1 ? kNoSecondsBit : 0) | (m_fmtHours == kYes ? k24HoursBit : 0) |
                                (m_fmtLeadingZero == kYes ? kLeadingZeroBit : 0));
}

void CMXTimeCtrl::SetFmtControl(int16_t bits) {
    ApplyFormatBits(RequireRange(bits, 0, kAllFormatBits, IDS_BAD_TIME_FMTCONTROL), bits == 0);
    Reformat("FmtControl");
}

void CMXTimeCtrl::ApplyFormatBits(int bits, bool fromWinIni) {
    const auto choice = [&](FormatBit bit) { return fromWinIni ? kFromWinIni : bits & bit ? kYes : kNo; };
    m_fmtSeconds = bits & kNoSecondsBit ? 1 : 0;
    m_fmtHours = choice(k24HoursBit);
    m_fmtLeadingZero = choice(kLeadingZeroBit);
}

void CMXTimeCtrl::ExchangeOwnProps(PropExchange& exchange) {
    ExchangeBorderStyle(exchange);
    ExchangeFillChar(exchange);
    DropEnteredFillChar();
    if (exchange.IsConverting()) {
        m_undo = 0;
        RebuildTexts();
    } else {
        ExchangeChar(exchange, "FmtSeparator", m_fmtSeparator, kTimeBuiltIns.fmtSeparator);
        exchange.Exchange("FmtHours", m_fmtHours, kTimeBuiltIns.fmtHours);
        exchange.Exchange("FmtSeconds", m_fmtSeconds, kTimeBuiltIns.fmtSeconds);
        exchange.Exchange("FmtLeadingZero", m_fmtLeadingZero, kTimeBuiltIns.fmtLeadingZero);
        exchange.Exchange("Value", m_value, 0);
        exchange.Exchange("Undo", m_undo, 0);
        exchange.Exchange("MinValue", m_minValue, kTimeBuiltIns.minValue);
        exchange.Exchange("MaxValue", m_maxValue, kTimeBuiltIns.maxValue);
        exchange.Exchange("FmtAM", m_fmtAM, kTimeBuiltIns.fmtAM);
        exchange.Exchange("FmtPM", m_fmtPM, kTimeBuiltIns.fmtPM);
    }
    ExchangeShared(Shared::kToolTip, exchange);
    ExchangeShared(Shared::kDataField, exchange);
}

void CMXTimeCtrl::ConvertVBXBlock(ByteView block) {
    if (const auto flags = ReadAt<uint16_t>(block, kOlderFlags)) ApplyFormatBits(*flags, *flags & kOlderWinIniBit);
    m_fmtSeparator = ReadAt<char>(block, kOlderSeparator).value_or(m_fmtSeparator);
    for (const auto& [offset, time] :
         {std::pair{kOlderMinValue, &m_minValue}, {kOlderMaxValue, &m_maxValue}, {kOlderValue, &m_value}}) {
        if (const auto parts = ReadAt<OlderParts>(block, offset))
            *time = TimeToSeconds({(*parts)[0], (*parts)[1], (*parts)[2]});
    }
    for (const auto& [offset, designator] : {std::pair{kOlderMorning, &m_fmtAM}, {kOlderAfternoon, &m_fmtPM}}) {
        if (offset < block.size()) *designator = UpToNul(AsText(Slice(block, offset, kOlderDesignatorSize)));
    }
}

void CMXTimeCtrl::ResetOwnProps(const CMXSettingsStore& settings) {
    m_fmtHours = settings.ReadInt(IDS_KEY_FMTHOURS, kTimeBuiltIns.fmtHours);
    m_fmtSeconds = settings.ReadInt(IDS_KEY_FMTSECONDS, kTimeBuiltIns.fmtSeconds);
    m_fmtLeadingZero = settings.ReadInt(IDS_KEY_FMTLEADINGZERO, kTimeBuiltIns.fmtLeadingZero);
    m_minValue = settings.ReadLong(IDS_KEY_MINVALUE, kTimeBuiltIns.minValue);
    m_maxValue = settings.ReadLong(IDS_KEY_MAXVALUE, kTimeBuiltIns.maxValue);
    m_fmtAM = settings.ReadCString(IDS_KEY_FMTAM, kTimeBuiltIns.fmtAM);
    m_fmtPM = settings.ReadCString(IDS_KEY_FMTPM, kTimeBuiltIns.fmtPM);
    ResetSeparators(settings, kTimeBuiltIns.fmtSeparator);
    m_value = m_undo = 0;
    RebuildTexts();
}
