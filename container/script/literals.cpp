/*
 * Turns literal tokens into typed Variants and Variants back into script text. The form of a word
 * alone decides its type: ParseLiteral tries strings and keywords first and leaves the rest to
 * ParseNumber. FormatLiteral goes the other way, with Quote escaping strings by the same two
 * tables that the tokenizer reads.
 */
#include "container/script/literals.h"

#include <array>
#include <charconv>

#include "platform/kernel/ansi.h"
#include "platform/kernel/crt.h"

namespace {

// Gives no value unless the entire word is used up, so "12a" and "" fail. A number too large for T
// fails as well, which lets ParseNumber try a wider type.
template <class T>
std::optional<T> ReadWhole(std::string_view word, int base) {
    T value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value, base);
    return error == std::errc{} && end == word.end() ? std::optional{value} : std::nullopt;
}

// The narrowest type wins: 5 becomes 32 bits, 3000000000 becomes 64 bits and 1.5 a double. After
// 0x there is no second try, so more than 32 bits of hexadecimal is no number.
std::optional<Variant> ParseNumber(std::string_view word) {
    if (word.starts_with("0x")) return ReadWhole<uint32_t>(word.substr(2), 16);
    if (word.ends_with('@')) return CurrencyFromString(word.substr(0, word.size() - 1));
    if (const auto small = ReadWhole<int32_t>(word, 10)) return *small;
    if (const auto large = ReadWhole<int64_t>(word, 10)) return *large;

    double real = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), real);
    // Where nothing parses, end stays at the start, which in an empty word is also its end; hence
    // the separate test.
    if (word.empty() || end != word.end()) return std::nullopt;
    // On a number out of range, such as 1e999, from_chars leaves real untouched, so crt::atof
    // supplies the value.
    return error == std::errc{} ? real : crt::atof(word);
}

template <class Real>
std::string FormatReal(Real value) {
    constexpr Real kLargestPlain = 1e15;
    std::array<char, 32> buffer{};
    // Whole numbers below 1e15 print without an exponent: 100000 instead of the shorter 1e+05.
    const bool plain = std::abs(value) < kLargestPlain && value == std::trunc(value);
    const auto result = plain ? std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed)
                              : std::to_chars(buffer.begin(), buffer.end(), value);
    return {buffer.data(), result.ptr};
}

bool IsPrintable(char c) {
    // The test is on the code point, since bytes from 0x80 to 0x9F include printable characters
    // such as the euro sign.
    const char32_t codePoint = AnsiToUnicode(c);
    return codePoint >= ' ' && (codePoint < 0x7F || codePoint >= 0xA0);
}

}  // namespace

std::optional<Variant> ParseLiteral(const Token& token) {
    if (token.text) return token.word.empty() ? std::optional<Variant>{*token.text} : std::nullopt;
    if (EqualsIgnoreCase(token.word, "true")) return true;
    if (EqualsIgnoreCase(token.word, "false")) return false;
    if (EqualsIgnoreCase(token.word, "nothing")) return Variant{Ref<IUnknown>{}};
    return ParseNumber(token.word);
}

std::string FormatLiteral(const Variant& value) {
    switch (value.type()) {
        case VT_BSTR: return Quote(value.As<std::string>());
        case VT_BOOL: return value.As<bool>() ? "true" : "false";
        case VT_CY: return CurrencyToString(value.As<CY>()) + '@';
        case VT_R4: return FormatReal(value.As<float>());
        case VT_R8:
        case VT_DATE: return FormatReal(value.As<double>());
        case VT_EMPTY: return "nothing";
        default: return value.TryAs<int64_t>() ? std::to_string(value.As<int64_t>()) : "nothing";
    }
}

std::string Quote(std::string_view ansi) {
    std::string quoted = "\"";
    for (const char c : ansi) {
        if (const size_t index = kEscapedCharacters.find(c); index != std::string_view::npos) {
            quoted += {'\\', kEscapeLetters[index]};
        } else {
            // Hexadecimal(1, 2) gives "0x01"; dropping its first character leaves x01, which makes
            // \x01 after the backslash.
            quoted +=
                IsPrintable(c) ? AnsiToUtf8({&c, 1}) : '\\' + Hexadecimal(static_cast<uint8_t>(c), 2).substr(1);
        }
    }
    return quoted + '"';
}

std::string Hexadecimal(uint32_t value, size_t digits) {
    std::string text;
    // Digits go in from the lowest up, each in front of the last. With digits at 1, zero still
    // prints as 0x0.
    for (; value != 0 || text.size() < digits; value >>= 4) text.insert(0, 1, GUID::kDigits[value & 0xF]);
    return "0x" + text;
}
