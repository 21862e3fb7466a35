#include "container/data/moment.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <span>

#include "platform/kernel/ansi.h"
#include "platform/kernel/crt.h"
#include "platform/kernel/international.h"

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kDayZero{chrono::year{1899} / 12 / 30};
constexpr int32_t kFirstDay = -657'434;
/// The Julian day number of midnight on day 0.
constexpr double kJulianDayZero = 2'415'018.5;
constexpr int32_t kLastDay = 2'958'465;
constexpr int kCentury = 100;
constexpr int kNoon = 12;
constexpr size_t kYearDigits = 4;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kIsoDate = "0000-00-00";
constexpr std::string_view kIsoOrder = "yMd";

using Numbers = std::span<const std::string_view>;

/// The runs of digits. Nothing when there is a letter among them, or a run that is too long for any part.
std::vector<std::string_view> SplitNumbers(std::string_view text) {
    std::vector<std::string_view> numbers;
    while (!text.empty()) {
        const size_t length = std::min(text.find_first_not_of(kDigits), text.size());
        if (length > kYearDigits || AnsiUpper(text.front()) != AnsiLower(text.front())) return {};
        if (length > 0) numbers.push_back(text.substr(0, length));
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    return numbers;
}

/// A "0" in the shape stands for any digit.
bool StartsWithShape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(text.substr(0, shape.size()), shape,
                              [](char c, char wanted) { return wanted == '0' ? IsDigit(c) : c == wanted; });
}

chrono::year_month_day ToCivil(int32_t day) {
    return kDayZero + chrono::days{day};
}

std::optional<int32_t> ToDay(int year, unsigned month, unsigned day) {
    const auto date = chrono::year{year} / chrono::month{month} / chrono::day{day};
    const auto number = static_cast<int32_t>((chrono::sys_days{date} - kDayZero).count());
    const bool valid = month < kCentury && day < kCentury && date.ok() && number >= kFirstDay;
    return valid ? std::optional{number} : std::nullopt;
}

std::optional<int32_t> ToSecond(Numbers numbers) {
    if (numbers.size() != 2 && numbers.size() != 3) return std::nullopt;
    const chrono::hours hours{crt::atol(numbers[0])};
    const chrono::minutes minutes{crt::atol(numbers[1])};
    const chrono::seconds seconds{numbers.size() == 3 ? crt::atol(numbers[2]) : 0};
    if (hours >= chrono::days{1} || minutes >= chrono::hours{1} || seconds >= chrono::minutes{1})
        return std::nullopt;
    return static_cast<int32_t>((hours + minutes + seconds).count());
}

/// How dates are written: the letters y, M and d in their order, and what stands between the parts.
struct DateStyle {
    std::string_view order;
    char separator;
};

DateStyle UsersDateStyle() {
    const std::string picture = InternationalText("sShortDate");
    const size_t separator = picture.find_first_not_of(kIsoOrder);
    return {picture.starts_with('y')   ? kIsoOrder
            : picture.starts_with('d') ? "dMy"
                                       : "Mdy",
            separator == std::string::npos ? '/' : picture[separator]};
}

std::string Padded(int64_t number, size_t width = 2) {
    const std::string digits = std::to_string(number);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string FormatDate(int32_t day, DateStyle style) {
    const auto date = ToCivil(day);
    const std::array parts{Padded(int{date.year()}, kYearDigits), Padded(unsigned{date.month()}),
                           Padded(unsigned{date.day()})};
    const auto part = [&](size_t place) { return parts.at(kIsoOrder.find(style.order[place])); };
    return part(0) + style.separator + part(1) + style.separator + part(2);
}

std::string Format(const Moment& moment, DateStyle style, const std::string& timeSeparator) {
    std::string date = moment.day ? FormatDate(*moment.day, style) : "";
    if (!moment.second) return date;
    const chrono::hh_mm_ss time{chrono::seconds{*moment.second}};
    return date + (moment.day ? " " : "") + Padded(time.hours().count()) + timeSeparator +
           Padded(time.minutes().count()) + timeSeparator + Padded(time.seconds().count());
}

/// Takes a closing "AM" or "PM" off the text, and answers with the hour at which that half of the day starts.
std::optional<int> TakeHalfOfDay(std::string_view& text) {
    struct Half {
        std::string designator;
        int firstHour;
    };
    text = Trim(text);
    for (const auto& [designator, firstHour] :
         {Half{InternationalText("s1159"), 0}, Half{InternationalText("s2359"), kNoon}, Half{"AM", 0},
          Half{"PM", kNoon}}) {
        if (designator.empty() || text.size() < designator.size()) continue;
        if (!EqualsIgnoreCase(text.substr(text.size() - designator.size()), designator)) continue;
        text.remove_suffix(designator.size());
        return firstHour;
    }
    return std::nullopt;
}

/// An hour past noon is taken as it is, whatever follows it.
std::optional<int32_t> InHalfOfDay(std::optional<int32_t> second, std::optional<int> firstHour) {
    constexpr int32_t kHour = 3600;
    if (!second || !firstHour || *second / kHour > kNoon) return second;
    return *second % (kNoon * kHour) + *firstHour * kHour;
}

/// A date's part in WIN.INI's order, or in SQLite's where the date begins with the whole year.
std::string_view DatePart(Numbers numbers, char letter) {
    const std::string_view order = numbers.front().size() == kYearDigits ? kIsoOrder : UsersDateStyle().order;
    return numbers[order.find(letter)];
}

/// A year of one or two digits leaves its century to be guessed.
bool IsShortYear(std::string_view year) {
    return year.size() <= 2;
}

}  // namespace

std::optional<Moment> Moment::FromDays(double days) {
    if (!(days > kFirstDay - 1 && days < kLastDay + 1)) return std::nullopt;
    double whole = 0;
    const auto second = static_cast<int32_t>(std::lround(std::abs(std::modf(days, &whole)) * kSecondsPerDay));
    return Moment{static_cast<int32_t>(whole), std::min(second, kSecondsPerDay - 1)};
}

std::optional<Moment> Moment::FromJulianDay(double julianDay) {
    const double days = julianDay - kJulianDayZero;
    if (!(days > kFirstDay - 1 && days < kLastDay + 1)) return std::nullopt;
    const double day = std::floor(days);
    const auto second = static_cast<int32_t>(std::lround((days - day) * kSecondsPerDay));
    // A second rounded up to midnight belongs to the next day.
    const int32_t carry = second / kSecondsPerDay;
    return Moment{static_cast<int32_t>(day) + carry, second % kSecondsPerDay};
}

std::optional<Moment> Moment::FromIso(std::string_view text) {
    Moment moment;
    if (StartsWithShape(text, kIsoDate)) {
        const auto numbers = SplitNumbers(text.substr(0, kIsoDate.size()));
        moment.day = ToDay(crt::atol(numbers[0]), crt::atol(numbers[1]), crt::atol(numbers[2]));
        text.remove_prefix(kIsoDate.size());
        if (!moment.day || text.empty()) return moment.day ? std::optional{moment} : std::nullopt;
        if (text.starts_with(' ') || text.starts_with('T')) text.remove_prefix(1);
    }
    if (!StartsWithShape(text, "00:00")) return std::nullopt;
    // Parts of a second and the zone do not show.
    moment.second = ToSecond(SplitNumbers(text.substr(0, text.find_first_of(".Z+-"))));
    return moment.second ? std::optional{moment} : std::nullopt;
}

std::optional<Moment> Moment::FromUsersDate(std::string_view text) {
    const auto firstHour = TakeHalfOfDay(text);
    const auto numbers = SplitNumbers(text);
    if (numbers.size() < kIsoOrder.size() || IsShortYear(DatePart(numbers, 'y'))) return std::nullopt;
    const auto part = [&](char letter) { return crt::atol(DatePart(numbers, letter)); };

    const Numbers time = Numbers{numbers}.subspan(kIsoOrder.size());
    const Moment moment{ToDay(part('y'), part('M'), part('d')), InHalfOfDay(ToSecond(time), firstHour)};
    return moment.day && (moment.second || time.empty()) ? std::optional{moment} : std::nullopt;
}

bool Moment::HasShortYear(std::string_view text) {
    TakeHalfOfDay(text);
    const auto numbers = SplitNumbers(text);
    if (numbers.size() < kIsoOrder.size() || !IsShortYear(DatePart(numbers, 'y'))) return false;
    // Of a leap year, so that only a month and day that no year has tell of no date at all.
    constexpr int kLeapYear = 2000;
    return ToDay(kLeapYear, crt::atol(DatePart(numbers, 'M')), crt::atol(DatePart(numbers, 'd'))).has_value();
}

std::optional<Moment> Moment::FromUsersTime(std::string_view text) {
    const auto firstHour = TakeHalfOfDay(text);
    const auto second = InHalfOfDay(ToSecond(SplitNumbers(text)), firstHour);
    return second ? std::optional{Moment{.second = second}} : std::nullopt;
}

double Moment::ToDays() const {
    const double whole = std::abs(day.value_or(0));
    double days = whole + static_cast<double>(second.value_or(0)) / kSecondsPerDay;
    while ((days - whole) * kSecondsPerDay < second.value_or(0)) days = std::nextafter(days, whole + 1);
    // Before day 0 the fraction still counts from midnight on.
    return day.value_or(0) < 0 ? -days : days;
}

double Moment::ToJulianDay() const {
    return kJulianDayZero + day.value_or(0) + static_cast<double>(second.value_or(0)) / kSecondsPerDay;
}

std::string Moment::ToIso() const {
    return Format(*this, {kIsoOrder, '-'}, ":");
}

std::string Moment::ToUsersText() const {
    const std::string separator = InternationalText("sTime");
    return Format(*this, UsersDateStyle(), separator.empty() ? ":" : separator);
}
