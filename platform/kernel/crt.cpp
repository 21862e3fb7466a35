/*
 * Converts between numbers and text by way of exact decimal digits. Both formatting functions
 * expand the value in full and then round once, in decimal, so a tie is recognised as a tie. The
 * reading functions strip white space and a sign first, then work on the magnitude and apply the
 * sign at the end.
 */
#include "platform/kernel/crt.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/kernel/ansi.h"
#include "platform/kernel/types.h"

namespace crt {
namespace {

/// All digits of a finite value that is not zero. No double has more than 767 of them.
Digits ExactDigits(double value) {
    // With more places than a double has digits, to_chars never rounds. 123.456 is written as
    // 1.23456...e+02, so the point is 2 + 1 = 3; the spare 16 characters hold the first digit, the
    // point and the exponent.
    constexpr int kPrecision = 770;
    std::array<char, kPrecision + 16> buffer{};
    const char* end =
        std::to_chars(buffer.begin(), buffer.end(), std::fabs(value), std::chars_format::scientific, kPrecision)
            .ptr;
    const std::string_view text{buffer.data(), end};
    return {text.front() + std::string{text.substr(2, kPrecision)}, atol(text.substr(text.find('e') + 1)) + 1,
            value < 0};
}

/// Keeps `count` digits. A carry out of the first digit adds one in front.
void Round(Digits& number, int count) {
    if (count < 0) {
        number.digits.clear();
        return;
    }
    // One digit more than wanted is kept to decide the rounding. This works for a count of 0 too:
    // 0.007 at two decimals has the point at -2, the 7 rounds up, and the carry leaves "1" with
    // the point at -1, which is 0.01.
    number.digits.resize(count + 1, '0');
    const bool roundUp = number.digits.back() >= '5';
    number.digits.pop_back();
    if (!roundUp) return;
    for (auto digit = number.digits.rbegin(); digit != number.digits.rend(); ++digit) {
        if (++*digit <= '9') return;
        *digit = '0';
    }
    number.digits.insert(0, 1, '1');
    ++number.point;
}

/// Takes white space and a sign off the front; answers whether the sign was a minus.
bool TakeSign(std::string_view& text) {
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\r\n\v\f")));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

/// The number at the front, in the base that its prefix names; 2 to the 32nd when it is that or more.
int64_t ReadMagnitude(std::string_view text) {
    int base = text.starts_with('0') ? 8 : 10;
    if (StartsWithIgnoreCase(text, "0x")) {
        base = 16;
        text.remove_prefix(2);
    }
    uint32_t value = 0;
    const bool overflow =
        std::from_chars(text.begin(), text.end(), value, base).ec == std::errc::result_out_of_range;
    // One more than a uint32_t can hold, so callers can tell overflow from the largest value, and
    // negating it still fits.
    return overflow ? int64_t{1} << 32 : value;
}

}  // namespace

Digits fcvt(double value, int decimals) {
    decimals = std::max(decimals, 0);
    if (value == 0 || !std::isfinite(value)) return {std::string(decimals, '0')};
    Digits number = ExactDigits(value);
    // Digits before the point plus decimals: 1234.567 at two decimals keeps 4 + 2 and gives
    // "123457".
    Round(number, number.point + decimals);
    if (number.digits.empty()) number.point = -decimals;
    return number;
}

std::string gcvt(double value, int significantDigits) {
    if (std::isnan(value)) return "1.#QNAN";
    if (std::isinf(value)) return value < 0 ? "-1.#INF" : "1.#INF";
    if (value == 0) return "0.";

    Digits number = ExactDigits(value);
    Round(number, significantDigits);
    std::string text = number.digits.substr(0, number.digits.find_last_not_of('0') + 1);
    // Taken after rounding, so that a carry counts: 9999999.6 at 7 digits becomes "1.e+007".
    const int exponent = number.point - 1;
    if (exponent < -1 || exponent >= significantDigits) {
        const std::string power = std::to_string(std::abs(exponent));
        text = text.insert(1, ".") + (exponent < 0 ? "e-" : "e+") + std::string(3 - power.size(), '0') + power;
    } else if (number.point == 0) {
        text.insert(0, "0.");
    } else {
        // Puts back zeros that were stripped but stand before the point: 1500 is "15" here and
        // becomes "1500.".
        text.resize(std::max<size_t>(text.size(), number.point), '0');
        text.insert(number.point, ".");
    }
    return number.negative ? "-" + text : text;
}

double atof(std::string_view text) {
    const bool negative = TakeSign(text);
    // Keeps from_chars from accepting "inf", "nan" or a second minus sign.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return 0;

    std::string number{text};
    std::ranges::replace_if(
        number, [](char c) { return AnsiLower(c) == 'd' || c == 'E'; }, 'e');
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        const std::string_view read{number.data(), end};
        // The error is the same for too large and too small and leaves the value unset, so the
        // text has to tell: "1e-999" gives 0, "1e999" HUGE_VAL.
        const bool tiny =
            read.find("e-") != std::string_view::npos ||
            (read.find('e') == std::string_view::npos && read.find_first_not_of('0') == read.find('.'));
        value = tiny ? 0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

int32_t atol(std::string_view text) {
    const bool negative = TakeSign(text);
    uint32_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) break;
        // Unsigned, because signed overflow would be undefined: "4294967297" wraps to 1.
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    return static_cast<int32_t>(negative ? 0 - value : value);
}

int16_t atoi(std::string_view text) {
    return static_cast<int16_t>(atol(text));
}

int32_t strtol(std::string_view text) {
    const bool negative = TakeSign(text);
    return Saturate<int32_t>(negative ? -ReadMagnitude(text) : ReadMagnitude(text));
}

uint32_t strtoul(std::string_view text) {
    const bool negative = TakeSign(text);
    const auto magnitude = Saturate<uint32_t>(ReadMagnitude(text));
    // Negated within 32 bits, so "-1" gives 0xFFFFFFFF.
    return negative ? 0 - magnitude : magnitude;
}

}  // namespace crt
