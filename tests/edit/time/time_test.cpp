/*
 * Checks times of day kept as whole seconds, and the time edit built on them. The Times tests
 * convert between seconds, date fractions, shown text and raw text without a control; the TimeEdit
 * tests load stored property sets, one in the older layout and one saved in the middle of typing,
 * and read the resulting properties back.
 */
#include <cfloat>
#include <cmath>

#include "edit/time/time_value.h"
#include "tests/support/container_test.h"
#include "tests/support/older_block.h"

namespace {

TEST(Times, SurviveARoundTripThroughAReal) {
    for (int32_t time = 0; time <= kLastSecond; ++time) {
        const double fraction = static_cast<double>(time) / kSecondsPerDay;
        // A fraction may come out a hair below its second, and cutting it off would then give the
        // second before. The epsilon tells how coarse the source type is: a float needs more
        // tolerance than a double, and a date with 35064 whole days in front leaves fewer bits for
        // the time.
        ASSERT_EQ(TimeOfDate(fraction, DBL_EPSILON), time);
        ASSERT_EQ(TimeOfDate(35064 + fraction, DBL_EPSILON), time);
        ASSERT_EQ(TimeOfDate(static_cast<float>(fraction), FLT_EPSILON), time);
    }
    for (const double none : {-1.0 / kSecondsPerDay, 1e30, std::nan("")})
        EXPECT_EQ(TimeOfDate(none, DBL_EPSILON), kEmptyTime);
    // Parts of a second are cut off, not rounded: 1.9 seconds is 1.
    EXPECT_EQ(TimeOfDate(1.9 / kSecondsPerDay, DBL_EPSILON), 1);
}

TEST(Times, AreWrittenAndReadInEachFormat) {
    const std::tuple<TimeFormat, int32_t, std::string_view, std::string_view> cases[]{
        {{}, 47109, " 1:05:09 PM", "010509p"},
        {{}, 0, "12:00:00 AM", "120000a"},
        {{.showSeconds = false, .leadingZero = true}, 43200, "12:00 PM", "1200p"},
        {{.separator = '.', .twelveHours = false, .leadingZero = true}, 3909, "01.05.09 ", "010509"},
        {{}, kEmptyTime, "", "_______"},
        {{.morning = "vm", .afternoon = "nm"}, 47109, " 1:05:09 nm", "010509p"},
        {{.morning = "vorm", .afternoon = "nachm"}, 46800, " 1:00:00 nachm", "010000p"},
        {{.morning = "vorm", .afternoon = "nachm"}, 3600, " 1:00:00 vorm", "010000a"},
    };
    // 47109 is 13 * 3600 + 5 * 60 + 9, shown as 1:05:09 PM. The raw text marks the half of the day
    // with a or p whatever the designators are, so nachm still gives p.
    for (const auto& [format, time, shown, raw] : cases) {
        EXPECT_EQ(format.DisplayText(time), shown);
        EXPECT_EQ(format.RawText(time), raw);
        EXPECT_EQ(format.ParseTimeText(shown), time);
        EXPECT_EQ(format.ParseRawText(std::string{raw}), time);
        EXPECT_EQ(ParseWrittenRawText(raw), time);
    }
    // An hour past 12 is accepted even by a twelve-hour format.
    EXPECT_EQ(TimeFormat{}.ParseTimeText("14"), 14 * 3600);
    // 90'000 seconds lie beyond the day's 86'400, so the raw text is that of an empty time.
    EXPECT_EQ(TimeFormat{}.RawText(90'000), "_______");
    EXPECT_EQ(ParseWrittenRawText("1305x"), std::nullopt);
}

using TimeEdit = ContainerTest;

TEST_F(TimeEdit, ConvertsAnOlderSetWithUnterminatedDesignators) {
    // The two designators follow each other with no zero between them, so a reader that looked for
    // a terminator would run them together. The limits are three words each: 18, 0, 0 gives 64800.
    Bytes block = OlderBlock({70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0005, '.', 0xFFFF, 0, 0, 18, 0, 0},
                             "beforeafter!....");
    for (const uint16_t part : {13, 5, 0}) Append<uint16_t>(block, part);
    AddLoaded("old", "MXTEXT.MXTimeCtrl.1", {true, {{"Justification", block}}});
    EXPECT_EQ(Run("get old.Text\nget old.FmtAM\nget old.MinValue\nget old.MaxValue"),
              "\"01.05 after\"\n\"before\"\n-1\n64800\n");
}

/// Stored while the person was typing an hour beyond the day: the loaded control holds the value and the entry as
/// stored, until it is first shown without the focus, which empties the value and keeps the entry.
TEST_F(TimeEdit, LoadsAnEntryBeyondTheDayAsItWasStored) {
    Run(R"(
        new t MXTEXT.MXTimeCtrl.1 10 10 160 24
        set t.Value 2
        mode run
        focus t
        key Home
        type "9"
        get t.Value)");
    const PropertySet typed = Saved("t");
    // Value 2 is 12:00:02 AM; the 9 typed at its start makes the hour 91.
    ASSERT_EQ(*typed.Find("Value"), Variant{int32_t{91 * 3600 + 2}});
    ASSERT_EQ(*typed.Find("RawData"), Variant{"910002a"});

    AddLoaded("loaded", "MXTEXT.MXTimeCtrl.1", typed);
    // Saved comes before the script, at whose end the value already reads -1.
    const PropertySet loaded = Saved("loaded");
    EXPECT_EQ(*loaded.Find("Value"), *typed.Find("Value"));
    EXPECT_EQ(*loaded.Find("RawData"), *typed.Find("RawData"));
    EXPECT_EQ(Run("get loaded.Value\nget loaded.RawData\nget loaded.Text"), "-1\n\"910002a\"\n\"\"\n");
}

}  // namespace
