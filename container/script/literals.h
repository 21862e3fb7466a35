#pragma once

#include "container/script/arguments.h"

// The values that mean the same whatever is on the form.

/// In a string, a backslash before one of the first stands for the same one of the second.
constexpr std::string_view kEscapeLetters = "trn\"\\";
constexpr std::string_view kEscapedCharacters = "\t\r\n\"\\";

constexpr std::string_view kPicturePrefix = "picture:";
constexpr std::string_view kBookmarkPrefix = "bookmark:";

/// A number, an amount, a Boolean, a string or `nothing`; else no value.
std::optional<Variant> ParseLiteral(const Token& token);

/// In UTF-8. Whatever is not a literal prints as `nothing`.
std::string FormatLiteral(const Variant& value);

std::string Quote(std::string_view ansi);
/// "0x300", with at least so many digits.
std::string Hexadecimal(uint32_t value, size_t digits = 1);
