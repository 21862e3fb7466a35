// The effective number format, and typing.

#include "edit/number/num_edit_engine.h"

#include "edit/number/number_text.h"
#include "platform/kernel/international.h"

CMXNumEditEngine::CMXNumEditEngine(const ControlClass& controlClass, EngineType type, DigitCounts usualDigits)
    : CMXEditShell(controlClass, type),
      m_fmtIntDigits(usualDigits.whole),
      m_fmtDecDigits(usualDigits.decimals),
      m_usualDigits(usualDigits) {}

// WIN.INI can hold any number, hence the clamp. Formats other than WIN.INI's use the property.
int CMXNumEditEngine::GetDecDigits() const {
    if (!HasDecimals()) return 0;
    const int count = m_fmtControl == kWinIniFormat ? InternationalNumber(GetDigitsKey()) : m_fmtDecDigits;
    return std::clamp(count, 0, kMostDecimals);
}

// A format beyond these two, or a setting that yields no character, ends with the point, so the
// result is never 0.
char CMXNumEditEngine::GetDecimalChar() const {
    char decimal = 0;
    if (m_fmtControl == kWinIniFormat) decimal = GetWinIniDecimalChar();
    if (m_fmtControl == kOwnFormat) decimal = m_fmtDecimal;
    return decimal ? decimal : '.';
}

// No fallback here, as 0 means no grouping.
char CMXNumEditEngine::GetThousandsChar() const {
    return m_fmtControl == kWinIniFormat ? GetWinIniThousandsChar() : m_fmtThousands;
}

DigitLimits CMXNumEditEngine::GetDigitLimits() const {
    return {AllowsMinus(), m_fmtIntDigits, HasDecimals() ? GetDecimalChar() : '\0', GetDecDigits()};
}

TypingPlace CMXNumEditEngine::PlaceIn(std::string_view editText) const {
    return {editText, GetSelectionStart(), GetSelectionLength(), m_insert};
}

EditTemplate CMXNumEditEngine::BuildTemplate(char /*inserting*/) {
    const int decimals = GetDecDigits();
    // With a minus, 15 whole digits and three decimals this is 1 + 15 + 1 + 3 = 20 places.
    return EditTemplate{(AllowsMinus() ? 1 : 0) + m_fmtIntDigits + (decimals > 0 ? 1 + decimals : 0)};
}

bool CMXNumEditEngine::IsValidChar(char& character) {
    // The text may still have another decimal character, which the rule would not find.
    return MayTypeIntoFraction(character, PlaceIn(WithEffectiveDecimal(EditText())), GetDigitLimits());
}

bool CMXNumEditEngine::IsComplete() {
    return FitsDigitLimits(WithEffectiveDecimal(RawData()), GetDigitLimits());
}

bool CMXNumEditEngine::IsAtLastDecimal() {
    const int decimals = GetDecDigits();
    if (decimals == 0) return false;
    const size_t point = WithEffectiveDecimal(EditText()).find(GetDecimalChar());
    // In "12.345" the point is at 2, and 2 + 3 = 5 is the position of the last decimal. The caret
    // counts from there on.
    return point != std::string::npos && CaretPosition() >= static_cast<int>(point) + decimals;
}
