// The date edit's value, and how it answers the engine.

#include "edit/bound_numbers.h"
#include "edit/date/date_control.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/international.h"

namespace {

constexpr size_t kPictureBuffer = 12;

/// Orders dates whatever the control's own numbering can hold.
int32_t DayNumber(const Date& date) {
    return DateToSerial(kVisualBasicDates, date);
}

}  // namespace

// FmtControl is switch and order in one: 0 reads the short date picture anew at each call, and 1
// to 3 go on as the Order itself. The values are passed by position, so they must follow the order
// of DateFormat's fields.
DateFormat CMXDateCtrl::Format() const {
    if (m_fmtControl == 0)
        return DateFormat::FromPicture(InternationalText("sShortDate", kPictureBuffer), m_fillChar);
    return {m_fmtControl, m_fmtSeparator ? m_fmtSeparator : '-', m_fmtDay, m_fmtMonth, m_fmtYear, m_fillChar};
}

Date CMXDateCtrl::RequireDate(int32_t serial, int stringId) const {
    Require(Type().Holds(serial) || serial == Type().empty, stringId);
    return SerialToDate(Type(), serial);
}

int32_t CMXDateCtrl::SerialOf(const Date& date) const {
    return date.empty() || IsValidDate(Type(), date) ? DateToSerial(Type(), date) : Type().invalid;
}

/// Dates that have no serial can be told apart only by their parts.
bool CMXDateCtrl::IsAnotherDateThan(const Date& before) const {
    // 30 and 31 February share the invalid serial, so comparing serials alone would miss a change
    // from one to the other.
    const int32_t serial = SerialOf(m_value);
    return serial == Type().invalid ? m_value != before : serial != SerialOf(before);
}

int32_t CMXDateCtrl::GetValue() {
    TakeTypedValue();
    return SerialOf(m_value);
}

void CMXDateCtrl::SetValue(int32_t serial) {
    const Date date = RequireDate(serial, IDS_BAD_DATE_VALUE);
    if (serial == SerialOf(m_value)) return;
    m_value = date;
    ShowWrittenValue();
}

Variant CMXDateCtrl::GetBoundValue(VARTYPE columnType) {
    // GetValue takes the typed text first, so m_value is up to date below. For a date column the
    // serial is then counted again from m_value, because this one is in the control's own
    // numbering.
    const int32_t serial = GetValue();
    if (columnType != VT_DATE) return serial;
    // The empty date is the one that automation's numbering keeps for it.
    if (m_value.empty()) return kVisualBasicDates.empty;
    return Variant::Date(DateToSerial(kVisualBasicDates, m_value));
}

void CMXDateCtrl::SetBoundValue(const Variant& value) {
    // Currency and boolean fields count as no date. The fraction of an automation date is its time
    // of day and is cut off: 36526.75 gives 36526, where rounding would give the next day.
    std::optional<int32_t> serial =
        value.type() == VT_CY || value.type() == VT_BOOL ? std::nullopt : WholeNumberOf(value);
    if (serial && value.type() == VT_DATE) serial = DateToSerial(Type(), SerialToDate(kVisualBasicDates, *serial));
    // What did not convert, or lies outside the DateType's range, empties the control rather than
    // reaching RequireDate as a serial it would refuse.
    SetValue(serial && Type().Holds(*serial) ? *serial : Type().empty);
}

Variant CMXDateCtrl::GetBoundTextFor(VARTYPE columnType) {
    TakeTypedValue();
    if (m_value.empty()) return GetBoundText();
    if (columnType == VT_DATE) return GetBoundValue(columnType);
    // A text keeps the whole year, which the field may show with two digits or not at all.
    DateFormat whole = Format();
    if (whole.year == DateFormat::kFourDigits) return GetBoundText();
    whole.year = DateFormat::kFourDigits;
    return whole.DisplayText(m_value);
}

bool CMXDateCtrl::IsSavable() {
    TakeTypedValue();
    return m_value.empty() || IsComplete();
}

void CMXDateCtrl::SetDateType(int16_t type) {
    // m_dateType is replaced before any limit is converted, so Type() below is already the new
    // numbering. The old type only tells a real widening from setting 0 again, which must leave
    // the limits alone.
    const bool wasNarrow = std::exchange(m_dateType, RequireRange(type, 0, 1, IDS_BAD_DATETYPE)) != 0;
    if (type == 1) {
        NarrowToMirevaneDates();
    } else if (wasNarrow) {
        // Only a limit still at its built-in value is widened; one that was set to something else
        // is kept.
        if (m_maxValue == kDateBuiltIns.maxValue) m_maxValue = SerialToDate(Type(), Type().largest);
        if (m_minValue == kDateBuiltIns.minValue) m_minValue = SerialToDate(Type(), Type().smallest);
    }
    Accepted(Properties().Find(kDateType).name());
}

void CMXDateCtrl::NarrowToMirevaneDates() {
    const auto isHeld = [](const Date& limit) { return kMirevaneDates.Holds(DateToSerial(kMirevaneDates, limit)); };
    if (!isHeld(m_maxValue)) m_maxValue = kDateBuiltIns.maxValue;
    if (!isHeld(m_minValue)) m_minValue = kDateBuiltIns.minValue;
    // A date with a part missing cannot be ranked against the limits, so it stays as it was
    // entered.
    if (m_value.month == 0 || m_value.day == 0 || m_value.year == 0 || IsInRange()) return;

    if (DayNumber(m_value) > DayNumber(m_maxValue)) m_value = m_maxValue;
    if (DayNumber(m_value) < DayNumber(m_minValue)) m_value = m_minValue;
    RebuildTexts();
    NotifyDataChange(kValueProperty);
}

bool CMXDateCtrl::IsInRange() {
    return DayNumber(m_value) >= DayNumber(m_minValue) && DayNumber(m_value) <= DayNumber(m_maxValue);
}

EditTemplate CMXDateCtrl::BuildTemplate(char /*inserting*/) {
    const DateFormat format = Format();
    const bool yearFirst = format.order == DateFormat::kYearMonthDay;
    // The year has four places even where it is shown with two digits, so the inputs add up to the
    // eight of the raw text: 4 + 2 + 2 or 2 + 2 + 4.
    return EditTemplate{yearFirst ? 4 : 2}
        .AddLiteral(format.separator)
        .AddInputs(2)
        .AddLiteral(format.separator)
        .AddInputs(yearFirst ? 2 : 4);
}

void CMXDateCtrl::ParseRawText() {
    // A two-digit year joins the century of the year held so far: with 1998 held, 05 becomes 1905.
    // With no year held, today's century serves.
    const Date typed = Format().ParseRawText(RawData(), m_value.year != 0 ? m_value.year : Today().year);
    if (std::exchange(m_value, typed) != typed) NotifyDataChange(kValueProperty);
}

bool CMXDateCtrl::ApplyText(const std::string& text) {
    // The arguments are worked out before the exchange, so the parser still sees the old date and
    // can keep the parts that the text does not reach.
    const Date before = std::exchange(m_value, Format().ParseDateText(text, m_value, Today().year));
    ReportValueAhead();
    if (!IsAnotherDateThan(before)) return false;
    m_bDataChanged = true;
    FormatRawText();
    return true;
}

CMXEditEngine::RawDataResult CMXDateCtrl::ApplyRawData(const std::string& raw) {
    // An empty raw text is let through and clears the date, since each field then reads as 0.
    if (!raw.empty() && raw.size() != DateFormat::kRawLength) return RawDataResult::Refused;
    const Date before = m_value;
    // The raw text has to be replaced before the dates can be compared, so the flag is kept here
    // and put back when the same date comes out.
    const bool wasChanged = m_bDataChanged;
    UpdateRawData(raw, Reporting::Nothing);
    ParseRawText();
    if (!IsAnotherDateThan(before)) {
        m_bDataChanged = wasChanged;
        return RawDataResult::Unchanged;
    }
    RebuildTexts();
    return RawDataResult::Changed;
}
