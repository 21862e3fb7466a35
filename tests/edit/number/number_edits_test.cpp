/*
 * Drives the long, double and currency edits as whole controls, through script commands and
 * property calls. Some tests load them from older binary blocks and compare what the properties
 * then print; the others cover saved keys, oversized digit counts, extreme values and the way from
 * text back to a value. The fixture's helpers address a control named "n", so a test must create
 * or load one under that name first.
 */
#include <cmath>

#include "edit/number/currency_text.h"
#include "platform/kernel/byte_stream.h"
#include "tests/support/container_test.h"

namespace {

constexpr std::string_view kLong = "MXTEXT.MXLongCtrl.1";
constexpr std::string_view kDouble = "MXTEXT.MXDoubleCtrl.1";
constexpr std::string_view kCurrency = "MXTEXT.MXCurrencyCtrl.1";

class NumberEdits : public ContainerTest {
protected:
    Variant Get(std::string_view property) { return GetProperty(*ControlNamed("n"), property); }
    void Set(std::string_view property, const Variant& value) { PutProperty(*ControlNamed("n"), property, value); }

    /// What the properties print as, separated by blanks.
    std::string Read(std::initializer_list<std::string> properties) {
        std::string printed;
        for (const std::string& property : properties) printed += Run("get n." + property);
        // Each reply ends in a line break; the last is dropped and the others become blanks. With
        // an empty list there would be nothing to drop, so at least one property must be named.
        printed.pop_back();
        std::ranges::replace(printed, '\n', ' ');
        return printed;
    }

    void AddOlder(std::string_view progId, Bytes block) {
        AddLoaded("n", progId, {true, {{"Justification", std::move(block)}}});
    }
};

/// With 5 whole digits, 1 decimal, "," and "." the German way round, and a symbol that has no terminator.
template <class Number>
Bytes OlderBlock(uint16_t formatFlags, Number lowest, Number highest, Number value) {
    Bytes block;
    Append<uint16_t>(block, 0, 0, 70, 0x0002);
    // Fields sit at fixed offsets: flags at 0x20, symbol at 0x2A, limits at 0x30, value at 0x40.
    // The later padding matters for 4-byte limits, which end at 0x38; 8-byte limits end exactly at
    // 0x40, and a wider Number would be cut.
    block.resize(0x20);
    Append<uint16_t>(block, formatFlags, 5, 1, ',', '.');
    AppendBytes(block, AsBytes("Francs"));
    Append<Number>(block, lowest, highest);
    block.resize(0x40);
    Append<Number>(block, value);
    return block;
}

TEST_F(NumberEdits, ALongConvertsAnOlderBlock) {
    AddOlder(kLong, OlderBlock<int32_t>(0x1800, -7, 70000, 12345));
    EXPECT_EQ(Read({"MinValue", "MaxValue", "RawData", "Text", "ShowZero", "FmtIntDigits", "BorderStyle"}),
              R"(-7 70000 "12345" " 12.345" false 5 1)");
}

TEST_F(NumberEdits, ADoubleConvertsAnOlderBlock) {
    AddOlder(kDouble, OlderBlock(0x2000, -1.5, 99.25, -1234.56));
    EXPECT_EQ(Read({"MinValue", "MaxValue", "RawData", "Text", "ShowZero", "DataChanged"}),
              R"(-1.5 99.25 "-1234,6" "-1.234,6" true false)");
}

TEST_F(NumberEdits, ACurrencyTakesItsWholeLimitsAndAnUnknownLayoutFromAnOlderBlock) {
    // Currency amounts count ten-thousandths, so -12'5000 is -12.5. Layout 15 stays readable as
    // the property's value but is drawn with parentheses, as layout 0 is.
    AddOlder(kCurrency, OlderBlock<int64_t>(0x300E, -100'0000, 100'0000, -12'5000));
    EXPECT_EQ(Read({"MinValue", "MaxValue", "FmtControl", "Text"}), R"x(-100@ 100@ 15 "(Francs12.5)")x");
}

TEST_F(NumberEdits, AShortOlderBlockGivesWhatLiesInsideIt) {
    Bytes block = OlderBlock<int64_t>(0x1001, 1, 2, 3);
    // The cut falls two bytes into the symbol at 0x2A, so "Fr" and the one decimal survive, while
    // the limits and the value lie beyond it and keep their defaults.
    block.resize(0x2C);
    AddOlder(kCurrency, block);
    EXPECT_EQ(Read({"MinValue", "Text"}), R"(-922337203685477.5807@ " Fr0.0")");
}

TEST_F(NumberEdits, StoreTheirOwnKeys) {
    Run("new n MXTEXT.MXCurrencyCtrl.1 0 0\nnew whole MXTEXT.MXLongCtrl.1 0 30\nset n.Value 2.5@");
    const PropertySet money = Saved("n");
    const std::pair<const char*, Variant> expected[]{
        {"FmtDecimal", int16_t{46}},
        {"FmtThousands", int16_t{44}},
        {"NumDecDigits", int16_t{2}},
        {"NumIntDigits", int16_t{15}},
        {"FmtCurrency", "$"},
        {"MaxValue", CY{INT64_MAX}},
        {"Undo", CY{}},
        {"Data", CY{2'5000}},
    };
    for (const auto& [key, value] : expected) EXPECT_TRUE(money.Find(key) && *money.Find(key) == value) << key;
    EXPECT_FALSE(Saved("whole").Find("FmtDecimal"));
}

TEST_F(NumberEdits, LoadedDigitCountsAreBoundedWhereTheyAreUsed) {
    AddLoaded(
        "n", kDouble,
        {false, {{"FmtControl", int16_t{1}}, {"NumDecDigits", int16_t{900}}, {"NumIntDigits", int16_t{32767}}}});
    // The oversized counts load as they are; the bounds show only when the text is built and when
    // the selection is set, where 1000 becomes 255.
    Run("mode run\nfocus n\ntype \"5\"\nset n.SelLength 1000");
    EXPECT_EQ(Read({"RawData", "SelLength"}), R"("50.000000000000000" 255)");
}

TEST_F(NumberEdits, AHugeRealKeepsItsWholeTexts) {
    Run("mode run\nnew n MXTEXT.MXDoubleCtrl.1 0 0\nnew other MXTEXT.MXDoubleCtrl.1 0 30\nset n.Value 1e300");
    EXPECT_EQ(Run("trace n Invalid\nfocus n\nfocus other"), "n.Invalid(other)\n");
    EXPECT_EQ(Get("Value"), Variant{1e300});
    EXPECT_EQ(Get("RawData").As<std::string>().size(), 301);
    // 1e300 has 301 whole digits; the shown text adds a sign column and 100 separators: 1 + 301 +
    // 100 = 402.
    EXPECT_EQ(Get("Text").As<std::string>().size(), 402);
}

TEST_F(NumberEdits, InfinityAndNaNAreEmptyAndOutOfRangeUntilTypedOver) {
    Run("mode run\nnew n MXTEXT.MXDoubleCtrl.1 0 0\nnew other MXTEXT.MXDoubleCtrl.1 0 30\ntrace n OutOfRange");
    for (const double value : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        Set("Value", value);
        EXPECT_EQ(Run("focus n\nfocus other\nget n.Text"), "n.OutOfRange(other)\n\"\"\n");
        // The trace is still on, so a reply of "4" alone also proves that no further OutOfRange
        // was raised.
        EXPECT_EQ(Run("focus n\ntype \"4\"\nfocus other\nget n.Value"), "4\n");
    }
}

TEST_F(NumberEdits, ACurrencyReadsItsOwnTextExactlyInEveryLayout) {
    // Four decimals show every ten-thousandth, so rounding cannot blur the comparison; the amount
    // -1 is -0.0001.
    Run("new n MXTEXT.MXCurrencyCtrl.1 0 0\nset n.FmtDecDigits 4");
    for (const char* symbol : {"$", "DM", "kr.", ""}) {
        Set("FmtCurrency", symbol);
        for (int layout = 1; layout <= kLastCurrencyLayout; ++layout) {
            Set("FmtControl", layout);
            for (const CY amount : {CY{INT64_MAX}, CY{-INT64_MAX}, CY{-1}}) {
                Set("Value", amount);
                const Variant text = Get("Text");
                // Zeroing the value first ensures that the amount compared below comes from
                // reading the text, not from the earlier assignment.
                Set("Value", 0);
                Set("Text", text);
                EXPECT_EQ(Get("Value"), Variant{amount}) << text.As<std::string>();
            }
        }
    }
}

}  // namespace
