#include "edit/number/double_control.h"

#include "edit/number/number_text.h"
#include "edit/page_ids.h"
#include "platform/kernel/crt.h"
#include "resources/edit/bitmaps.h"

std::vector<Member> CMXDoubleCtrl::OwnMembers() {
    return {
        ShowZeroMember(1),
        FmtControlMember(21).ofEnum("enumFCTL"),
        ValueMember(22),
        LimitMember(23, "MaxValue", &CMXDoubleCtrl::m_maxValue),
        LimitMember(24, "MinValue", &CMXDoubleCtrl::m_minValue),
        FmtDecimalMember(25),
        FmtThousandsMember(26),
        FmtIntDigitsMember(27, 0, IDS_BAD_FMTINTDIGITS),
        FmtDecDigitsMember(28, kMostDecimals, IDS_BAD_FMTDECDIGITS),
    };
}

const ControlClass& CMXDoubleCtrl::Class() {
    static const ControlClass edit{
        .type =
            {
                .name = "kodbEdit",
                .clsid = "{A5CC20B7-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                .dispatch = {"_DMXDouble", "{A5CC20B8-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                             Members(
                                 {
                                     {2, "DataSource"},   {3, "FontName"},       {4, "FontBold"},
                                     {5, "FontItalic"},   {6, "FontStrikeThru"}, {7, "Modified"},
                                     {8, "SelLength"},    {9, "SelStart"},       {10, "SelText"},
                                     {11, "AutoScroll"},  {12, "BorderEffect"},  {13, "DataProperty"},
                                     {14, "DisplayOnly"}, {15, "EOLTab"},        {16, "ErrorBeep"},
                                     {17, "FocusSelect"}, {18, "Insert"},        {19, "Justification"},
                                     {20, "RawData"},     {29, "FontSize"},      {30, "FontUnderline"},
                                     {31, "ReadOnly"},    {32, "MousePointer"},  {33, "MouseIcon"},
                                     {34, "HdnHeight"},   {35, "HdnWidth"},      {36, "HdnDataPropCount"},
                                     {37, "ToolTip"},     {38, "DataField"},     {39, "DataChanged"},
                                 },
                                 OwnMembers())},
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
    StartAfresh();
}

std::string CMXDoubleCtrl::PlainValue() const {
    return FixedText(m_value, GetDecDigits(), GetDecimalChar());
}

std::string CMXDoubleCtrl::FormattedValue() const {
    return std::isfinite(m_value) ? WithSignColumn(PlainValue(), GetDecimalChar(), GetThousandsChar()) : "";
}

std::optional<double> CMXDoubleCtrl::ReadText(const std::string& text) const {
    return crt::atof(CleanNumericText(text, GetDecimalChar()));
}

bool CMXDoubleCtrl::IsChange(double number) const {
    return PassesChangeTest(m_value, number, GetDecDigits());
}

void CMXDoubleCtrl::ExchangeLimits(PropExchange& exchange) {
    exchange.Exchange("MaxValue", m_maxValue, kDoubleBuiltIns.maxValue);
    exchange.Exchange("MinValue", m_minValue, kDoubleBuiltIns.minValue);
}

void CMXDoubleCtrl::ResetLimits(const CMXSettingsStore& settings) {
    m_maxValue = settings.ReadDouble(IDS_KEY_MAXVALUE, kDoubleBuiltIns.maxValue);
    m_minValue = settings.ReadDouble(IDS_KEY_MINVALUE, kDoubleBuiltIns.minValue);
}

void CMXDoubleCtrl::ParseRawText() {
    // Infinity and NaN show as an empty field, and passing through it is not to make them zero.
    if (RawData().empty() && !std::isfinite(m_value)) return;
    std::string text = RawData();
    if (const size_t point = text.find(GetDecimalChar()); point != std::string::npos) text[point] = '.';
    UpdateValue(crt::atof(text));
}
