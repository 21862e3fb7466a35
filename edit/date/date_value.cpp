/*
 * Turns dates into day numbers and back through one count, DaysBefore, which gives the days ahead
 * of a month. DateToSerial adds the day to it, and SerialToDate searches it backwards. IsValidDate
 * relies on DateToSerial to refuse bad months before it works out a month's length.
 */
#include "edit/date/date_value.h"

#include <array>
#include <tuple>

namespace {

constexpr std::array kDaysBeforeMonth{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
/// From the start of the calendar to 30 December 1899.
constexpr int kDaysToOrigin = 693'959;
constexpr int kDaysIn400Years = 146'097;

/// Month 13 is the January after.
int DaysBefore(int month, int year) {
    // The year's own leap day counts only from March on: February 2024 goes by 2023, March 2024 by
    // 2024.
    const int leapYears = month <= 2 ? year - 1 : year;
    return 365 * year + leapYears / 4 - leapYears / 100 + leapYears / 400 + kDaysBeforeMonth[month - 1];
}

}  // namespace

int32_t DateToSerial(const DateType& type, const Date& date) {
    if (date.empty()) return type.empty;
    const Date last = SerialToDate(type, type.largest);
    const bool tooLate = std::tie(date.year, date.month, date.day) > std::tie(last.year, last.month, last.day);
    if (date.year < type.firstYear || tooLate || date.month < 1 || date.month > 12) return type.invalid;
    return DaysBefore(date.month, date.year) + date.day - kDaysToOrigin - type.origin;
}

Date SerialToDate(const DateType& type, int32_t serial) {
    if (!type.Holds(serial)) return {};
    const int days = serial + type.origin + kDaysToOrigin;
    // Starts in December and not before the right year, since the loops only step down.
    Date date{12, 0, static_cast<int>(int64_t{days} * 400 / kDaysIn400Years) + 1};
    while (DaysBefore(1, date.year) >= days) --date.year;
    while (DaysBefore(date.month, date.year) >= days) --date.month;
    date.day = days - DaysBefore(date.month, date.year);
    return date;
}

bool IsValidDate(const DateType& type, const Date& date) {
    if (date.empty() || DateToSerial(type, date) == type.invalid) return false;
    return date.day >= 1 && date.day <= DaysBefore(date.month + 1, date.year) - DaysBefore(date.month, date.year);
}
