#include "edit/time/time_value.h"

#include <cmath>

#include "edit/text_routines.h"
#include "platform/kernel/crt.h"

namespace {

constexpr std::string_view kHalfDayLetters = "AaPp";
constexpr int16_t kNoon = 12;

/// Applies "a" or "p" to the hours; any other character changes nothing.
int32_t ToSeconds(TimeParts parts, char letter) {
    if (AnsiLower(letter) == 'a' && parts.hours == kNoon) parts.hours = 0;
    if (AnsiLower(letter) == 'p' && parts.hours != kNoon) parts.hours = static_cast<int16_t>(parts.hours + kNoon);
    return TimeToSeconds(parts);
}

/// A part that the text does not hold whole is 0.
TimeParts PartsOfRawText(std::string_view raw) {
    const auto part = [&](size_t start) {
        return raw.size() >= start + 2 ? crt::atoi(raw.substr(start, 2)) : int16_t{0};
    };
    return {part(0), part(2), part(4)};
}

/// "a" or "p" for the designator that comes first in the text, ignoring case; 0 for none. Where both start at one
/// place, the longer one is meant.
char DesignatorLetter(std::string_view text, const TimeFormat& format) {
    for (size_t at = 0; at < text.size(); ++at) {
        const auto starts = [&](const std::string& designator) {
            return !designator.empty() && StartsWithIgnoreCase(text.substr(at), designator);
        };
        const bool morning = starts(format.morning);
        const bool afternoon = starts(format.afternoon);
        if (morning && afternoon && format.morning.size() == format.afternoon.size()) return '\0';
        if (morning && afternoon) return format.morning.size() > format.afternoon.size() ? 'a' : 'p';
        if (morning || afternoon) return morning ? 'a' : 'p';
    }
    return '\0';
}

std::string Digits(const TimeFormat& format, const TimeParts& parts, std::string_view separator) {
    const int hours = format.twelveHours ? (parts.hours + kNoon - 1) % kNoon + 1 : parts.hours;
    std::string text = Padded(hours, 2).append(separator).append(Padded(parts.minutes, 2));
    return format.showSeconds ? text.append(separator).append(Padded(parts.seconds, 2)) : text;
}

}  // namespace

int32_t TimeToSeconds(const TimeParts& parts) {
    if (parts.hours == -1 || parts.minutes == -1 || parts.seconds == -1) return kEmptyTime;
    return parts.hours * 3600 + parts.minutes * 60 + parts.seconds;
}

TimeParts SecondsToTime(int32_t seconds) {
    if (!IsTimeOfDay(seconds)) return {};
    return {static_cast<int16_t>(seconds / 3600), static_cast<int16_t>(seconds / 60 % 60),
            static_cast<int16_t>(seconds % 60)};
}

int32_t TimeOfDate(double days, double precision) {
    // Beyond this, the day count has left no digits for a time.
    constexpr double kMostDays = 1e15;
    constexpr double kLeastAllowance = 1e-4;
    if (!(std::abs(days) < kMostDays)) return kEmptyTime;
    const double allowance = std::clamp(std::abs(days) * precision * kSecondsPerDay, kLeastAllowance, 0.5);
    const double seconds = std::fmod(days, 1) * kSecondsPerDay;
    return seconds - allowance <= -1 ? kEmptyTime
                                     : std::min(static_cast<int32_t>(seconds + allowance), kLastSecond);
}

std::optional<int32_t> ParseWrittenRawText(std::string_view raw) {
    if (raw.size() < 4 || raw.size() > 7) return std::nullopt;
    if (HasNoDigits(raw)) return kEmptyTime;
    const bool hasLetter = raw.size() % 2 == 1;
    if (hasLetter && kHalfDayLetters.find(raw.back()) == std::string_view::npos) return std::nullopt;
    return ToSeconds(PartsOfRawText(raw), hasLetter ? raw.back() : ' ');
}

std::string TimeFormat::DisplayText(int32_t time) const {
    if (!IsTimeOfDay(time)) return {};
    const TimeParts parts = SecondsToTime(time);
    std::string text = Digits(*this, parts, {&separator, 1}) + ' ';
    if (!leadingZero && text.front() == '0') text.front() = ' ';
    return twelveHours ? text + (parts.hours < kNoon ? morning : afternoon) : text;
}

std::string TimeFormat::RawText(int32_t time) const {
    if (!IsTimeOfDay(time)) return std::string(RawLength(), fill);
    const TimeParts parts = SecondsToTime(time);
    return Digits(*this, parts, "") + (!twelveHours ? "" : parts.hours < kNoon ? "a" : "p");
}

int32_t TimeFormat::ParseRawText(std::string raw) const {
    if (HasNoDigits(raw) || raw.size() < 2) return kEmptyTime;
    std::ranges::replace(raw, fill, ' ');
    const size_t digits = showSeconds && raw.size() >= 6 ? 6 : 4;
    return ToSeconds(PartsOfRawText(Field(raw, 0, digits)), twelveHours ? FirstCharacter(Field(raw, digits)) : ' ');
}

int32_t TimeFormat::ParseTimeText(std::string_view text) const {
    if (HasNoDigits(text)) return kEmptyTime;
    const char designator = DesignatorLetter(text, *this);
    TimeParts parts{crt::atoi(text), 0, 0};
    // A leading blank stands for the hour's zero, even where blanks separate.
    text = Trim(text);
    for (int16_t* part : {&parts.minutes, &parts.seconds}) {
        const size_t at = text.find(separator);
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
        *part = crt::atoi(text);
    }
    // A text that carries neither designator may still say which half of the day it means by a first letter.
    return ToSeconds(parts,
                     designator ? designator : FirstCharacter(Field(text, text.find_first_of(kHalfDayLetters))));
}
