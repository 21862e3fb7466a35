#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <vector>

/// Marks an entry point of a control library. Everything else in a library is hidden.
#define MX_EXPORT [[gnu::visibility("default")]]

using Bytes = std::vector<uint8_t>;

/// The Boolean of properties and stored data. It is 16 bits wide and can hold any value, so that a setter can
/// tell 1 from -1 and refuse 2.
enum BOOL : int16_t { FALSE = 0, TRUE = 1 };

constexpr BOOL ToBOOL(bool value) {
    return value ? TRUE : FALSE;
}

/// A 16-bit name for an object that the platform owns. Handles of different kinds do not mix.
template <class Tag>
struct Handle {
    uint16_t value = 0;

    explicit constexpr operator bool() const { return value != 0; }
    constexpr bool operator==(const Handle&) const = default;
};

constexpr uint16_t LOWORD(std::integral auto value) {
    return static_cast<uint16_t>(value);
}
constexpr uint16_t HIWORD(std::integral auto value) {
    return static_cast<uint16_t>(static_cast<uint32_t>(value) >> 16);
}
constexpr uint32_t MAKELONG(std::integral auto low, std::integral auto high) {
    return LOWORD(low) | static_cast<uint32_t>(LOWORD(high)) << 16;
}

/// The nearest value that `T` can hold.
template <std::integral T>
constexpr T Saturate(std::integral auto value) {
    static_assert(sizeof(T) < sizeof(int64_t));
    return static_cast<T>(std::clamp<int64_t>(static_cast<int64_t>(value), std::numeric_limits<T>::min(),
                                              std::numeric_limits<T>::max()));
}

/// Truncates toward zero, stopping at the ends of `T`. NaN gives 0.
template <std::integral T>
T Saturate(std::floating_point auto value) {
    static_assert(sizeof(T) < sizeof(int64_t));
    if (std::isnan(value)) return 0;
    return static_cast<T>(std::clamp<double>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

/// number * numerator / denominator, rounded to the nearest, without overflow. A denominator of 0 gives 0.
inline int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return 0;
    return Saturate<int>(std::round(static_cast<double>(number) * numerator / denominator));
}
