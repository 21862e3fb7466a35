/*
 * Holds an automation value as a type tag beside a C++ variant, and converts it on request.
 * Integers, booleans, handles and currency share the int64_t slot, reals and dates the double
 * slot, so the tag decides what a stored number means. Most numeric conversions go through
 * As<int64_t> or As<double>, with ToInteger checking the range of the narrower integers.
 * ChangeType picks an As by tag and wraps its result again. Conversions that fail throw an
 * OleError for a type mismatch or an overflow.
 */
#include "platform/ole/variant.h"

#include <array>
#include <charconv>

#include "platform/kernel/ansi.h"
#include "platform/kernel/international.h"
#include "platform/ole/number_text.h"

namespace {

constexpr int kCurrencyDecimals = 4;

// VT_EMPTY belongs here because a default Variant holds an int64_t of 0, so it converts to zero.
// VT_NULL and VT_ERROR are left out, which makes their numeric conversions a type mismatch.
bool IsInteger(VARTYPE type) {
    const auto types = {VT_EMPTY, VT_I1, VT_UI1, VT_I2, VT_UI2, VT_I4, VT_UI4, VT_I8, VT_BOOL, VT_HANDLE};
    return std::ranges::find(types, type) != types.end();
}

bool IsReal(VARTYPE type) {
    return type == VT_R4 || type == VT_R8 || type == VT_DATE;
}

DecimalNumber ReadNumber(std::string_view text) {
    const auto number = DecimalNumber::Parse(text, InternationalChar("sDecimal"), InternationalChar("sThousand"));
    if (!number) throw OleError{DISP_E_TYPEMISMATCH};
    return *number;
}

std::string WithUsersDecimal(std::string text) {
    if (const size_t point = text.find('.'); point != std::string::npos)
        text[point] = InternationalChar("sDecimal");
    return text;
}

// The general format drops trailing zeros, and limiting the digits hides binary noise: the float
// nearest 0.1 comes out as "0.1" with 7 digits. The text is not terminated, so its end is the
// pointer that to_chars returns.
std::string RealToString(double value, int significantDigits) {
    std::array<char, 32> buffer{};
    return {buffer.data(),
            std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general, significantDigits).ptr};
}

int64_t OrOverflow(std::optional<int64_t> value) {
    if (!value) throw OleError{DISP_E_OVERFLOW};
    return *value;
}

std::optional<int64_t> RoundToEven(long double value) {
    const long double rounded = std::nearbyint(value);
    // Written as a negated test so that NaN, which fails both comparisons, is refused too.
    if (!(rounded >= INT64_MIN && rounded <= INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(rounded);
}

}  // namespace

std::string CurrencyToString(CY amount) {
    // Negating as unsigned keeps the lowest int64_t, which has no positive counterpart, from
    // overflowing.
    const uint64_t magnitude = amount.int64 < 0 ? 0 - static_cast<uint64_t>(amount.int64) : amount.int64;
    // Adding the scale keeps leading zeros. For -12345000 the remainder 5000 becomes "15000", then
    // ".5000", then ".5", giving "-1234.5". With a remainder of 0 nothing but "." and zeros is
    // left, so the erase takes the point as well.
    std::string fraction = std::to_string(magnitude % CY::kScale + CY::kScale);
    fraction.front() = '.';
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return (amount.int64 < 0 ? "-" : "") + std::to_string(magnitude / CY::kScale) + fraction;
}

std::optional<CY> CurrencyFromString(std::string_view text, char decimal) {
    // The decimal character comes from the caller, not from the user's settings that ReadNumber
    // applies.
    const auto number = DecimalNumber::Parse(text, decimal, 0);
    const auto scaled = number ? number->Scaled(kCurrencyDecimals) : std::nullopt;
    return scaled ? std::optional{CY{*scaled}} : std::nullopt;
}

Variant::Variant() = default;
Variant::Variant(int16_t value) : m_type(VT_I2), m_value(int64_t{value}) {}
Variant::Variant(int32_t value) : m_type(VT_I4), m_value(int64_t{value}) {}
// A system colour turns negative here: 0x80000005 is stored as -2147483643. As<OLE_COLOR> casts it
// back to the same bits.
Variant::Variant(OLE_COLOR value) : Variant(static_cast<int32_t>(value)) {}
Variant::Variant(int64_t value) : m_type(VT_I8), m_value(value) {}
Variant::Variant(float value) : m_type(VT_R4), m_value(double{value}) {}
Variant::Variant(double value) : m_type(VT_R8), m_value(value) {}
Variant::Variant(CY value) : m_type(VT_CY), m_value(value.int64) {}
// True is stored as -1, so it also converts to the number -1.
Variant::Variant(bool value) : m_type(VT_BOOL), m_value(int64_t{value ? -1 : 0}) {}
Variant::Variant(BOOL value) : Variant(value != FALSE) {}
Variant::Variant(HWND value) : m_type(VT_HANDLE), m_value(int64_t{value.value}) {}
Variant::Variant(std::string value) : m_type(VT_BSTR), m_value(std::move(value)) {}
Variant::Variant(std::string_view value) : Variant(std::string{value}) {}
// Without this overload a string literal would become a bool, since the built-in pointer
// conversion is preferred to one through a string class.
Variant::Variant(const char* value) : Variant(std::string{value}) {}
Variant::Variant(Bytes value) : m_type(VT_BYTES), m_value(std::move(value)) {}
Variant::Variant(Ref<IUnknown> object) : m_type(VT_DISPATCH), m_value(std::move(object)) {}

Variant::Variant(const Variant&) = default;
Variant::Variant(Variant&&) noexcept = default;
Variant& Variant::operator=(const Variant&) = default;
Variant& Variant::operator=(Variant&&) noexcept = default;
Variant::~Variant() = default;
bool Variant::operator==(const Variant&) const = default;

// Only the tag is replaced and the number is not checked against it. The type must be one that is
// read from the int64_t slot, or one without a value.
Variant Variant::OfType(VARTYPE type, int64_t number) {
    Variant value{number};
    value.m_type = type;
    return value;
}

Variant Variant::Date(double days) {
    Variant value{days};
    value.m_type = VT_DATE;
    return value;
}

template <>
int64_t Variant::As<int64_t>() const {
    if (IsInteger(m_type)) return std::get<int64_t>(m_value);
    if (IsReal(m_type)) return OrOverflow(RoundToEven(std::get<double>(m_value)));
    if (m_type == VT_BSTR) return OrOverflow(ReadNumber(std::get<std::string>(m_value)).Scaled(0));
    if (m_type != VT_CY) throw OleError{DISP_E_TYPEMISMATCH};

    const auto [whole, rest] = std::div(std::get<int64_t>(m_value), CY::kScale);
    // Rounds half to even in integers alone. 2.5 is 2 rest 5000: 10000 + 0 does not exceed 10000,
    // so it stays 2. 3.5 is 3 rest 5000: 10000 + 1 does, so it becomes 4. The sign of the rest
    // gives the direction, as whole may be 0.
    const bool away = 2 * std::abs(rest) + std::abs(whole % 2) > CY::kScale;
    return whole + (away ? (rest < 0 ? -1 : 1) : 0);
}

// The range is checked after rounding: for int16_t, 32767.4 fits as 32767 while 32767.5 becomes
// 32768 and overflows.
int64_t Variant::ToInteger(int64_t lowest, int64_t highest) const {
    const auto value = As<int64_t>();
    if (value < lowest || value > highest) throw OleError{DISP_E_OVERFLOW};
    return value;
}

template <>
int16_t Variant::As<int16_t>() const {
    return static_cast<int16_t>(ToInteger(INT16_MIN, INT16_MAX));
}

template <>
int32_t Variant::As<int32_t>() const {
    return static_cast<int32_t>(ToInteger(INT32_MIN, INT32_MAX));
}

template <>
OLE_COLOR Variant::As<OLE_COLOR>() const {
    return static_cast<OLE_COLOR>(ToInteger(INT32_MIN, UINT32_MAX));
}

template <>
HWND Variant::As<HWND>() const {
    return {static_cast<uint16_t>(ToInteger(0, UINT16_MAX))};
}

template <>
double Variant::As<double>() const {
    if (IsReal(m_type)) return std::get<double>(m_value);
    if (m_type == VT_CY)
        return static_cast<double>(static_cast<long double>(std::get<int64_t>(m_value)) / CY::kScale);
    // Types without a number, such as objects and byte arrays, get their type mismatch from
    // As<int64_t>.
    if (m_type != VT_BSTR) return static_cast<double>(As<int64_t>());
    const double value = ReadNumber(std::get<std::string>(m_value)).ToDouble();
    if (std::isinf(value)) throw OleError{DISP_E_OVERFLOW};
    return value;
}

template <>
float Variant::As<float>() const {
    const auto value = As<double>();
    // Only a finite value that grows infinite in the narrower type is an overflow, such as 1e39.
    // An infinity that was already stored passes through.
    if (std::isfinite(value) && std::isinf(static_cast<float>(value))) throw OleError{DISP_E_OVERFLOW};
    return static_cast<float>(value);
}

template <>
CY Variant::As<CY>() const {
    if (m_type == VT_CY) return {std::get<int64_t>(m_value)};
    if (m_type == VT_BSTR)
        return {OrOverflow(ReadNumber(std::get<std::string>(m_value)).Scaled(kCurrencyDecimals))};
    if (IsReal(m_type))
        return {OrOverflow(RoundToEven(static_cast<long double>(std::get<double>(m_value)) * CY::kScale))};
    // Dividing the limits first means the multiplication cannot overflow.
    return {ToInteger(INT64_MIN / CY::kScale, INT64_MAX / CY::kScale) * CY::kScale};
}

template <>
bool Variant::As<bool>() const {
    if (const auto* text = std::get_if<std::string>(&m_value)) {
        if (EqualsIgnoreCase(*text, "True")) return true;
        if (EqualsIgnoreCase(*text, "False")) return false;
    }
    // Compares as a real, since rounding to an integer first would make 0.4 false. Other text must
    // be a number: "0" is false, and "yes" is a type mismatch.
    return As<double>() != 0;
}

template <>
BOOL Variant::As<BOOL>() const {
    // An integer keeps its value, so 2 stays 2, but must fit 16 bits. VT_BOOL is excluded because
    // its stored -1 would otherwise come out unchanged.
    return IsInteger(m_type) && m_type != VT_BOOL ? static_cast<BOOL>(As<int16_t>()) : ToBOOL(As<bool>());
}

template <>
std::string Variant::As<std::string>() const {
    switch (m_type) {
        case VT_EMPTY: return {};
        case VT_BSTR: return std::get<std::string>(m_value);
        case VT_BOOL: return As<bool>() ? "True" : "False";
        // CurrencyToString writes ".", so the user's character is put in afterwards, which
        // ReadNumber accepts when the text is read back.
        case VT_CY: return WithUsersDecimal(CurrencyToString(As<CY>()));
        case VT_R4: return WithUsersDecimal(RealToString(As<double>(), 7));
        case VT_R8:
        case VT_DATE: return WithUsersDecimal(RealToString(As<double>(), 15));
        default: return std::to_string(As<int64_t>());
    }
}

template <>
Bytes Variant::As<Bytes>() const {
    if (m_type != VT_BYTES) throw OleError{DISP_E_TYPEMISMATCH};
    return std::get<Bytes>(m_value);
}

template <>
Ref<IUnknown> Variant::As<Ref<IUnknown>>() const {
    if (m_type != VT_DISPATCH) throw OleError{DISP_E_TYPEMISMATCH};
    return std::get<Ref<IUnknown>>(m_value);
}

Variant Variant::ChangeType(VARTYPE type) const {
    // Copying covers types that have no case below: VT_BYTES or VT_DISPATCH can be asked for only
    // when the value has that type already.
    if (type == m_type || type == VT_VARIANT) return *this;
    switch (type) {
        case VT_I2: return As<int16_t>();
        case VT_I4: return As<int32_t>();
        case VT_I8: return As<int64_t>();
        case VT_R4: return As<float>();
        case VT_R8: return As<double>();
        case VT_CY: return As<CY>();
        // Goes through Date because a plain double would be tagged VT_R8.
        case VT_DATE: return Date(As<double>());
        case VT_BSTR: return As<std::string>();
        case VT_BOOL: return As<bool>();
        case VT_HANDLE: return As<HWND>();
        default: throw OleError{DISP_E_TYPEMISMATCH};
    }
}
