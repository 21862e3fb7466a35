#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The C run-time conversions of the 16-bit platform. The host's differ in width, rounding and notation.
namespace crt {

struct Digits {
    std::string digits;
    /// How many of the digits stand before the decimal point; negative when zeros lie between the two.
    int point = 0;
    bool negative = false;
};

/// The digits of a finite value up to its `decimals`th decimal, without leading zeros, ties rounded away from
/// zero. Zero gives `decimals` zeros; another value that rounds to zero gives no digits.
Digits fcvt(double value, int decimals);

/// A value at so many significant digits, always with a point: "8.", "0.25", "5.e-002".
std::string gcvt(double value, int significantDigits);

/// The significant digits that each type is good for.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

/// Reads as much as looks like a decimal number; "d" and "D" start an exponent as "e" does.
double atof(std::string_view text);

/// These two wrap around.
int32_t atol(std::string_view text);
int16_t atoi(std::string_view text);

/// With the base taken from the prefix ("0x", "0"). They stop at the ends of their range.
int32_t strtol(std::string_view text);
uint32_t strtoul(std::string_view text);

}  // namespace crt
