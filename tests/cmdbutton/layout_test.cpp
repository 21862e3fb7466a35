/*
 * Calls the layout function directly, with sizes in place of real pictures and fonts, and compares
 * both rectangles it returns. The previous layout goes in as well, because a part that is absent
 * takes its result from there.
 */
#include <gmock/gmock.h>

#include "cmdbutton/button_layout.h"

namespace {

using enum CaptionPosition;

constexpr SIZE kControl{100, 60};
constexpr int kInset = 4;
// The caption's rectangle comes out 4 larger each way, 35 by 17.
constexpr SIZE kCaption{31, 13};
// The second number is width over height, which fitting keeps: 88 wide gives 44 high, and the tall
// one's 48 high gives 24 wide.
constexpr PictureExtent kWide{{20, 10}, 2};
constexpr PictureExtent kTall{{10, 20}, 0.5};
// Four different numbers in each rectangle show which edges were kept. Without a picture, its
// rectangle shrinks to nothing at the old corner, 1, 2; without a caption, the old rectangle stays
// whole.
constexpr ButtonLayout kPrevious{{1, 2, 30, 40}, {5, 6, 70, 80}};

struct Case {
    const char* name;
    std::optional<PictureExtent> picture;
    std::optional<SIZE> caption;
    CaptionPosition position;
    bool fit;
    ButtonLayout expected;
};

TEST(ButtonLayout, PlacesPictureAndCaption) {
    // In the last case 105 in a width of 100 starts at -5 / 2 = -2, as integer division rounds
    // towards zero, and ends at 103.
    const Case cases[]{
        {"neither", {}, {}, Top, true, {{1, 2, 1, 2}, kPrevious.caption}},
        {"caption alone", {}, kCaption, Left, true, {{1, 2, 1, 2}, {32, 23, 67, 40}}},
        {"picture alone", kWide, {}, Top, false, {{40, 25, 60, 35}, kPrevious.caption}},
        {"above", kWide, kCaption, Top, false, {{40, 37, 60, 47}, {32, 11, 67, 28}}},
        {"below", kWide, kCaption, Bottom, false, {{40, 13, 60, 23}, {32, 32, 67, 49}}},
        {"left", kWide, kCaption, Left, false, {{63, 25, 83, 35}, {15, 22, 50, 39}}},
        {"right", kWide, kCaption, Right, false, {{17, 25, 37, 35}, {50, 22, 85, 39}}},
        {"overlaid", kWide, kCaption, Overlaid, false, {{40, 25, 60, 35}, {32, 22, 67, 39}}},
        {"wide and fitted", kWide, {}, Top, true, {{6, 8, 94, 52}, kPrevious.caption}},
        {"tall and fitted", kTall, {}, Top, true, {{38, 6, 62, 54}, kPrevious.caption}},
        {"fitted under the caption", kWide, kCaption, Top, true, {{17, 21, 83, 54}, {32, 4, 67, 21}}},
        {"fitted before the caption", kWide, kCaption, Right, true, {{6, 16, 61, 43}, {61, 22, 96, 39}}},
        {"larger than the button",
         PictureExtent{{105, 65}},
         {},
         Top,
         false,
         {{-2, -2, 103, 63}, kPrevious.caption}},
    };
    for (const Case& test : cases) {
        const ButtonLayout layout =
            LayOutButton({kControl, kInset, test.picture, test.caption, test.position, test.fit}, kPrevious);
        EXPECT_EQ(layout.picture, test.expected.picture) << test.name;
        EXPECT_EQ(layout.caption, test.expected.caption) << test.name;
    }
}

}  // namespace
