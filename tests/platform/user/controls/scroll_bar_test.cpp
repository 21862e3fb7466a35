/*
 * Checks what a scroll bar tells its parent about clicks, drags, held arrows and the wheel, and
 * how it draws a moved thumb. The bar only reports: its position stays at 50 until a program sets
 * it, which several tests confirm at the end. The fixture's range of 100 over 100 pixels of travel
 * makes one unit one pixel.
 */
#include "platform/user/controls/scroll_bar.h"

#include "platform/kernel/clock.h"
#include "platform/kernel/system.h"
#include "platform/user/painting.h"
#include "tests/platform/user/controls/control_test.h"

namespace {

using testing::ElementsAre;

/// The arrows are 17 long, and the thumb's top travels from 16 to 116.
class ScrollBar : public SystemControlTest {
protected:
    ScrollBar() {
        Make("ScrollBar", SBS_VERT, {17, 149});
        // Takes back the focus that Make gave to the bar, so that a test can see whether a click
        // moves it.
        SetFocus(m_parent);
        SetScrollRange(m_control, 100);
        SetScrollPos(m_control, 50);
    }
};

TEST_F(ScrollBar, TellsWhichPartWasClickedWithoutMovingOrTakingTheFocus) {
    // At position 50 the top of the thumb is at 66, so 40 lies above the thumb and 100 below it.
    for (const auto& [y, code] :
         {std::pair{5, SB_LINEUP}, {40, SB_PAGEUP}, {100, SB_PAGEDOWN}, {140, SB_LINEDOWN}}) {
        Click({8, y});
        EXPECT_THAT(Told(), ElementsAre(code, SB_ENDSCROLL));
    }
    EXPECT_EQ(GetScrollPos(m_control), 50);
    EXPECT_EQ(GetFocus(), m_parent);
}

TEST_F(ScrollBar, AWheelNotchIsThreeLinesOfTheArrowsWhereverThePointerIsInTheBarsWindow) {
    // The second point is outside the bar but still over the window that holds it.
    for (const POINT at : {POINT{8, 70}, POINT{300, 70}}) {
        TurnWheel(at, -1);
        RunUntilIdle();
        EXPECT_THAT(Told(), ElementsAre(SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL));
    }
    // Two notches make six lines but only one SB_ENDSCROLL.
    TurnWheel({8, 70}, 2);
    RunUntilIdle();
    EXPECT_THAT(Told(),
                ElementsAre(SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_ENDSCROLL));
    EXPECT_EQ(GetScrollPos(m_control), 50);
}

TEST_F(ScrollBar, TheWheelLeavesAHorizontalOrInactiveBar) {
    Make("ScrollBar", SBS_HORZ, {149, 17});
    SetScrollRange(m_control, 100);
    TurnWheel({50, 8}, -1);
    RunUntilIdle();
    // The new bar gets no range, unlike the one from the constructor, and so stays inactive.
    Make("ScrollBar", SBS_VERT, {17, 149});
    TurnWheel({8, 70}, -1);
    RunUntilIdle();
    EXPECT_THAT(Told(), ElementsAre());
}

TEST_F(ScrollBar, TracksADraggedThumbUpToTheEnd) {
    // Takes hold of the thumb four pixels below its top. Moving down by 20 gives 50 + 20 = 70, and
    // the release far below stops at 100.
    Mouse(MouseAction::Down, {8, 70});
    Mouse(MouseAction::Move, {8, 90});
    EXPECT_EQ(m_thumbPosition, 70);
    Mouse(MouseAction::Up, {8, 500});
    EXPECT_EQ(m_thumbPosition, 100);
    EXPECT_THAT(Told(), ElementsAre(SB_THUMBTRACK, SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL));
    EXPECT_EQ(GetScrollPos(m_control), 50);
}

// The press reports once, and the waits of 400 and 50 milliseconds bring one repeat each. Off the
// arrow the next 50 bring none, and after the release the timer must stay silent.
TEST_F(ScrollBar, RepeatsOnlyWhileTheMouseStaysOnTheHeldArrow) {
    const auto wait = [](int milliseconds) {
        AdvanceClock(milliseconds);
        RunUntilIdle();
    };
    Mouse(MouseAction::Down, {8, 140});
    wait(400);
    wait(50);
    Mouse(MouseAction::Move, {60, 140});
    wait(50);
    Mouse(MouseAction::Up, {60, 140});
    wait(500);
    EXPECT_THAT(Told(), ElementsAre(SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL));
}

std::vector<COLORREF> PixelsOf(RECT area) {
    // Lets pending painting finish, so that the pixels are those of the latest state.
    RunUntilIdle();
    std::vector<COLORREF> pixels;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) pixels.push_back(Framebuffer().at({x, y}));
    return pixels;
}

TEST_F(ScrollBar, AMovedThumbLeavesTheBarAsDrawingItWholeWould) {
    const RECT bar = RECT::Of({17, 149});
    for (const uint16_t version : {kWindows310, kWindows395}) {
        SetVersion(version);
        InvalidateRect(m_control);  // in the look of that version
        // Covers both ends, long jumps, a position set twice and a step of one pixel, where the
        // old and the new thumb overlap.
        for (const int position : {0, 100, 3, 97, 97, 50, 51}) {
            SetScrollPos(m_control, position);
            // Nothing is invalidated by the test before this, so these pixels come from the bar's
            // own redrawing; the second set follows a full repaint.
            const std::vector<COLORREF> moved = PixelsOf(bar);
            InvalidateRect(m_control);
            EXPECT_EQ(moved, PixelsOf(bar)) << version << ' ' << position;
        }
    }
}

}  // namespace
