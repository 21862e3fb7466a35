/*
 * Pins down the number conversions of the C runtime that the program relies on, as tables of input
 * and exact result, among them ties, signs, overflow and text that is no number.
 */
#include "platform/kernel/crt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Crt, GcvtKeepsThePointAndTakesAnExponentEarly) {
    const std::tuple<double, int, const char*> cases[]{
        {8.0, 7, "8."},
        {0, 7, "0."},
        {-2.5, 7, "-2.5"},
        {0.25, 7, "0.25"},
        {0.05, 7, "5.e-002"},
        {1200, 7, "1200."},
        {9999999, 7, "9999999."},
        {9999999.6, 7, "1.e+007"},
        {1.5e300, 15, "1.5e+300"},
        {8.25F, 7, "8.25"},
    };
    // Seven digits are the limit after rounding: 9999999.6 becomes 10000000, which has eight, and
    // so takes an exponent. So does 0.05, though 0.25 does not.
    for (const auto& [value, digits, text] : cases) EXPECT_EQ(crt::gcvt(value, digits), text);
}

TEST(Crt, FcvtRoundsTiesAwayFromZero) {
    const std::tuple<double, int, const char*, int, bool> cases[]{
        {2.5, 0, "3", 1, false},        {-0.125, 2, "13", 0, true}, {0.05, 3, "50", -1, false},
        {99.996, 2, "10000", 3, false}, {0.0, 3, "000", 0, false},  {-0.0, 1, "0", 0, false},
        {0.0004, 2, "", -2, false},     {0.006, 2, "1", -1, false},
    };
    for (const auto& [value, decimals, digits, point, negative] : cases) {
        // The value is 0.digits times ten to the point: "50" with -1 is 0.050, and 99.996 rounds
        // up to "10000" with 3, which is 100.00.
        const crt::Digits result = crt::fcvt(value, decimals);
        EXPECT_EQ(std::tie(result.digits, result.point, result.negative), std::tuple(digits, point, negative))
            << value;
    }
}

TEST(Crt, AtofReadsDecimalNotationOnly) {
    const std::pair<const char*, double> cases[]{
        {" -1.5x", -1.5}, {"+.5", 0.5}, {"2d3", 2000}, {"1e", 1},     {"1,5", 1},          {"0x10", 0},
        {"inf", 0},       {"nan", 0},   {"--1", 0},    {"1e-999", 0}, {"1e999", HUGE_VAL},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(crt::atof(text), value) << text;
}

TEST(Crt, IntegersAre32BitsWide) {
    // atol keeps the low 32 bits, so 2^32 + 1 gives 1, while strtol stops at the largest value.
    EXPECT_EQ(crt::atol("4294967297"), 1);
    EXPECT_EQ(crt::atol("-2147483648"), INT32_MIN);
    EXPECT_EQ(crt::strtol("99999999999"), INT32_MAX);
    // A leading zero means octal.
    EXPECT_EQ(crt::strtol("-010"), -8);
    EXPECT_EQ(crt::strtoul("0x80000005"), 0x80000005);
    EXPECT_EQ(crt::strtoul("-2147483643"), 0x80000005);
}

}  // namespace
