/*
 * Drives a combo box with messages, keys and the mouse, and checks its field, its selection and
 * the notifications that reach the parent. MakeCombo fills a fresh control for each case, and Row
 * gives the points to click in the open list. The order of the notifications matters as much as
 * their number, since Told compares them as a sequence.
 */
#include "platform/user/controls/combo_box.h"

#include "platform/kernel/system.h"
#include "platform/user/appearance.h"
#include "tests/platform/user/controls/control_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr POINT kButton{92, 10};

class ComboBox : public SystemControlTest {
protected:
    // Make destroys the control before, so a test can call this again for another look. The row
    // height of 15 is what Row counts with.
    void MakeCombo(uint32_t style) {
        Make("ComboBox", style | WS_VSCROLL, {100, 70});
        Send(CB_SETITEMHEIGHT, 0, 15);
        for (const auto* text : {"one", "two", "three", "four", "five"}) Send(CB_ADDSTRING, 0, text);
    }

    // Counts from the top visible row, not from the first item, and only fits a list that opens
    // below the field.
    POINT Row(int row) const { return {60, GetWindowRect(m_control).bottom + 8 + 15 * row}; }
    bool open() const { return Send(CB_GETDROPPEDSTATE) != 0; }
};

TEST_F(ComboBox, ChangesByAProgramRewriteTheFieldSilently) {
    MakeCombo(CBS_DROPDOWN);
    // The search starts after item 1, so it passes over "two" and finds "three", whatever the case
    // of the letters.
    EXPECT_EQ(Send(CB_SELECTSTRING, 1, "T"), 2);
    EXPECT_EQ(Send(CB_SETCURSEL, 9), CB_ERR);
    EXPECT_EQ(GetWindowText(m_control), "three");
    SetWindowText(m_control, "other");
    // Item 2 is selected already, yet choosing it again must replace the text set in between.
    EXPECT_EQ(Send(CB_SETCURSEL, 2), 2);
    EXPECT_EQ(GetWindowText(m_control), "three");
    // Clearing the selection returns CB_ERR although it works, so the empty field is the real
    // check.
    EXPECT_EQ(Send(CB_SETCURSEL, -1), CB_ERR);
    EXPECT_EQ(GetWindowText(m_control), "");
    Send(CB_SHOWDROPDOWN, false);
    EXPECT_THAT(Told(), IsEmpty());
}

// Typing x replaces "one" and drops the selection. Once the list is open, Down selects "one"
// again, and the backspace that empties the field leaves item 0 selected until Enter closes the
// list.
TEST_F(ComboBox, TypingDropsTheSelectionUnlessItEmptiesTheFieldOfAnOpenList) {
    MakeCombo(CBS_DROPDOWN);
    Key({VK_DOWN});
    Type("x");
    EXPECT_EQ(Send(CB_GETCURSEL), CB_ERR);
    Key({VK_F4});
    EXPECT_EQ(Send(CB_GETEDITSEL), MAKELONG(1, 1));
    Key({VK_DOWN});
    Type("\b\r");
    EXPECT_EQ(Send(CB_GETCURSEL), 0);
    EXPECT_THAT(Told(), ElementsAre(CBN_SELCHANGE, CBN_EDITCHANGE, CBN_DROPDOWN, CBN_SELCHANGE, CBN_EDITCHANGE,
                                    CBN_CLOSEUP));
}

TEST_F(ComboBox, TheOpenListScrollsAndPicksInBothLooks) {
    for (const uint16_t version : {kWindows310, kWindows395}) {
        SetVersion(version);
        MakeCombo(CBS_DROPDOWNLIST);
        Click(kButton);
        // This click lands on the scroll bar of the list. It moves the rows up by one and must
        // neither pick nor close.
        Click({92, Row(2).y});
        ASSERT_TRUE(open());
        // After the scroll the third visible row is item 3, "four"; without it this would be
        // "three".
        Click(Row(2));
        EXPECT_EQ(GetWindowText(m_control), "four");
        EXPECT_EQ(PixelAt({60, 10}), GetSysColor(COLOR_HIGHLIGHT));
        EXPECT_THAT(Told(), ElementsAre(CBN_DROPDOWN, CBN_CLOSEUP, CBN_SELCHANGE));
        // The open list holds the mouse capture and must give it up on closing.
        EXPECT_FALSE(GetCapture());
    }
}

// A single press covers the whole gesture: it opens the list, and the release over a row picks
// that row.
TEST_F(ComboBox, DraggingFromTheButtonPicks) {
    MakeCombo(CBS_DROPDOWN);
    Mouse(MouseAction::Down, kButton);
    Mouse(MouseAction::Move, Row(1));
    Mouse(MouseAction::Up, Row(1));
    EXPECT_EQ(GetWindowText(m_control), "two");
    EXPECT_FALSE(open());
}

TEST_F(ComboBox, ClosesOnAClickElsewhereAndWhenTheFocusLeaves) {
    MakeCombo(CBS_DROPDOWN);
    Click(kButton);
    Click({300, 300});
    Key({VK_DOWN, {.alt = true}});
    SetFocus(m_parent);
    EXPECT_THAT(Told(), ElementsAre(CBN_DROPDOWN, CBN_CLOSEUP, CBN_DROPDOWN, CBN_CLOSEUP, CBN_KILLFOCUS));
}

TEST_F(ComboBox, WithTheExtendedKeysDownOpensInsteadOfF4) {
    MakeCombo(CBS_DROPDOWNLIST);
    Send(CB_SETEXTENDEDUI, true);
    Key({VK_F4});
    EXPECT_FALSE(open());
    Key({VK_DOWN});
    EXPECT_TRUE(open());
    // The key that opens the list must not move the selection as well.
    EXPECT_EQ(Send(CB_GETCURSEL), CB_ERR);
}

TEST_F(ComboBox, OpensUpwardsAtTheBottomOfTheScreen) {
    MakeCombo(CBS_DROPDOWN);
    SetWindowPos(m_control, {0, 570, 100, 700});
    Send(CB_SHOWDROPDOWN, true);
    // The open list has the capture, which gives the test a way to its window. Its bottom must
    // meet the top of the field at 570.
    EXPECT_EQ(GetWindowRect(GetCapture()).bottom, 570);
    // The rectangle asks for a height of 130, but the closed control keeps that of its field.
    EXPECT_LT(GetWindowRect(m_control).height(), 30);
}

TEST_F(ComboBox, PrintsWhatTheScreenShows) {
    SetVersion(kWindows395);
    MakeCombo(CBS_SIMPLE);
    Send(CB_SETCURSEL, 1);
    RunUntilIdle();
    // A copy of the screen, taken before the printing below draws on it.
    const Image screen = Framebuffer();
    constexpr POINT kCopy{200, 100};
    const ScreenDC dc;
    // Maps one unit to one pixel and moves the origin to kCopy, so the print lands beside the
    // control and not on it.
    SetMapping(dc, RECT::Of({1, 1}), RECT::At(kCopy, {1, 1}));
    Send(WM_PRINT, dc.handle().value, PRF_CLIENT | PRF_CHILDREN);
    const int bottom = GetWindowRect(GetChildWindows(m_control).front()).bottom;
    for (int y = 0; y < bottom; ++y) {
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(Framebuffer().at(kCopy + POINT{x, y}), screen.at({x, y})) << x << ", " << y;
    }
}

}  // namespace
