// The time edit's value, and how it answers the engine.

#include <cfloat>

#include "edit/bound_numbers.h"
#include "edit/text_routines.h"
#include "edit/time/time_control.h"
#include "platform/kernel/international.h"

namespace {

constexpr size_t kLongestDesignator = 5;

// A property text that is not empty wins and is cut to five characters; an empty one falls back to
// the international setting under the key.
std::string Designator(const std::string& own, std::string_view key) {
    return own.empty() ? InternationalText(key, kLongestDesignator + 1) : own.substr(0, kLongestDesignator);
}

}  // namespace

TimeFormat CMXTimeCtrl::Format() const {
    // Only kFromWinIni consults the setting, where any number but 0 counts as yes. An iTime of 1
    // therefore means the 24-hour clock, which is why twelveHours negates the answer.
    const auto chosen = [](int16_t choice, std::string_view key) {
        return choice == kFromWinIni ? InternationalNumber(key) != 0 : choice == kYes;
    };
    // The separator has two fallbacks, the setting and then a colon, so the template never gets
    // the character 0 as its literal.
    const char separator = m_fmtSeparator ? m_fmtSeparator : InternationalChar("sTime");
    return {
        .separator = separator ? separator : ':',
        .twelveHours = !chosen(m_fmtHours, "iTime"),
        .showSeconds = m_fmtSeconds == 0,
        .leadingZero = chosen(m_fmtLeadingZero, "iTLZero"),
        .morning = Designator(m_fmtAM, "s1159"),
        .afternoon = Designator(m_fmtPM, "s2359"),
        .fill = m_fillChar,
    };
}

int32_t CMXTimeCtrl::RequireTime(int32_t time, int stringId) const {
    Require(IsTimeOfDay(time) || time == kEmptyTime, stringId);
    return time;
}

bool CMXTimeCtrl::UpdateValue(int32_t time) {
    // The exchange stores the new time and compares the old one, so an equal time neither marks
    // the data as changed nor reports anything.
    if (std::exchange(m_value, time) == time) return false;
    m_bDataChanged = true;
    ReportValueAhead();
    return true;
}

int32_t CMXTimeCtrl::GetValue() {
    TakeTypedValue();
    return m_value;
}

void CMXTimeCtrl::SetValue(int32_t time) {
    m_heldEntry.clear();
    // The empty time replaces an entry beyond the day, although leaving the field has already emptied the value.
    if (std::exchange(m_value, RequireTime(time, IDS_BAD_TIME_VALUE)) != time || !IsSavable()) ShowWrittenValue();
}

Variant CMXTimeCtrl::GetBoundValue(VARTYPE columnType) {
    const int32_t time = GetValue();
    // Real columns take a fraction of a day: noon, 43200 seconds, becomes 0.5. Other columns take
    // the seconds.
    return IsReal(columnType) ? Variant{static_cast<double>(time) / kSecondsPerDay} : time;
}

bool CMXTimeCtrl::IsSavable() {
    // Leaving the field empties a time beyond the day, but the entry stands until it is typed again.
    const int32_t entry = Format().ParseRawText(RawData());
    return entry == kEmptyTime || IsTimeOfDay(entry);
}

std::string CMXTimeCtrl::GetEntryText() {
    std::string entry = CMXEditShell::GetEntryText();
    const TimeFormat format = Format();
    // For an empty entry this wraps around, which does no harm because the size is tested before
    // the index is used. A raw ending such as "-p" becomes a space and the afternoon designator.
    const size_t half = entry.size() - 1;
    if (!format.twelveHours || entry.size() < 2 || entry[half - 1] != '-') return entry;
    const char letter = AnsiLower(entry[half]);
    entry.replace(half - 1, 2, " " + (letter == 'p' ? format.afternoon : format.morning));
    return entry;
}

void CMXTimeCtrl::SetBoundValue(const Variant& value) {
    int32_t time = kEmptyTime;
    if (IsReal(value.type())) {
        // The tolerance follows the precision of the column, as a single holds a fraction of a day
        // far less exactly than a double.
        time = TimeOfDate(value.As<double>(), value.type() == VT_R4 ? FLT_EPSILON : DBL_EPSILON);
    } else if (value.type() != VT_BOOL) {
        time = NumberOf<int32_t>(value).value_or(kEmptyTime);
    }
    // Anything that is no time of day, a Boolean included, arrives as the empty time, so
    // SetValue's check does not refuse it.
    SetValue(IsTimeOfDay(time) ? time : kEmptyTime);
}

EditTemplate CMXTimeCtrl::BuildTemplate(char /*inserting*/) {
    const TimeFormat format = Format();
    // With seconds and the 12-hour clock this makes ten positions: two digits, separator, two
    // digits, separator, two digits, a hyphen and the letter. IsValidChar relies on the letter
    // being last.
    EditTemplate shape = EditTemplate{2}.AddLiteral(format.separator).AddInputs(2);
    if (format.showSeconds) shape.AddLiteral(format.separator).AddInputs(2);
    if (format.twelveHours) shape.AddLiteral('-').AddInputs(1);
    return shape;
}

void CMXTimeCtrl::BuildDisplayText() {
    // The member is set directly, not through UpdateValue, so emptying it here is not reported as
    // another change.
    if (!IsTimeOfDay(m_value)) m_value = kEmptyTime;
    UpdateText(Format().DisplayText(m_value));
}

/// It is the start of the selection that the character will take, not the caret's end of it.
bool CMXTimeCtrl::IsValidChar(char& character) {
    const int position = Template().NextInput(GetSelectionStart());
    if (Format().twelveHours && position == Template().length() - 1)
        return AnsiLower(character) == 'a' || AnsiLower(character) == 'p';
    return IsDigit(character) || (character == ' ' && position == 0);
}

void CMXTimeCtrl::ParseRawText() {
    // Example without seconds: the value 37845 is 10:30:45 and the entry 10:30 parses to 37800.
    // That equals 37845 less its 45 seconds, so 37845 is kept.
    int32_t time = Format().ParseRawText(RawData());
    // An entry without seconds stands for the value with its seconds while its hour and minute are the value's.
    if (!Format().showSeconds && IsTimeOfDay(m_value) && time == m_value - m_value % kSecondsPerMinute)
        time = m_value;
    m_heldEntry = time == kEmptyTime || IsTimeOfDay(time) ? "" : RawData();
    UpdateValue(time);
}

void CMXTimeCtrl::FormatRawText() {
    // An empty value is shown as the held entry if there is one, so the person still sees what was
    // typed.
    UpdateRawData(m_value == kEmptyTime && !m_heldEntry.empty() ? m_heldEntry : Format().RawText(m_value));
}

bool CMXTimeCtrl::RestoreUndo() {
    // Value and held entry go back as a pair, since FormatRawText needs both. ShowUndoneValue does
    // the reporting and redrawing.
    m_value = m_undo;
    m_heldEntry = m_undoEntry;
    return true;
}

void CMXTimeCtrl::ShowUndoneValue() {
    ReportValueAhead();
    RebuildTexts();
}

bool CMXTimeCtrl::ApplyText(const std::string& text) {
    m_heldEntry.clear();
    // A text without digits is reported even if the value turns out to be the same.
    if (HasNoDigits(text)) ReportValueAhead();
    if (!UpdateValue(Format().ParseTimeText(text))) return false;
    FormatRawText();
    return true;
}

CMXEditEngine::RawDataResult CMXTimeCtrl::ApplyRawData(const std::string& raw) {
    // Refused raw data returns before anything is touched, so the value and the held entry both
    // survive it.
    const std::optional<int32_t> time = ParseWrittenRawText(raw);
    if (!time) return RawDataResult::Refused;
    m_heldEntry.clear();
    if (!UpdateValue(*time)) return RawDataResult::Unchanged;
    RebuildTexts();
    return RawDataResult::Changed;
}
