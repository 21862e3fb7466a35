/*
 * Turns what a control gives or a column holds into a day, a second of the day, or both, and back
 * into the stored form. StoreMoment reads the previous value with ReadMoment, lets Merge replace
 * only the parts that the new value has or clears, and writes the result in the form of the
 * sample. An absent part differs from a zero one throughout: absent means "keep what was there".
 * PartShownBy tells callers which part an empty value should later clear. Nothing here keeps state
 * between calls.
 */
#include "container/data/date_fields.h"

#include <cmath>

#include "platform/kernel/ansi.h"

namespace {

/// What a date edit that counts in automation's days holds while it is empty.
constexpr double kEmptyDate = -693'959;

std::optional<Moment> FromSeconds(int64_t seconds) {
    if (seconds < 0 || seconds >= Moment::kSecondsPerDay) return std::nullopt;
    return Moment{.second = static_cast<int32_t>(seconds)};
}

// Drops the part that the number only implies, so that Merge does not overwrite a stored one with
// it. For a column of times 0.5 gives noon and no day; for a column of dates 36526.0 gives a day
// and no time.
std::optional<Moment> FromNumber(ColumnKind kind, double days) {
    auto moment = Moment::FromDays(days);
    if (moment && kind == ColumnKind::Time && moment->day == 0) moment->day.reset();
    if (moment && kind != ColumnKind::Time && moment->second == 0) moment->second.reset();
    return moment;
}

/// A time edit's: the fraction of a day, which is just below zero while it is empty.
bool IsTimeOfDay(const Variant& value) {
    return value.type() == VT_R8 && std::abs(value.As<double>()) < 1;
}

/// The person sees the year as it is written, so the column is given no other century than that.
std::optional<Moment> FromText(ColumnKind kind, const std::string& text) {
    if (const auto moment = Moment::FromIso(text)) return moment;
    if (kind == ColumnKind::Time) return Moment::FromUsersTime(text);
    if (Moment::HasShortYear(text))
        throw OleError{DISP_E_TYPEMISMATCH, "The year has no century, and would be stored in one that was guessed"};
    if (const auto date = Moment::FromUsersDate(text)) return date;
    // A time edit's text gives the time of day.
    return kind == ColumnKind::DateTime ? Moment::FromUsersTime(text) : std::nullopt;
}

bool IsEmpty(const Variant& value) {
    if (value.type() == VT_EMPTY || value.type() == VT_NULL) return true;
    if (value.type() == VT_I4) return value.As<double>() == kEmptyDate;
    // A text without a single digit counts as empty, such as an edit mask's "__/__/__".
    return value.type() == VT_BSTR &&
           Trim(value.As<std::string>()).find_first_of("0123456789") == std::string_view::npos;
}

/// The parts that a control's value sets.
Moment ToMoment(ColumnKind kind, const Variant& value) {
    std::optional<Moment> moment;
    if (value.type() == VT_BSTR) {
        moment = FromText(kind, value.As<std::string>());
    } else if (IsTimeOfDay(value)) {
        moment = FromNumber(ColumnKind::Time, value.As<double>());
    } else if (kind == ColumnKind::Time && value.type() == VT_I4) {
        // In a column of times a whole number counts seconds, so 3600 is one o'clock; elsewhere it
        // counts days.
        moment = FromSeconds(value.As<int64_t>());
    } else {
        moment = FromNumber(kind, value.As<double>());
    }
    if (!moment) throw OleError{DISP_E_TYPEMISMATCH, "No such date or time"};
    return *moment;
}

Moment Merge(ColumnKind kind, const Variant& value, const Moment& previous, MomentPart part) {
    // Must come before IsEmpty, which does not look at reals. The day stays, whatever `part` says.
    if (IsTimeOfDay(value) && value.As<double>() < 0) return {.day = previous.day};
    if (IsEmpty(value)) {
        if (part == MomentPart::Date) return {.second = previous.second};
        return part == MomentPart::Time ? Moment{.day = previous.day} : Moment{};
    }
    const Moment given = ToMoment(kind, value);
    return {given.day ? given.day : previous.day, given.second ? given.second : previous.second};
}

/// Where only the date changes, the rest of the text stays: it may have parts of a second, or a zone.
std::string ToIso(const Moment& moment, const Moment& previous, const SqlValue& stored) {
    const auto* text = std::get_if<std::string>(&stored);
    // The old text's tail can be kept only if it began with a day and the time is unchanged. A new
    // day turns "2024-03-01 10:20:30.25" into "2024-03-05 10:20:30.25".
    if (!text || !previous.day || !moment.day || moment.second != previous.second) return moment.ToIso();
    const std::string date = Moment{.day = moment.day}.ToIso();
    return date + text->substr(date.size());
}

}  // namespace

std::optional<Moment> ReadMoment(ColumnKind kind, const SqlValue& stored) {
    if (kind != ColumnKind::Date && kind != ColumnKind::DateTime && kind != ColumnKind::Time) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&stored)) return Moment::FromIso(*text);
    const auto* whole = std::get_if<int64_t>(&stored);
    if (whole && kind == ColumnKind::Time) return FromSeconds(*whole);
    const auto* real = std::get_if<double>(&stored);
    if (!whole && !real) return std::nullopt;
    const double number = real ? *real : static_cast<double>(*whole);
    if (kind == ColumnKind::Time) return FromNumber(kind, number);
    auto moment = Moment::FromJulianDay(number);
    // Julian days begin at noon, so midnight is a number ending in .5: 2451544.5 is read as
    // 2000-01-01 without a time.
    if (moment && moment->second == 0) moment->second.reset();
    return moment;
}

MomentPart PartShownBy(const Variant& shown) {
    if (shown.type() == VT_BSTR) {
        const std::string text = shown.As<std::string>();
        if (Moment::HasShortYear(text) || Moment::FromUsersDate(text)) return MomentPart::Date;
        return Moment::FromUsersTime(text) ? MomentPart::Time : MomentPart::Whole;
    }
    if (IsTimeOfDay(shown)) return MomentPart::Time;
    if (shown.type() == VT_I4 || shown.type() == VT_DATE) {
        const auto days = shown.As<double>();
        // A VT_DATE at exactly midnight therefore counts as a date alone.
        return days == std::trunc(days) ? MomentPart::Date : MomentPart::Whole;
    }
    return MomentPart::Whole;
}

SqlValue StoreMoment(ColumnKind kind, const Variant& value, const SqlValue& previous, const SqlValue& sample,
                     MomentPart part) {
    const Moment before = ReadMoment(kind, previous).value_or(Moment{});
    Moment moment = Merge(kind, value, before, part);
    // Neither part is left, as when the only one held was cleared.
    if (moment == Moment{}) return SqlNull{};

    const bool whole = std::holds_alternative<int64_t>(sample);
    // Whole seconds have no room for a day, so it is dropped.
    if (whole && kind == ColumnKind::Time) return int64_t{moment.second.value_or(0)};
    if (whole || std::holds_alternative<double>(sample))
        return kind == ColumnKind::Time ? moment.ToDays() : moment.ToJulianDay();
    // A first date in such a column gets an explicit midnight; one that already held a day without
    // a time stays without.
    if (kind == ColumnKind::DateTime && !before.day) moment.second = moment.second.value_or(0);
    return ToIso(moment, before, previous);
}
