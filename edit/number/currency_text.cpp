/*
 * Turns amounts into text and back, and sets a currency symbol and sign around a finished number.
 * CurrencyToText first has RoundCurrency move the amount by half a unit, then cuts the surplus
 * digits off the exact text. ApplyNegativeLayout works apart from this: it takes a number that is
 * already text and fills a pattern of kLayouts.
 */
#include "edit/number/currency_text.h"

#include <array>

#include "edit/number/number_text.h"
#include "edit/text_routines.h"

namespace {

/// C stands for the symbol, N for the number, and _ for a blank that only comes with a symbol.
struct Layout {
    std::string_view negative;
    std::string_view otherwise;
};

constexpr std::array<Layout, kLastCurrencyLayout> kLayouts{{
    {"(CN)", " CN"},
    {"-CN", " CN"},
    {"C-N", "CN"},
    {"CN-", "CN"},
    {"(NC)", " NC"},
    {"-NC", " NC"},
    {"N-C", "N C"},
    {"NC-", "NC"},
    {"-N_C", " N_C"},
    {"-C N", " C N"},
    {"N C-", "N C "},
}};

}  // namespace

CY RoundCurrency(CY amount, int decimals) {
    // An amount counts ten-thousandths, so half a unit is 5000 for no decimals and 50 for two:
    // 1.2350 is 12350, becomes 12400 and is cut to 1.24. From four decimals on there is nothing to
    // round.
    constexpr std::array kHalfUnits{5000, 500, 50, 5};
    if (decimals < 0 || decimals >= std::ssize(kHalfUnits)) return amount;
    const int half = kHalfUnits[decimals];
    if (amount.int64 > INT64_MAX - half || amount.int64 < INT64_MIN + half) return amount;
    return {amount.int64 + (amount.int64 < 0 ? -half : half)};
}

std::string CurrencyToText(CY amount, int decimals, char decimal) {
    const std::string exact = CurrencyToString(RoundCurrency(amount, decimals));
    std::string text = exact.substr(0, exact.find('.'));
    if (decimals > 0) {
        std::string fraction{Field(exact, text.size() + 1)};
        // Both cuts and pads: for two decimals "2" becomes "20".
        fraction.resize(decimals, '0');
        text += decimal + fraction;
    }
    // With two decimals, -0.004 has become -0.00 by now.
    if (text.find_first_of("123456789") == std::string::npos) RemoveMinus(text);
    return text;
}

std::optional<CY> TextToCurrency(std::string_view text, char decimal) {
    return text.empty() ? CY{} : CurrencyFromString(text, decimal);
}

// The number has to come without its sign, which the pattern adds: layout 3 makes "$-5" of "$" and
// "5".
std::string ApplyNegativeLayout(int layout, std::string_view symbol, std::string_view number, bool negative) {
    const Layout& patterns = kLayouts[layout >= 1 && layout <= kLastCurrencyLayout ? layout - 1 : 0];
    std::string text;
    for (const char letter : negative ? patterns.negative : patterns.otherwise) {
        switch (letter) {
            case 'C': text += symbol; break;
            case 'N': text += number; break;
            case '_': text += symbol.empty() ? "" : " "; break;
            default: text += letter;
        }
    }
    return text;
}
