/*
 * Turns dates into text and back in two shapes: the text on display, and a raw text of eight fixed
 * places. Writing and reading both lay out the parts through InOrder, so they agree on which part
 * stands where. A part of 0 has not been entered; it is written as fill characters, and those are
 * read as 0 again. Whether a date exists is not checked here: reading drops only numbers too large
 * for their raw field, so 30 February passes through.
 */
#include "edit/date/date_format.h"

#include <array>

#include "edit/text_routines.h"

namespace {

constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};
constexpr size_t kShortNameLength = 3;
constexpr size_t kLongestName = 9;
constexpr int kLastYear = 9999;
constexpr size_t kNone = std::string_view::npos;

std::string_view MonthName(int month, int format) {
    // The month must be 1 to 12, because it indexes the table; callers deal with 0 and larger
    // numbers first.
    return kMonthNames[month - 1].substr(0, format == DateFormat::kShortName ? kShortNameLength : kNone);
}

int CenturyOf(int year) {
    return year / 100 * 100;
}

/// The digits after any blanks; more than a year can have count as just too many.
int NumberAt(std::string_view text) {
    int number = 0;
    for (const char c : Field(text, text.find_first_not_of(' '))) {
        if (!IsDigit(c)) break;
        // Capping at 10000 after each digit keeps a long run of digits from overflowing, and
        // FitToRawFields turns that number into 0.
        number = std::min(number * 10 + (c - '0'), kLastYear + 1);
    }
    return number;
}

int LengthOfFirstRun(std::string_view picture, char letter) {
    const std::string_view from = Field(picture, picture.find(letter));
    // The count doubles as a Part: "d" gives kPlain, "MM" kLeadingZero and "MMMM" kFullName, while
    // a letter that is absent gives 0 and leaves the part out. The minimum covers a run that
    // reaches the end of the picture, where the search finds nothing.
    return static_cast<int>(std::min(from.find_first_not_of(letter), from.size()));
}

std::string NumberOrFill(int number, size_t width, char fill) {
    return number != 0 ? Padded(number, width) : std::string(width, fill);
}

std::string FormatDayPart(const DateFormat& format, int day) {
    // The format value is also the width, 1 for kPlain and 2 for kLeadingZero, so these enum
    // numbers cannot change freely.
    return format.day == DateFormat::kPlain || format.day == DateFormat::kLeadingZero
               ? NumberOrFill(day, format.day, format.fill)
               : "";
}

std::string FormatMonthPart(const DateFormat& format, int month) {
    if (format.month == DateFormat::kPlain || format.month == DateFormat::kLeadingZero)
        return NumberOrFill(month, format.month, format.fill);
    if (format.month != DateFormat::kShortName && format.month != DateFormat::kFullName) return {};
    if (month == 0)
        return std::string(format.month == DateFormat::kShortName ? kShortNameLength : kLongestName, format.fill);
    // Typed digits can make a month such as 13, which has no name and would index past the table,
    // so it is shown as a number.
    return month >= 1 && month <= 12 ? std::string{MonthName(month, format.month)} : std::to_string(month);
}

std::string FormatYearPart(const DateFormat& format, int year) {
    if (format.year == DateFormat::kFourDigits) return NumberOrFill(year, 4, format.fill);
    // Padding to four places before the cut gives "05" for 2005 and two fill characters for a
    // missing year.
    return format.year == DateFormat::kTwoDigits ? NumberOrFill(year, 4, format.fill).substr(2) : "";
}

template <class T>
std::array<T, 3> InOrder(int order, T month, T day, T year) {
    if (order == DateFormat::kDayMonthYear) return {day, month, year};
    if (order == DateFormat::kYearMonthDay) return {year, month, day};
    return {month, day, year};
}

/// Up to three, cut at whatever is neither a letter nor a digit. Each runs on to the end of the text, because a
/// number may be preceded by further blanks.
std::vector<std::string_view> StartsOfParts(std::string_view text) {
    std::vector<std::string_view> starts{text};
    // A character whose upper and lower case are the same is no letter. "3/14/98" gives "3/14/98",
    // "14/98" and "98".
    for (size_t i = 0; i < text.size() && starts.size() < 3; ++i) {
        if (!IsDigit(text[i]) && AnsiUpper(text[i]) == AnsiLower(text[i])) starts.push_back(text.substr(i + 1));
    }
    return starts;
}

}  // namespace

DateFormat DateFormat::FromPicture(std::string_view picture, char fill) {
    const char first = FirstCharacter(picture);
    const char separator = FirstCharacter(Field(picture, picture.find_first_not_of(first)));
    return {
        .order = first == 'y'   ? kYearMonthDay
                 : first == 'd' ? kDayMonthYear
                                : kMonthDayYear,
        .separator = separator ? separator : '-',
        .day = LengthOfFirstRun(picture, 'd'),
        .month = LengthOfFirstRun(picture, 'M'),
        .year = LengthOfFirstRun(picture, 'y') == 4 ? kFourDigits : kTwoDigits,
        .fill = fill,
    };
}

std::string DateFormat::DisplayText(const Date& date) const {
    std::string text;
    for (const std::string& part : InOrder(order, FormatMonthPart(*this, date.month),
                                           FormatDayPart(*this, date.day), FormatYearPart(*this, date.year))) {
        // Skipping empty parts keeps a separator from standing at either end or twice in a row
        // when a part is left out.
        if (!part.empty()) text += text.empty() ? part : separator + part;
    }
    return text;
}

std::string DateFormat::RawText(const Date& date) const {
    std::string yearField = NumberOrFill(date.year, 4, fill);
    // The two digits shown move to the front of the year's field, so 1998 becomes "98" and two
    // fill characters. The century is lost here, and ParseRawText takes it from nearYear.
    if (order != kYearMonthDay && year == kTwoDigits) yearField = yearField.substr(2) + fill + fill;
    const auto [first, second, third] =
        InOrder(order, NumberOrFill(date.month, 2, fill), NumberOrFill(date.day, 2, fill), yearField);
    return first + second + third;
}

Date DateFormat::ParseRawText(std::string raw, int nearYear) const {
    std::ranges::replace(raw, fill, ' ');
    Date date;
    for (std::string_view rest = raw; int* part : InOrder(order, &date.month, &date.day, &date.year)) {
        const std::string_view field = rest.substr(0, part == &date.year ? 4 : 2);
        rest.remove_prefix(field.size());
        *part = NumberAt(field);
        // A blank year must stay 0, or an empty field would turn into the first year of the
        // century; a typed "00" does become that year.
        if (part == &date.year && !HasNoDigits(field) && date.year < 100) date.year += CenturyOf(nearYear);
    }
    return date;
}

int DateFormat::ParseMonthText(std::string_view text) const {
    if (month == kPlain || month == kLeadingZero) return NumberAt(text);
    // Searching back from December makes "Ju" July rather than June. An empty text would fit
    // December at once, so it is given 0 beforehand.
    int found = text.empty() ? 0 : 12;
    while (found > 0 && !StartsWithIgnoreCase(MonthName(found, month), text)) --found;
    return found;
}

Date DateFormat::ParseDateText(std::string_view text, const Date& previous, int thisYear) const {
    if (text.empty()) return {};
    Date date = previous;
    const std::vector<std::string_view> starts = StartsOfParts(text);
    const std::array parts = InOrder(order, &date.month, &date.day, &date.year);
    for (size_t i = 0; i < starts.size(); ++i) {
        // A name needs its exact length, since each start runs on to the end of the text: in
        // "Mar-14-1998" the first part has 11 - 7 - 1 = 3 letters. NumberAt stops by itself at the
        // first character that is no digit.
        const size_t length = i + 1 < starts.size() ? starts[i].size() - starts[i + 1].size() - 1 : kNone;
        const bool isName = parts[i] == &date.month && month != kPlain && month != kLeadingZero;
        *parts[i] = isName ? ParseMonthText(starts[i].substr(0, length)) : NumberAt(starts[i]);
    }

    // "3/14/" reaches the year but leaves it blank, and gets this year; "3/14" does not reach it,
    // and keeps the previous one.
    const bool yearLeftOut = order != kYearMonthDay && starts.size() == 3 && HasNoDigits(starts.back());
    if (yearLeftOut && date.day != 0 && date.month != 0) date.year = thisYear;
    // With a four-digit format a year such as 98 counts as not entered. With two digits even a
    // blank year gains a century, so the next line takes it away again when day and month are
    // blank too; otherwise "//" would not give an empty date.
    if (date.year < 100) date.year = year == kTwoDigits ? date.year + CenturyOf(thisYear) : 0;
    if (date.day == 0 && date.month == 0 && date.year == CenturyOf(thisYear)) date.year = 0;
    return FitToRawFields(date);
}

Date FitToRawFields(const Date& date) {
    const auto fit = [](int part, int highest) { return part >= 0 && part <= highest ? part : 0; };
    return {fit(date.month, 99), fit(date.day, 99), fit(date.year, kLastYear)};
}
