#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/kernel/ansi.h"

// Properties that are one character travel as texts; the empty text is the character 0.

inline char FirstCharacter(std::string_view text) {
    return text.empty() ? '\0' : text.front();
}

inline std::string TextOf(char character) {
    return character ? std::string{character} : "";
}

inline bool HasNoDigits(std::string_view text) {
    return std::ranges::none_of(text, IsDigit);
}

/// As much of the range as lies inside the text.
inline std::string_view Field(std::string_view text, size_t start, size_t length = std::string_view::npos) {
    return text.substr(std::min(start, text.size()), length);
}

/// With leading zeros up to the width.
inline std::string Padded(int number, size_t width) {
    const std::string digits = std::to_string(number);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}
