#pragma once

#include <string>
#include <string_view>

// WIN.INI's [intl], as the controls and their container read it. A missing entry has its usual value: "M/d/yy" for
// sShortDate, ":" for sTime, "AM" and "PM" for s1159 and s2359, "." for sDecimal, "," for sThousand, "$" for
// sCurrency and 0 for the numbers iTime, iTLZero, iDigits, iCurrDigits and iNegCurr. So has an empty one, except
// where empty says something: no grouping, no designator, no currency symbol.

/// The entry, cut to what a buffer of `bufferSize` holds beside its terminator.
std::string InternationalText(std::string_view key, size_t bufferSize = 32);
/// Its first character; 0 only where the entry may be empty.
char InternationalChar(std::string_view key);
int InternationalNumber(std::string_view key);
