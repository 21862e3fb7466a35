#pragma once

#include <string_view>

/// How much of a number may be entered.
struct DigitLimits {
    bool minusAllowed = false;
    int wholeDigits = 0;
    /// 0 for none.
    char decimal = 0;
    int decimals = 0;
};

/// For a raw text, which ends at its first blank.
bool FitsDigitLimits(std::string_view text, const DigitLimits& limits);

/// Where a character is about to be typed.
struct TypingPlace {
    /// Empty positions are blanks.
    std::string_view editText;
    /// Of the caret, or the start of the selection.
    int position = 0;
    int selectionLength = 0;
    bool insert = true;
};

/// The typing rule of the long edit.
bool MayTypeIntoInteger(char typed, const TypingPlace& place, const DigitLimits& limits);
/// That of the double and currency edits.
bool MayTypeIntoFraction(char typed, const TypingPlace& place, const DigitLimits& limits);
