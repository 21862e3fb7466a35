#include "platform/framework/page_row.h"

#include <charconv>

#include "platform/kernel/ansi.h"
#include "platform/kernel/crt.h"
#include "platform/ole/number_text.h"

namespace {

[[noreturn]] void Refuse(std::string_view message) {
    throw OleError{CTL_E_INVALIDPROPERTYVALUE, message};
}

template <class T>
T OrZero(const Variant& value) {
    return value.TryAs<T>().value_or(T{});
}

template <std::integral T>
T ParseInteger(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end()) Refuse("Please enter an integer.");
    return number;
}

template <std::floating_point T>
T ParseReal(std::string_view text) {
    const auto number = DecimalNumber::Parse(text, '.', 0);
    if (!number || std::abs(number->ToDouble()) > std::numeric_limits<T>::max()) Refuse("Please enter a number.");
    return static_cast<T>(number->ToDouble());
}

}  // namespace

Variant PageRow::Coerce(const Variant& value) const {
    switch (kind) {
        case Kind::Check: return OrZero<bool>(value);
        case Kind::Index:
        case Kind::Integer: return OrZero<int16_t>(value);
        case Kind::Long: return OrZero<int32_t>(value);
        case Kind::Float: return OrZero<float>(value);
        case Kind::Double: return OrZero<double>(value);
        case Kind::Text: break;
    }
    return OrZero<std::string>(value);
}

std::string PageRow::Format(const Variant& value) const {
    if (kind == Kind::Float) return crt::gcvt(value.As<double>(), crt::kFloatDigits);
    if (kind == Kind::Double) return crt::gcvt(value.As<double>(), crt::kDoubleDigits);
    return value.As<std::string>();
}

Variant PageRow::Parse(std::string_view text) const {
    switch (kind) {
        case Kind::Integer: return ParseInteger<int16_t>(text);
        case Kind::Long: return ParseInteger<int32_t>(text);
        case Kind::Float: return ParseReal<float>(text);
        case Kind::Double: return ParseReal<double>(text);
        default: return text;
    }
}

void PageRow::Check(const Variant& value) const {
    if (range && (value.As<int32_t>() < range->lowest || value.As<int32_t>() > range->highest))
        Refuse("Please enter an integer between " + std::to_string(range->lowest) + " and " +
               std::to_string(range->highest) + ".");
    if (kind == Kind::Text && value.As<std::string>().size() > maxLength)
        Refuse("Please enter no more than " + std::to_string(maxLength) + " characters.");
}
