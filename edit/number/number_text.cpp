/*
 * Turns numbers into display text and typed text back into numbers, and decides whether a newly
 * read real counts as a change. Display runs from FixedText, for reals, to WithSignColumn, which
 * takes the minus off, has the whole digits grouped and puts a sign column in front.
 * PassesChangeTest falls back on FixedText when binary rounding leaves a difference in doubt.
 */
#include "edit/number/number_text.h"

#include <array>
#include <cfloat>
#include <cmath>

#include "edit/text_routines.h"
#include "platform/kernel/crt.h"
#include "platform/kernel/international.h"
#include "platform/kernel/types.h"

char GetWinIniDecimalChar() {
    return InternationalChar("sDecimal");
}

char GetWinIniThousandsChar() {
    return InternationalChar("sThousand");
}

std::string CleanNumericText(std::string_view text, char decimal) {
    constexpr std::string_view kKept = "+-0123456789eEdD";
    std::string cleaned;
    for (const char character : text) {
        if (kKept.find(character) != std::string_view::npos) {
            cleaned += character;
        } else if (character == '(') {
            cleaned += '-';
        } else if (decimal && character == decimal) {
            cleaned += '.';
        }
    }
    return cleaned;
}

bool RemoveMinus(std::string& text) {
    const bool negative = text.starts_with('-');
    if (negative) text.erase(0, 1);
    return negative;
}

std::string InsertThousandsSeparators(std::string text, char decimal, char thousands) {
    constexpr size_t kGroup = 3;
    if (!thousands) return text;
    // Works from the right, so an insertion never shifts the places still to come: "1234567.89"
    // becomes "1234,567.89", then "1,234,567.89". Without a decimal character in the text, the
    // count starts at its end.
    for (size_t end = std::min(text.find(decimal), text.size()); end > kGroup; end -= kGroup)
        text.insert(end - kGroup, 1, thousands);
    return text;
}

std::string WithSignColumn(std::string plain, char decimal, char thousands) {
    // Must come before the grouping, which would count a minus as a digit. An empty text becomes "
    // 0".
    const char sign = RemoveMinus(plain) ? '-' : ' ';
    return sign + (plain.empty() ? "0" : InsertThousandsSeparators(std::move(plain), decimal, thousands));
}

LongReading ReadLong(std::string_view text) {
    text = Trim(text);
    const size_t firstDigit = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    const double number = crt::atof(text.substr(0, text.find_first_not_of("0123456789", firstDigit)));
    const auto value = Saturate<int32_t>(number);
    // The number read has no fraction, so the two differ only when the value was clamped:
    // "3000000000" gives 2147483647 and overflowed, "12.7" plain 12.
    return {value, value != number};
}

std::string FixedText(double value, int decimals, char decimal) {
    if (!std::isfinite(value)) return {};
    auto [text, point, negative] = crt::fcvt(value, decimals);
    if (decimals > 0) {
        // The digits come without leading zeros. For 0.05 with two decimals they are "5" with the
        // point at -1: two zeros make "005", and the decimal character goes in at 1 for "0.05".
        if (point <= 0) text.insert(0, 1 - point, '0');
        text.insert(std::max(point, 1), 1, decimal);
    }
    return negative ? '-' + text : text;
}

bool PassesChangeTest(double value, double candidate, int decimals) {
    constexpr std::array<double, kMostDecimals + 1> kUnits{1,    1e-1, 1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                                           1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15};
    // Also settles equal infinities, whose difference is NaN and would pass as a change below.
    if (candidate == value) return false;
    const double shortfall = kUnits.at(decimals) - std::fabs(candidate - value);
    if (std::isnan(shortfall) || shortfall <= 0) return true;

    // In binary, 2.01 - 2.00 falls short of 0.01. Among large numbers the error can exceed the unit itself.
    const double roundingError = 2 * DBL_EPSILON * std::max(std::fabs(value), std::fabs(candidate));
    // Both conditions count: 1.004 and 1.006 show differently with two decimals, but lie 0.008
    // short of a unit, far more than rounding explains.
    return shortfall <= roundingError && FixedText(value, decimals, '.') != FixedText(candidate, decimals, '.');
}
