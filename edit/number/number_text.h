#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the long, double and currency edits write and read them. A decimal or grouping character of 0 is none.

constexpr int kMostDecimals = 15;

char GetWinIniDecimalChar();
char GetWinIniThousandsChar();

/// Keeps signs, digits and exponent letters, turns "(" into "-" and the decimal character into ".".
std::string CleanNumericText(std::string_view text, char decimal);

/// Takes a leading minus off; answers whether there was one.
bool RemoveMinus(std::string& text);

/// Groups the whole digits of a number without a sign in threes.
std::string InsertThousandsSeparators(std::string text, char decimal, char thousands);

/// A plain number grouped, with a minus or else a blank in front.
std::string WithSignColumn(std::string plain, char decimal, char thousands);

struct LongReading {
    int32_t value = 0;
    /// The text means more than 32 bits hold, and the value is the nearest that they do.
    bool overflowed = false;
};

/// The whole number that the text starts with, or 0.
LongReading ReadLong(std::string_view text);

/// The value rounded to so many decimals, with its minus. Without decimals, what rounds to zero has no digits.
/// Infinity and NaN give the empty text.
std::string FixedText(double value, int decimals, char decimal);

/// Whether two reals lie at least one unit of the last decimal apart, as the decimal numbers that they stand for.
bool PassesChangeTest(double value, double candidate, int decimals);
