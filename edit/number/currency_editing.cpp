// How the currency edit writes and reads its texts.

#include "edit/number/currency_control.h"
#include "edit/number/currency_text.h"
#include "edit/number/number_text.h"
#include "edit/text_routines.h"
#include "platform/kernel/international.h"

namespace {

char RawDecimalChar() {
    const char decimal = GetWinIniDecimalChar();
    return decimal ? decimal : '.';
}

}  // namespace

std::string CMXCurrencyCtrl::GetSymbol() const {
    if (m_fmtControl != kWinIniFormat) return m_fmtCurrency;
    return InternationalText("sCurrency", kLongestSymbol + 1);
}

int CMXCurrencyCtrl::GetLayout() const {
    return m_fmtControl == kWinIniFormat ? InternationalNumber("iNegCurr") + 1 : m_fmtControl;
}

/// Where both characters occur, the earlier one can only be grouping.
std::string CMXCurrencyCtrl::WithEffectiveDecimal(std::string text) const {
    const char effective = GetDecimalChar();
    const size_t point = text.find_last_of(std::string{effective, RawDecimalChar()});
    if (point != std::string::npos) text[point] = effective;
    return text;
}

std::string CMXCurrencyCtrl::FormattedValue() const {
    const char decimal = GetDecimalChar();
    std::string number = CurrencyToText(m_value, GetDecDigits(), decimal);
    const bool negative = RemoveMinus(number);
    number = InsertThousandsSeparators(std::move(number), decimal, GetThousandsChar());
    return ApplyNegativeLayout(GetLayout(), GetSymbol(), number, negative);
}

/// Cleaning would take the D of "DM" for an exponent, and the end of "kr." for the point.
std::string CMXCurrencyCtrl::WithoutSymbol(std::string text) const {
    const std::string symbol = GetSymbol();
    if (const size_t start = text.find(symbol); start != std::string::npos && symbol != TextOf(GetDecimalChar()))
        text.erase(start, symbol.size());
    return text;
}

std::optional<CY> CMXCurrencyCtrl::ReadText(const std::string& text) const {
    return TextToCurrency(CleanNumericText(WithoutSymbol(text), GetDecimalChar()));
}

std::optional<CY> CMXCurrencyCtrl::ReadRawData(const std::string& raw) const {
    return ReadText(WithEffectiveDecimal(WithoutSymbol(raw)));
}

/// The amount that the field shows is no change, so the value keeps the decimals that it hides.
bool CMXCurrencyCtrl::IsChange(CY amount) const {
    return amount != TextToCurrency(CurrencyToText(m_value, GetDecDigits(), '.'));
}

std::optional<CY> CMXCurrencyCtrl::EnteredAmount() const {
    return TextToCurrency(WithEffectiveDecimal(RawData()), GetDecimalChar());
}

void CMXCurrencyCtrl::FormatRawText() {
    UpdateRawData(CurrencyToText(m_value, GetDecDigits(), RawDecimalChar()));
}

/// Fifteen whole digits can be more than an amount holds.
bool CMXCurrencyCtrl::IsReadable() {
    return HasNoDigits(RawData()) || EnteredAmount();
}
