#pragma once

#include <string>
#include <string_view>

#include "edit/date/date_value.h"

/// How a date is written and read. The numbers are the values of the control's properties.
struct DateFormat {
    enum Order { kMonthDayYear = 1, kDayMonthYear = 2, kYearMonthDay = 3 };
    /// For the day and the month; any other value leaves the part out.
    enum Part { kPlain = 1, kLeadingZero = 2, kShortName = 3, kFullName = 4 };
    enum Year { kTwoDigits = 1, kFourDigits = 2 };

    static constexpr size_t kRawLength = 8;

    /// From a picture such as "M/d/yy".
    static DateFormat FromPicture(std::string_view picture, char fill);

    std::string DisplayText(const Date& date) const;
    /// Eight digits or fill characters, in the order of the parts.
    std::string RawText(const Date& date) const;

    /// A year below 100 is put into the century of `nearYear`.
    Date ParseRawText(std::string raw, int nearYear) const;
    /// A part that the text does not reach stays as it is in `previous`.
    Date ParseDateText(std::string_view text, const Date& previous, int thisYear) const;
    /// 0 when it is no month. A name may be cut short; the latest month that fits is taken.
    int ParseMonthText(std::string_view text) const;

    int order = kMonthDayYear;
    char separator = '-';
    int day = kPlain;
    int month = kPlain;
    int year = kFourDigits;
    /// Stands for a digit that has not been entered.
    char fill = '_';
};

/// With 0 for each part that its field in the raw text could not hold.
Date FitToRawFields(const Date& date);
