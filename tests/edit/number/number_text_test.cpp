/*
 * Tests the functions beneath the number edits without creating a control: cleaning and grouping
 * text, reading and writing numbers, deciding whether a value changed, limiting digits and laying
 * out currency. Most tests run a table of inputs and expected results through one function. The
 * typing rules go through ExpectTaken, which tries a few sample keys at a marked caret, once
 * inserting and once overwriting.
 */
#include "edit/number/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "edit/number/currency_text.h"
#include "edit/number/digit_limits.h"

namespace {

TEST(NumberText, CleaningKeepsOnlyWhatBelongsToANumber) {
    // Parentheses turn into a leading minus, group separators vanish and the decimal sign becomes
    // a point. A decimal sign of '\0' means there is none, so in the last case the point is
    // dropped like any other stray character.
    EXPECT_EQ(CleanNumericText("($1,234.50)", '.'), "-1234.50");
    EXPECT_EQ(CleanNumericText(" 1.234,5E+2x", ','), "1234.5E+2");
    EXPECT_EQ(CleanNumericText("1.234", '\0'), "1234");
}

TEST(NumberText, GroupsTheWholeDigitsAfterASignColumn) {
    const std::pair<const char*, std::string_view> cases[]{
        {"999", " 999"},
        {"-123456", "-123,456"},
        {"1234567", " 1,234,567"},
        {"-1234.5678", "-1,234.5678"},
        {"", " 0"},
        {"-", "-0"},
    };
    for (const auto& [plain, shown] : cases) EXPECT_EQ(WithSignColumn(plain, '.', ','), shown);
    EXPECT_EQ(WithSignColumn("1234", '.', '\0'), " 1234");
}

TEST(NumberText, ALongStopsAtTheEndsOfItsRange) {
    // Reading stops at the first character that cannot continue a whole number, so "1e5" gives 1.
    // Beyond the range the value sticks at the nearer end and the flag is set; the two end values
    // themselves do not count as overflow.
    const std::tuple<std::string, int32_t, bool> cases[]{
        {" \t+12-3", 12, false},
        {"1e5", 1, false},
        {"-", 0, false},
        {"--5", 0, false},
        {"2147483647", INT32_MAX, false},
        {"2147483648", INT32_MAX, true},
        {"-2147483648", INT32_MIN, false},
        {"-2147483649", INT32_MIN, true},
        {std::string(400, '9'), INT32_MAX, true},
    };
    for (const auto& [text, value, overflowed] : cases) {
        EXPECT_EQ(ReadLong(text).value, value) << text;
        EXPECT_EQ(ReadLong(text).overflowed, overflowed) << text;
    }
}

TEST(NumberText, ARealHasExactlyItsDecimals) {
    // Halves round away from zero, so 0.5 without decimals gives "1", where printf would commonly
    // give "0". A negative value that rounds to zero keeps its minus, but -0.0 has none. Zero
    // without decimals and infinity give no text.
    const std::tuple<double, int, std::string_view> cases[]{
        {1234.5678, 3, "1234,568"},
        {0.05, 3, "0,050"},
        {0, 3, "0,000"},
        {-0.0, 1, "0,0"},
        {0.006, 2, "0,01"},
        {-0.0004, 2, "-0,00"},
        {-9.996, 2, "-10,00"},
        {0.5, 0, "1"},
        {0, 0, ""},
        {HUGE_VAL, 2, ""},
        {1e20, 0, "100000000000000000000"},
    };
    for (const auto& [value, decimals, text] : cases) EXPECT_EQ(FixedText(value, decimals, ','), text);
}

TEST(NumberText, EveryStepOfOneUnitIsAChange) {
    for (const int decimals : {1, 2, 3, 6}) {
        const double scale = std::pow(10, decimals);
        // Starts are counted in units of the last decimal, and the division makes them inexact.
        // Neighbours may then differ by slightly less than one unit, which must still count as a
        // change.
        for (const double start : {-500.0, 1e7, 1e14}) {
            for (int step = 0; step < 1000; ++step)
                ASSERT_TRUE(PassesChangeTest((start + step) / scale, (start + step + 1) / scale, decimals)) << step;
        }
    }
}

TEST(NumberText, LessThanAUnitIsNoChange) {
    // Near 2e13 doubles lie about 0.004 apart, so .125 and .13 are neighbours well within the unit
    // of 0.01. Equal infinities need care because their difference is NaN, not 0.
    const std::tuple<double, double, bool> cases[]{
        {1.23, 1.234, false},
        {1.23, 1.2399, false},
        {HUGE_VAL, HUGE_VAL, false},
        {20000000000000.125, 20000000000000.13, false},
        {NAN, 0, true},
        {HUGE_VAL, 0, true},
    };
    for (const auto& [value, candidate, changes] : cases)
        EXPECT_EQ(PassesChangeTest(value, candidate, 2), changes) << value << " to " << candidate;
}

TEST(DigitLimits, CountEachPartWithoutTheSign) {
    // At most four whole digits and two decimals fit. The sign is not counted, and counting ends
    // at a blank, so the 456 after "1.23 " does no harm.
    const std::pair<std::string_view, bool> cases[]{
        {"", true},         {"-1234.56", true}, {"1234.", true},    {"12345", false},
        {"12345.6", false}, {"1.234", false},   {"1.23 456", true},
    };
    for (const auto& [text, fits] : cases) EXPECT_EQ(FitsDigitLimits(text, {true, 4, '.', 2}), fits) << text;
    EXPECT_FALSE(FitsDigitLimits("-5", {false, 4, '.', 2}));
}

/// An edit text with "|" at the caret or at both ends of the selection, and which of the keys it takes.
struct TypingCase {
    std::string field;
    std::string_view inserting;
    std::string_view overwriting;
};

void ExpectTaken(auto rule, const DigitLimits& limits, const TypingCase& expected) {
    std::string text = expected.field;
    const auto start = static_cast<int>(text.find('|'));
    // "1|2|3" has bars at 1 and 3, so 3 - 1 - 1 = 1 character is selected. With a single bar both
    // searches meet and give -1, which becomes 0.
    const int selected = std::max(static_cast<int>(text.rfind('|')) - start - 1, 0);
    std::erase(text, '|');
    for (const bool insert : {true, false}) {
        // The 7 stands for any digit. Refused keys are erased in place, so the expected strings
        // must list theirs in this order.
        std::string taken = "7-.,";
        std::erase_if(taken, [&](char key) { return !rule(key, {text, start, selected, insert}, limits); });
        EXPECT_EQ(taken, insert ? expected.inserting : expected.overwriting) << expected.field << ' ' << insert;
    }
}

TEST(DigitLimits, RuleWhatIsTypedIntoAnInteger) {
    const TypingCase cases[]{
        {"|    ", "7-", "7-"}, {"-12| ", "7", "7"}, {"123|", "", ""},       {"|123", "-", "7-"},
        {"1|2|3", "7", "7"},   {"|-12 ", "", "7-"}, {"|-|12 ", "7-", "7-"}, {"-|123", "", "7"},
    };
    for (const TypingCase& each : cases) ExpectTaken(MayTypeIntoInteger, {true, 3}, each);
    ExpectTaken(MayTypeIntoInteger, {false, 3}, {"|   ", "7", "7"});
}

TEST(DigitLimits, RuleWhatIsTypedIntoAFraction) {
    // The text is judged as it would be after the key. A point typed before "123" would leave
    // three decimals and is refused when inserting, but overwriting the 1 leaves ".23", which
    // fits.
    const TypingCase cases[]{
        {"|       ", "7-.", "7-."}, {"123|    ", ".", "."},      {"|123    ", "-", "7-."}, {"1|23    ", ".", "7."},
        {"12|.34  ", "7", "7."},    {"123|.45 ", "", "."},       {"1.2|    ", "7", "7"},   {"1.23|   ", "", ""},
        {"1.|23   ", "", "7"},      {"-123.|45", "", "7"},       {"-1|23.45", "", "7"},    {"-123.4|5|", "7", "7"},
        {"|-1.5   ", "", "7-"},     {"|-123.45|", "7-.", "7-."},
    };
    for (const TypingCase& each : cases) ExpectTaken(MayTypeIntoFraction, {true, 3, '.', 2}, each);
    ExpectTaken(MayTypeIntoFraction, {false, 3, '.', 0}, {"|   ", "7", "7"});
}

TEST(CurrencyText, RoundsHalfAwayFromZeroWithinItsRange) {
    // Amounts count ten-thousandths, so 1'0050 is 1.005 and rounds to 1,01. The largest amount
    // ends in .5807; rounding it up would leave the range, so its digits are cut off instead.
    // Unlike a real, an amount that rounds to zero loses its minus.
    const std::tuple<int64_t, int, std::string_view> cases[]{
        {1234'5000, 2, "1234,50"},
        {1'0050, 2, "1,01"},
        {-1'0050, 2, "-1,01"},
        {1'0049, 2, "1,00"},
        {-40, 2, "0,00"},
        {-4000, 0, "0"},
        {-2'5000, 0, "-3"},
        {9'9995, 3, "10,000"},
        {-1, 4, "-0,0001"},
        {1'2345, 6, "1,234500"},
        {INT64_MAX, 0, "922337203685477"},
        {INT64_MAX, 3, "922337203685477,580"},
        {INT64_MIN, 4, "-922337203685477,5808"},
    };
    for (const auto& [amount, decimals, text] : cases) EXPECT_EQ(CurrencyToText({amount}, decimals, ','), text);
}

TEST(CurrencyText, EachLayoutPlacesTheSymbolAndTheSign) {
    // A positive amount often has a blank where the minus or opening parenthesis would stand, as
    // in " $5" for "-$5"; layouts 3, 4 and 8 leave none. Layouts 0 and 12 look like layout 1.
    const std::tuple<int, std::string_view, std::string_view> cases[]{
        {1, "($5)", " $5"},   {2, "-$5", " $5"},   {3, "$-5", "$5"},   {4, "$5-", "$5"},    {5, "(5$)", " 5$"},
        {6, "-5$", " 5$"},    {7, "5-$", "5 $"},   {8, "5$-", "5$"},   {9, "-5 $", " 5 $"}, {10, "-$ 5", " $ 5"},
        {11, "5 $-", "5 $ "}, {12, "($5)", " $5"}, {0, "($5)", " $5"},
    };
    for (const auto& [layout, negative, positive] : cases) {
        EXPECT_EQ(ApplyNegativeLayout(layout, "$", "5", true), negative);
        EXPECT_EQ(ApplyNegativeLayout(layout, "$", "5", false), positive);
    }
    EXPECT_EQ(ApplyNegativeLayout(9, "", "5", true), "-5");
}

}  // namespace
