/*
 * Checks conversions between variants, numbers, currency and text, mostly through tables where an
 * empty optional means that the conversion must fail.
 */
#include "platform/ole/variant.h"

#include "tests/support/system_test.h"

namespace {

using Variants = SystemTest;

TEST_F(Variants, IntegersRoundHalfToEvenAndFailOnOverflow) {
    // CY counts ten-thousandths, so 25'000 is 2.5 and rounds to the even 2, while -35'000 is -3.5
    // and becomes -4.
    const std::pair<Variant, std::optional<int16_t>> cases[]{
        {2.5, 2},    {3.5, 4},          {-2.5, -2},   {CY{25'000}, 2}, {CY{-35'000}, -4},
        {"2.51", 3}, {" 1,200 ", 1200}, {"12-", -12}, {true, -1},      {Variant{}, 0},
        {32768, {}}, {NAN, {}},         {"", {}},     {"1x", {}},      {Variant::Missing(), {}},
    };
    for (size_t row = 0; const auto& [value, expected] : cases)
        EXPECT_EQ(value.TryAs<int16_t>(), expected) << "row " << row++;
}

// The limits have 19 digits, more than a double can hold. Digits past the fourth place round half
// to even as well: 0.00005 is half a unit and gives 0, 0.00015 is one and a half and gives 2.
TEST_F(Variants, CurrencyIsExactToBothEndsOfItsRange) {
    const std::pair<const char*, std::optional<int64_t>> cases[]{
        {"922337203685477.5807", INT64_MAX},
        {"-922337203685477.5808", INT64_MIN},
        {"922337203685477.5808", {}},
        {"12.", 120'000},
        {".5", 5'000},
        {"(1)", -10'000},
        {"1e2", 1'000'000},
        {"0.00005", 0},
        {"0.00015", 2},
        {"1e99999999999", {}},
        {".", {}},
    };
    for (const auto& [text, amount] : cases) {
        EXPECT_EQ(CurrencyFromString(text), amount ? std::optional{CY{*amount}} : std::nullopt) << text;
    }
    EXPECT_EQ(CurrencyToString({INT64_MIN}), "-922337203685477.5808");
    EXPECT_EQ(CurrencyToString({1'000'000}), "100");
}

TEST_F(Variants, TextsUseTheUsersDecimalCharacter) {
    // Must be written before the conversions that are to follow it.
    WriteFile("WIN.INI", "[intl]\nsDecimal=,\nsThousand=.\n");
    EXPECT_EQ(Variant{"1.234,5"}.As<double>(), 1234.5);
    EXPECT_EQ(Variant{CY{-500}}.As<std::string>(), "-0,05");
}

TEST_F(Variants, ABoolTakesIntegersAsTheyAre) {
    // True is 1 here, but -1 as an int16_t.
    EXPECT_EQ(Variant{true}.As<BOOL>(), 1);
    EXPECT_EQ(Variant{2}.As<BOOL>(), 2);
    EXPECT_EQ(Variant{-1}.As<BOOL>(), -1);
}

}  // namespace
