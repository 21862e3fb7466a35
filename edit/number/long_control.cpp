#include "edit/number/long_control.h"

#include "edit/number/number_text.h"
#include "edit/page_ids.h"
#include "resources/edit/bitmaps.h"

std::vector<Member> CMXLongCtrl::OwnMembers() {
    return {
        ShowZeroMember(1),
        ValueMember(12),
        FmtControlMember(23).ofEnum("enumFCTL"),
        LimitMember(24, "MaxValue", &CMXLongCtrl::m_maxValue),
        LimitMember(25, "MinValue", &CMXLongCtrl::m_minValue),
        FmtIntDigitsMember(27, 1, IDS_BAD_LONG_FMTINTDIGITS),
        FmtThousandsMember(28),
    };
}

const ControlClass& CMXLongCtrl::Class() {
    static const ControlClass edit{
        .type =
            {
                .name = "kolgEdit",
                .clsid = "{A5CC20B2-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                .dispatch = {"_DMXLong", "{A5CC20B3-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                             Members(
                                 {
                                     {2, "DataSource"},     {3, "FontName"},       {4, "FontBold"},
                                     {5, "FontItalic"},     {6, "FontStrikeThru"}, {7, "FontUnderline"},
                                     {8, "Modified"},       {9, "SelLength"},      {10, "SelStart"},
                                     {11, "SelText"},       {13, "AutoScroll"},    {14, "BorderEffect"},
                                     {15, "DataProperty"},  {16, "DisplayOnly"},   {17, "EOLTab"},
                                     {18, "ErrorBeep"},     {19, "FocusSelect"},   {20, "Insert"},
                                     {21, "Justification"}, {22, "RawData"},       {26, "FontSize"},
                                     {29, "ReadOnly"},      {30, "MousePointer"},  {31, "MouseIcon"},
                                     {32, "HdnHeight"},     {33, "HdnWidth"},      {34, "HdnDataPropCount"},
                                     {35, "ToolTip"},       {36, "DataField"},     {37, "DataChanged"},
                                 },
                                 OwnMembers())},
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
    return WithSignColumn(std::to_string(m_value), '\0', GetThousandsChar());
}

std::optional<int32_t> CMXLongCtrl::ReadText(const std::string& text) const {
    return ReadLong(CleanNumericText(text, '\0')).value;
}

void CMXLongCtrl::SetBoundValue(const Variant& value) {
    // An unsigned field gives its 32 bits as they are.
    SetValue(value.type() == VT_UI4 ? static_cast<int32_t>(value.As<int64_t>()) : WholeNumberOf(value).value_or(0));
}

void CMXLongCtrl::ExchangeLimits(PropExchange& exchange) {
    exchange.Exchange("MaxValue", m_maxValue, kLongBuiltIns.maxValue);
    exchange.Exchange("MinValue", m_minValue, kLongBuiltIns.minValue);
}

void CMXLongCtrl::ResetLimits(const CMXSettingsStore& settings) {
    m_maxValue = settings.ReadLong(IDS_KEY_MAXVALUE, kLongBuiltIns.maxValue);
    m_minValue = settings.ReadLong(IDS_KEY_MINVALUE, kLongBuiltIns.minValue);
}

/// The number in the control's name, so that new controls can be told apart.
int32_t CMXLongCtrl::InitialValue() const {
    const std::string name = AmbientDisplayName();
    return ReadLong({std::ranges::find_if(name, IsDigit), name.end()}).value;
}

/// The sign has a place only while it is needed, so that the last digit of a positive number ends the line.
EditTemplate CMXLongCtrl::BuildTemplate(char inserting) {
    const bool takingMinus = inserting == '-' && CaretPosition() == 0;
    const bool hasSignPlace = AllowsMinus() && (RawData().empty() || RawData().starts_with('-') || takingMinus);
    return EditTemplate{(hasSignPlace ? 1 : 0) + m_fmtIntDigits};
}

void CMXLongCtrl::ParseRawText() {
    UpdateValue(ReadLong(RawData()).value);
}

bool CMXLongCtrl::IsInRange() {
    return CMXNumberEdit::IsInRange() && !ReadLong(RawData()).overflowed;
}
