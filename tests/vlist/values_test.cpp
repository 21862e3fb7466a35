/*
 * Checks the list's value types without a window or a container: the cache of row texts, the
 * cutting of a row into columns, the column widths and the layout rectangles. Each test builds its
 * values directly and compares the results with fixed numbers.
 */
#include <gmock/gmock.h>

#include "shared/column_widths.h"
#include "vlist/columns.h"
#include "vlist/list_layout.h"
#include "vlist/row_cache.h"

namespace {

TEST(RowCache, DropsTheOldestFirstAndKeepsDuplicates) {
    CMXRowCache cache;
    cache.SetMaxCount(3);
    cache.Add(0, "zero");
    cache.Add(1, "old");
    cache.Add(1, "new");
    EXPECT_EQ(*cache.Lookup(0), "zero");
    // The cache is full with 0 and both entries of row 1. Row 0 goes although it was just looked
    // up, so age counts from adding. Row 3 then pushes out "old", and "new" still answers for row
    // 1.
    cache.Add(2, "two");
    EXPECT_EQ(cache.Lookup(0), nullptr);
    cache.Add(3, "three");
    EXPECT_EQ(*cache.Lookup(1), "new");

    cache.SetMaxCount(CMXRowCache::kUnlimited);
    cache.Add(4, "four");
    EXPECT_NE(cache.Lookup(1), nullptr);
    // With -2 nothing is kept: row 4 goes, and row 5 does not stay either.
    cache.SetMaxCount(-2);
    cache.Add(5, "five");
    EXPECT_FALSE(cache.Lookup(4) || cache.Lookup(5));
}

TEST(Columns, AreCutAtTheWholeDelimiter) {
    const std::tuple<std::string_view, std::string_view, ColumnTexts> cases[]{
        {"", ",", {}},        {"a,b,", ",", {"a", "b"}},      {",a,,b", ",", {"", "a", "", "b"}},
        {"a,b", "", {"a,b"}}, {"a::b:c", "::", {"a", "b:c"}},
    };
    // A delimiter at the end starts no further column, while one at the start or two in a row give
    // empty ones. An empty delimiter leaves the row whole.
    for (const auto& [row, delimiter, columns] : cases) EXPECT_EQ(SplitColumns(row, delimiter), columns) << row;
}

TEST(ColumnWidths, FallBackOnTheDeclaredLengthAndThenOnUsualOnes) {
    EXPECT_EQ(ColumnWidths{}.Get(0), 255);
    EXPECT_EQ(ColumnWidths{}.Get(1), 10);
    // The second width is empty and becomes 0, and 65543 is cut to 16 bits, which leaves 7.
    // Setting index 4 fills the gap at index 3 with -1.
    ColumnWidths widths = ColumnWidths::Parse("-3;; 65543x;");
    widths.Set(4, -5);
    EXPECT_EQ(widths.ToBytes(), (Bytes{5, 0, 0xFD, 0xFF, 0, 0, 7, 0, 0xFF, 0xFF, 0xFB, 0xFF}));
    // The stored -3 is no usable width, so Get answers the given length, or 10 without one. The
    // stored 0 does count, and hides the column even if a length is given.
    EXPECT_EQ(widths.Get(0), 10);
    EXPECT_EQ(widths.Get(0, 30), 30);
    EXPECT_EQ(widths.Get(1, 30), 0);
}

// Scroll bars are 17 pixels thick.
TEST(ListLayout, MakesRoomForEachEffect) {
    const struct {
        Effect effect;
        RECT list;
        RECT verticalBar;
        RECT horizontalBar;
    } cases[]{
        {Effect::None, {0, 0, 183, 83}, {183, 0, 200, 83}, {0, 83, 183, 100}},
        {Effect::Pop, {2, 2, 181, 81}, {182, 1, 199, 82}, {1, 81, 183, 98}},
        {Effect::Drop, {2, 2, 181, 81}, {181, 2, 198, 81}, {2, 81, 182, 98}},
        {Effect::Shadow, {1, 1, 181, 80}, {181, 1, 198, 81}, {1, 81, 182, 98}},
        {Effect::Inset, {2, 2, 181, 81}, {181, 2, 198, 81}, {2, 81, 181, 98}},
        {Effect{-1}, {0, 0, 183, 83}, {183, 0, 200, 83}, {0, 83, 183, 100}},
    };
    for (const auto& [effect, list, verticalBar, horizontalBar] : cases) {
        // A window 200 by 100 less 17 for each bar leaves 183 by 83, as with no effect. The
        // unknown effect -1 must give the same rectangles.
        const ListLayout layout{{200, 100}, 13, effect, Effect::Plain, false, false, true, true};
        SCOPED_TRACE(static_cast<int>(effect));
        EXPECT_EQ(layout.GetListRect(), list);
        EXPECT_EQ(layout.GetVScrollRect(), verticalBar);
        EXPECT_EQ(layout.GetHScrollRect(), horizontalBar);
    }
}

TEST(ListLayout, OnlyFramedHeadingsPushTheBarDown) {
    ListLayout layout{.window = {200, 100}, .rowHeight = 13, .hasWindowBorder = true, .hasHeadings = true};
    EXPECT_EQ(layout.GetListRect(), RECT(0, 13, 199, 100));
    EXPECT_EQ(layout.GetVScrollRect(), RECT(182, 0, 198, 99));
    // The frame makes the headings 19 high instead of 13, and only now does the bar start below
    // them instead of at 0.
    layout.headingsEffect = Effect::Pop;
    EXPECT_EQ(layout.GetListRect(), RECT(0, 19, 199, 100));
    EXPECT_EQ(layout.GetVScrollRect(), RECT(182, 19, 198, 99));
    EXPECT_EQ(layout.GetHeadingTextRect(), RECT(3, 3, 196, 18));
}

}  // namespace
