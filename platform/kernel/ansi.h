#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is single-byte, code page 1252, whatever the host's locale.

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char AnsiUpper(char c);
char AnsiLower(char c);

/// Orders texts as a person would, ignoring case: negative, zero or positive.
int lstrcmpi(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// In small letters: texts that are equal ignoring case give the same one.
std::string FoldCase(std::string_view text);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

/// Without the blanks and tabs at either end.
std::string_view Trim(std::string_view text);

/// The text up to its first NUL.
std::string_view UpToNul(std::string_view text);

/// The pieces between separators. A separator at the very end starts no further piece; an empty text has none.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The lines of a text, each with the break that ends it: CR LF, LF, or a CR alone, as files written on any system
/// have them. A break at the very end starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);
/// A line of those without its break.
std::string_view WithoutBreak(std::string_view line);

char32_t AnsiToUnicode(char c);
std::optional<char> UnicodeToAnsi(char32_t codePoint);

std::string AnsiToUtf8(std::string_view text);
/// A character that the code page lacks becomes "?"; a byte that is not UTF-8 is kept.
std::string Utf8ToAnsi(std::string_view text);
