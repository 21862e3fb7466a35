/*
 * Reads decimal text into exact digits and a power of ten, then turns that into a scaled integer
 * or a double. Parse strips spaces and a sign, collects digits, and leaves whatever follows them
 * to ReadExponent, which refuses anything but an exponent. Keeping the digits as text lets Scaled
 * round once, from the exact value.
 */
#include "platform/ole/number_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/kernel/ansi.h"
#include "platform/kernel/crt.h"

namespace {

bool TakeFront(std::string_view& text, char c) {
    if (!text.starts_with(c)) return false;
    text.remove_prefix(1);
    return true;
}

bool TakeBack(std::string_view& text, char c) {
    if (!text.ends_with(c)) return false;
    text.remove_suffix(1);
    return true;
}

/// Takes one sign off either end; answers whether it makes the number negative.
bool TakeSign(std::string_view& text) {
    // Parentheses make a number negative, as in "(5)". The closing one is checked first, so an
    // unmatched "(" stays in the text and makes Parse fail.
    if (text.size() >= 2 && text.ends_with(')') && TakeFront(text, '(')) return TakeBack(text, ')');
    if (TakeFront(text, '+') || TakeBack(text, '+')) return false;
    return TakeFront(text, '-') || TakeBack(text, '-');
}

std::optional<int> ReadExponent(std::string_view text) {
    constexpr int kBeyondAnyNumber = 100'000;
    if (text.empty()) return 0;
    if (AnsiLower(text.front()) != 'e' && AnsiLower(text.front()) != 'd') return std::nullopt;
    text.remove_prefix(1);
    const bool negative = !TakeFront(text, '+') && TakeFront(text, '-');
    if (text.empty() || !std::ranges::all_of(text, IsDigit)) return std::nullopt;
    // The cap keeps the conversion to int defined for an exponent of any length: "1e999999999" is
    // read as 100000.
    const auto size = static_cast<int>(std::min<double>(crt::atof(text), kBeyondAnyNumber));
    return negative ? -size : size;
}

}  // namespace

std::optional<DecimalNumber> DecimalNumber::Parse(std::string_view text, char decimal, char grouping) {
    DecimalNumber number;
    text = Trim(text);
    number.negative = TakeSign(text);
    text = Trim(text);

    // With '.' and ',' as separators, "1,234.50" gives the digits "123450" and the exponent -2.
    // Grouping counts only after a digit and before the decimal sign.
    for (bool inFraction = false; !text.empty(); text.remove_prefix(1)) {
        if (IsDigit(text.front())) {
            number.digits += text.front();
            if (inFraction) --number.exponent;
        } else if (text.front() == decimal && !inFraction) {
            inFraction = true;
        } else if (text.front() != grouping || inFraction || number.digits.empty()) {
            break;
        }
    }
    const std::optional<int> exponent = ReadExponent(text);
    if (number.digits.empty() || !exponent) return std::nullopt;
    number.exponent += *exponent;
    // Done only after the check for digits, so "0" is a number; zero is then an empty string of
    // digits.
    number.digits.erase(0, number.digits.find_first_not_of('0'));
    return number;
}

std::optional<int64_t> DecimalNumber::Scaled(int decimals) const {
    // How many digits stand before the decimal point after scaling: 12.34 with one decimal has 4 -
    // 2 + 1 = 3, so "123" is kept and "4" decides the rounding.
    const int64_t length = std::ssize(digits) + exponent + decimals;
    if (digits.empty() || length < 0) return 0;
    // Up to 19 digits go on, which a uint64_t holds; the exact limit is tested after rounding.
    if (length > std::numeric_limits<int64_t>::digits10 + 1) return std::nullopt;

    std::string whole = digits;
    whole.resize(length, '0');
    uint64_t magnitude = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), magnitude);

    std::string_view rest = std::string_view{digits}.substr(std::min<size_t>(length, digits.size()));
    // Without trailing zeros, comparing as text orders the rest as a fraction, and exactly "5" is
    // a tie: 2.5 gives 2, 3.5 gives 4, and 2.51 gives 3.
    rest = rest.substr(0, rest.find_last_not_of('0') + 1);
    if (rest > "5" || (rest == "5" && magnitude % 2 == 1)) ++magnitude;
    if (magnitude > uint64_t{INT64_MAX} + (negative ? 1 : 0)) return std::nullopt;
    // Negating while unsigned also works for the magnitude of INT64_MIN, which int64_t cannot
    // hold.
    return static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
}

double DecimalNumber::ToDouble() const {
    // The leading 0 gives atof a digit to read when the number is zero and its digits are empty.
    return crt::atof((negative ? "-0" : "0") + digits + 'e' + std::to_string(exponent));
}
