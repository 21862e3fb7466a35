/*
 * Holds a 128-bit identifier and converts it to and from its braced text, with kPattern giving the
 * layout in both directions. The bytes keep the written order, unlike the Windows GUID structure,
 * whose first three fields are little-endian in memory.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct GUID {
    /// In the order in which they are written.
    std::array<uint8_t, 16> bytes{};

    /// From "{A5CC20A3-B5F5-11CD-98EC-0020AF234C9D}".
    static constexpr std::optional<GUID> Parse(std::string_view text) {
        if (text.size() != kPattern.size()) return std::nullopt;
        GUID guid;
        for (size_t i = 0, digit = 0; i < text.size(); ++i) {
            if (kPattern[i] != 'X') continue;
            const size_t value = kDigits.find(text[i]);
            // Only capitals are in kDigits, so lower-case hexadecimal is refused.
            if (value == std::string_view::npos) return std::nullopt;
            // Two digits share a byte, the high half first: "A5" makes it 0x0A, then 0xA5.
            uint8_t& byte = guid.bytes[digit++ / 2];
            byte = static_cast<uint8_t>(byte << 4 | value);
        }
        return guid;
    }

    std::string ToString() const {
        std::string text{kPattern};
        for (size_t digit = 0; char& c : text) {
            if (c != 'X') continue;
            c = kDigits[digit % 2 == 0 ? bytes[digit / 2] >> 4 : bytes[digit / 2] & 0xF];
            ++digit;
        }
        return text;
    }

    constexpr bool operator==(const GUID&) const = default;

    static constexpr std::string_view kPattern = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    static constexpr std::string_view kDigits = "0123456789ABCDEF";
};

using IID = GUID;
using CLSID = GUID;

consteval GUID operator""_guid(const char* text, size_t length) {
    // On malformed text value() would throw, which a consteval function cannot do, so a mistyped
    // literal fails to compile.
    return GUID::Parse({text, length}).value();
}
