#pragma once

#include <cstdint>

/// The parts are held as they were typed, so they need not make a date. All 0 is the empty date.
struct Date {
    int month = 0;
    int day = 0;
    int year = 0;

    bool empty() const { return *this == Date{}; }
    bool operator==(const Date&) const = default;
};

/// A numbering of the days.
struct DateType {
    /// Its day 0, counted from 30 December 1899.
    int32_t origin;
    int32_t smallest;
    int32_t largest;
    int32_t empty;
    int32_t invalid;
    int firstYear;

    bool Holds(int32_t serial) const { return serial >= smallest && serial <= largest; }
};

/// Counts as an automation date does. Dates are stored and compared in this one.
constexpr DateType kVisualBasicDates{0, -657434, 2958465, -693959, -693960, 100};
/// Fits 16 bits.
constexpr DateType kMirevaneDates{29220, -29219, 31368, -32767, -32768, 1900};

/// By the value of the DateType property.
constexpr const DateType& DateTypeOf(int property) {
    return property == 0 ? kVisualBasicDates : kMirevaneDates;
}

/// A day beyond the month's length counts on into the next month.
int32_t DateToSerial(const DateType& type, const Date& date);
/// The empty date for a serial outside the type's range.
Date SerialToDate(const DateType& type, int32_t serial);

bool IsValidDate(const DateType& type, const Date& date);
