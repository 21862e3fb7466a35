#pragma once

#include "platform/ole/variant.h"

// Amounts as text. They never pass through a real, and nothing here depends on WIN.INI.

/// Adds half a unit of the last decimal away from zero, so that cutting off the rest rounds. An amount that this
/// would take out of range stays as it is.
CY RoundCurrency(CY amount, int decimals);

/// Rounded half away from zero, with exactly so many decimals. What rounds to zero has no minus.
std::string CurrencyToText(CY amount, int decimals, char decimal);

/// The empty text is 0. Nothing for a text that is no number, or too large a one.
std::optional<CY> TextToCurrency(std::string_view text, char decimal = '.');

constexpr int kLastCurrencyLayout = 11;

/// Sets the symbol and the sign around a number. The layouts count from 1, which also stands for any unknown one.
std::string ApplyNegativeLayout(int layout, std::string_view symbol, std::string_view number, bool negative);
