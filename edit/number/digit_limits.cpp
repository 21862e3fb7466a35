/*
 * Decides whether a raw text keeps to the limits on sign, whole digits and decimals, and whether a
 * character may be typed at a given place. Both typing rules first refuse to push an existing
 * minus from the front, then accept a leading one, and only then look at digits. Lengths run to
 * the first blank, since empty positions are blanks.
 */
#include "edit/number/digit_limits.h"

#include "platform/kernel/ansi.h"

namespace {

/// Counts from 1; 0 when the character is absent.
int FindChar(std::string_view text, char character) {
    return static_cast<int>(text.find(character) + 1);
}

int EnteredLength(std::string_view text) {
    return static_cast<int>(std::min(text.find(' '), text.size()));
}

bool IsLeadingMinus(char typed, const TypingPlace& place, const DigitLimits& limits) {
    return typed == '-' && place.position == 0 && limits.minusAllowed;
}

bool WouldPushMinus(const TypingPlace& place) {
    return place.insert && place.position == 0 && place.selectionLength == 0 && place.editText.starts_with('-');
}

/// `wholeLength` counts the sign too.
bool IsWholePartFull(std::string_view text, int wholeLength, const DigitLimits& limits) {
    // A leading minus is found at 1, which raises the limit by one: "-123" is full for three
    // digits, as 1 + 3 <= 4.
    return FindChar(text, '-') + limits.wholeDigits <= wholeLength;
}

}  // namespace

bool FitsDigitLimits(std::string_view text, const DigitLimits& limits) {
    const bool negative = text.starts_with('-');
    if (negative && !limits.minusAllowed) return false;
    const int length = EnteredLength(text);
    const int point = FindChar(text, limits.decimal);
    const int wholeLength = point ? point - 1 : length;
    // "-12.345" has 3 - 1 = 2 whole digits and 7 - 3 - 1 = 3 decimals. Without a decimal character
    // the second difference is -1, which passes even when no decimals are allowed.
    return wholeLength - (negative ? 1 : 0) <= limits.wholeDigits && length - wholeLength - 1 <= limits.decimals;
}

bool MayTypeIntoInteger(char typed, const TypingPlace& place, const DigitLimits& limits) {
    if (WouldPushMinus(place)) return false;
    if (IsLeadingMinus(typed, place, limits)) return true;
    const int length = EnteredLength(place.editText);
    // A full number still takes a digit typed over another or over a selection, but not one at its
    // end.
    const bool lengthens = (place.insert && place.selectionLength == 0) || place.position == length;
    return IsDigit(typed) && !(lengthens && IsWholePartFull(place.editText, length, limits));
}

bool MayTypeIntoFraction(char typed, const TypingPlace& place, const DigitLimits& limits) {
    if (WouldPushMinus(place)) return false;
    if (IsLeadingMinus(typed, place, limits)) return true;

    std::string text{place.editText};
    // erase throws for a start beyond the text, hence the minimum.
    text.erase(std::min<size_t>(place.position, text.size()), place.selectionLength);
    const int length = EnteredLength(text);
    const int point = limits.decimals > 0 ? FindChar(text, limits.decimal) : 0;

    if (typed == limits.decimal && limits.decimals > 0) {
        if (point) return place.position == point - 1 && !place.insert;
        // These characters would become decimals: a point inserted into "12345" at 2 has three
        // behind it, too many for two decimals.
        const int following = length - place.position - (place.insert ? 0 : 1);
        return following <= limits.decimals;
    }
    if (!IsDigit(typed)) return false;
    if (point && place.position >= point)
        return length - point < limits.decimals || (!place.insert && place.position < length);
    const int wholeLength = point ? point - 1 : length;
    // At wholeLength stands the point or the end, so even overtyping there would add a whole
    // digit.
    return !IsWholePartFull(text, wholeLength, limits) || (!place.insert && place.position != wholeLength);
}
