#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A number read from text, exactly: its digits times a power of ten.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    /// Nothing unless the whole text is a number. `grouping` may stand among the whole digits; 0 is none.
    static std::optional<DecimalNumber> Parse(std::string_view text, char decimal, char grouping);

    /// Times 10 to the `decimals`, rounded half to even; nothing when that is too large.
    std::optional<int64_t> Scaled(int decimals) const;
    double ToDouble() const;
};
