/*
 * Checks date numbering, date pictures and the date edit, from the bottom up. The serial tests
 * walk two numberings against std::chrono, the text tests take pictures through shown text, raw
 * text and back to a date, and the control tests save or load a whole edit and look at its
 * properties. Dates are written month, day, year, whatever order a picture shows.
 */
#include <chrono>

#include "edit/date/date_format.h"
#include "tests/support/container_test.h"
#include "tests/support/older_block.h"

namespace {

constexpr std::string_view kProgId = "MXTEXT.MXDateCtrl.1";

TEST(DateSerials, AgreeWithTheStandardCalendar) {
    using namespace std::chrono;
    const std::pair<DateType, sys_days> numberings[]{{kVisualBasicDates, 1899y / 12 / 30},
                                                     {kMirevaneDates, 1979y / 12 / 31}};
    for (const auto& [type, dayZero] : numberings) {
        for (int32_t serial = type.smallest; serial <= type.largest; ++serial) {
            const year_month_day day{dayZero + days{serial}};
            const Date date{static_cast<int>(unsigned{day.month()}), static_cast<int>(unsigned{day.day()}),
                            int{day.year()}};
            // The 16-bit numbering reaches one day into 1899, but takes no date of that year.
            const int32_t expected = date.year < type.firstYear ? type.invalid : serial;
            if (SerialToDate(type, serial) != date || DateToSerial(type, date) != expected) FAIL() << serial;
        }
        EXPECT_TRUE(SerialToDate(type, type.largest + 1).empty());
        EXPECT_EQ(DateToSerial(type, {}), type.empty);
    }
}

TEST(DateSerials, TellImpossibleDates) {
    // 18 November 2065 is day 31369 after 31 December 1979. A 16-bit number could hold it, yet the
    // numbering ends earlier and answers with its invalid serial.
    EXPECT_EQ(DateToSerial(kMirevaneDates, {11, 18, 2065}), -32768);
    EXPECT_EQ(DateToSerial(kVisualBasicDates, {13, 1, 1995}), -693960);
    EXPECT_EQ(DateToSerial(kVisualBasicDates, {1, 1, 99}), -693960);
    // A day past the end of its month runs on into the next: February 1999 has 28 days, so day 30
    // becomes 2 March.
    EXPECT_EQ(DateToSerial(kVisualBasicDates, {2, 30, 1999}), DateToSerial(kVisualBasicDates, {3, 2, 1999}));
    EXPECT_TRUE(IsValidDate(kVisualBasicDates, {2, 29, 2000}));
    EXPECT_FALSE(IsValidDate(kVisualBasicDates, {2, 29, 1900}));
}

TEST(DateTexts, FollowThePicture) {
    // Raw text takes eight characters: a closing two-digit year leaves two fill characters, a
    // leading one is stored with four digits, and a day that the picture lacks is still kept.
    // Month 13 has no name, so its number shows.
    const std::tuple<std::string_view, Date, std::string_view, std::string_view> cases[]{
        {"M/d/yy", {3, 4, 1995}, "3/4/95", "030495__"},
        {"M/d/yy", {}, "_/_/__", "________"},
        {"dd.MM.yyyy", {3, 4, 1995}, "04.03.1995", "04031995"},
        {"yy-MM-dd", {3, 4, 1995}, "95-03-04", "19950304"},
        {"d MMMM yyyy", {3, 4, 1995}, "4 March 1995", "04031995"},
        {"MMM-yy", {13, 4, 1995}, "13-95", "130495__"},
    };
    for (const auto& [picture, date, shown, raw] : cases) {
        const DateFormat format = DateFormat::FromPicture(picture, '_');
        EXPECT_EQ(format.DisplayText(date), shown);
        EXPECT_EQ(format.RawText(date), raw);
        EXPECT_EQ(format.ParseRawText(std::string{raw}, 1950), date) << raw;
    }
}

TEST(DateTexts, AreReadFreely) {
    // A missing year comes from the given date (1980), an empty one from the given year (2026),
    // and 95 becomes 2095, the first such year from 2026 on. Parts that are too long or match no
    // month give 0; "ma" fits March and May and yields May.
    const std::tuple<std::string_view, std::string_view, Date> cases[]{
        {"M/d/yy", "12/25", {12, 25, 1980}},
        {"M/d/yy", "12/25/", {12, 25, 2026}},
        {"M/d/yy", "12-25-95", {12, 25, 2095}},
        {"M/d/yyyy", "12/25/95", {12, 25, 0}},
        {"M/d/yy", "_/_/__", {}},
        {"M/d/yy", "1/115/12345", {1, 0, 0}},
        {"d MMMM yyyy", "1 ma 1995", {5, 1, 1995}},
        {"d MMM yyyy", "1 Janu 1995", {0, 1, 1995}},
        {"d MMM yyyy", "1--1995", {0, 1, 1995}},
    };
    for (const auto& [picture, text, date] : cases)
        EXPECT_EQ(DateFormat::FromPicture(picture, '_').ParseDateText(text, {6, 7, 1980}, 2026), date) << text;
}

using DateEdit = ContainerTest;

TEST_F(DateEdit, StoresAutomationDatesWhateverItsType) {
    Run("new d MXTEXT.MXDateCtrl.1 0 0\nset d.Value 5844");
    const PropertySet saved = Saved("d");
    // Serial 5844 counts from 31 December 1979, which is automation day 29220, hence 29220 + 5844
    // = 35064.
    EXPECT_EQ(*saved.Find("Date"), Variant{int32_t{35064}});
    EXPECT_EQ(*saved.Find("MaxValue"), Variant{int32_t{60568}});
}

TEST_F(DateEdit, ConvertsAnOlderSet) {
    const Bytes block = OlderBlock({70, 0,    0, 0, 0,    0, 0, 0, 0, 0, 0, 0, 0, 0,  0x1432, '.', 1,
                                    1,  1980, 1, 2, 1980, 0, 0, 0, 0, 0, 0, 0, 0, 12, 31,     1995});
    AddLoaded("old", kProgId, {true, {{"Justification", block}}});
    // Without its last byte the block no longer holds the whole year of the value, so the date
    // reads as empty, -32767.
    AddLoaded("cut", kProgId, {true, {{"Justification", Bytes{block.begin(), block.end() - 1}}}});
    EXPECT_EQ(
        Run("get old.Text\nget old.MinValue\nget old.MaxValue\nget old.BorderStyle\nget old.DataChanged\nget cut.Value"),
        "\"31.Dec.1995\"\n1\n2\n1\nfalse\n-32767\n");
}

}  // namespace
