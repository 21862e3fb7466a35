/*
 * Sends messages, keys, clicks and wheel turns to a list box and checks its items, selection and
 * scroll bar. The fixture's list is sorted without regard to case as Apple, apricot, fig, pear,
 * and the indexes in the tests rest on that order. Four items just fill the control, so one more
 * brings the scroll bar.
 */
#include "platform/user/controls/list_box.h"

#include "platform/user/appearance.h"
#include "tests/platform/user/controls/control_test.h"

namespace {

using testing::ElementsAre;

/// Four rows of 15 pixels.
class ListBox : public SystemControlTest {
protected:
    ListBox() {
        Make("ListBox", WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT, {100, 70});
        Send(LB_SETITEMHEIGHT, 0, 15);
        for (const auto* text : {"pear", "Apple", "fig", "apricot"}) Send(LB_ADDSTRING, 0, text);
    }
};

// An index of -1 searches from the first item, and 0 from the second. An index past the end, such
// as 99, also starts at the top.
TEST_F(ListBox, SearchesAfterTheIndexAndWraps) {
    EXPECT_EQ(Send(LB_FINDSTRING, -1, "AP"), 0);
    EXPECT_EQ(Send(LB_FINDSTRING, 0, "AP"), 1);
    EXPECT_EQ(Send(LB_FINDSTRING, 2, "f"), 2);
    EXPECT_EQ(Send(LB_FINDSTRING, -1, ""), LB_ERR);
    EXPECT_EQ(Send(LB_FINDSTRINGEXACT, -1, "fi"), LB_ERR);
    EXPECT_EQ(Send(LB_FINDSTRINGEXACT, 99, "PEAR"), 3);
}

TEST_F(ListBox, SelectionAndDataMoveWithTheirItem) {
    Send(LB_SETCURSEL, 2);
    Send(LB_SETITEMDATA, 2, -7);
    // Inserting at an index ignores the sorting and pushes fig from 2 to 3. With five items, 5
    // would be the last valid place to insert, so 6 is refused.
    EXPECT_EQ(Send(LB_INSERTSTRING, 0, "zucchini"), 0);
    EXPECT_EQ(Send(LB_INSERTSTRING, 6, "beyond"), LB_ERR);
    // The failed call must leave the selection where it was.
    EXPECT_EQ(Send(LB_SETCURSEL, 5), LB_ERR);
    EXPECT_EQ(Send(LB_GETCURSEL), 3);
    EXPECT_EQ(Send(LB_GETITEMDATA, 3), -7);
    // Returns the number of items left.
    EXPECT_EQ(Send(LB_DELETESTRING, 3), 4);
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);
    // The new item must not take over the -7 of the deleted one.
    EXPECT_EQ(Send(LB_GETITEMDATA, static_cast<int>(Send(LB_ADDSTRING, 0, "new"))), 0);
}

TEST_F(ListBox, ItemsKeepTheirTextsAndDataThroughManyRemovals) {
    const auto textAt = [&](int index) {
        std::string text;
        const LRESULT length = Send(LB_GETTEXT, index, ToLParam(text));
        EXPECT_EQ(length, std::ssize(text));
        return text;
    };
    Send(LB_RESETCONTENT);
    Send(WM_SETREDRAW, false);
    for (int i = 0; i < 300; ++i) Send(LB_INSERTSTRING, -1, "item " + std::to_string(i));
    for (int i = 0; i < 300; ++i) Send(LB_SETITEMDATA, i, i * 10);
    // Runs from the end, so that a removal does not shift the items still to be visited. The 30
    // items whose number ends in 3 remain.
    for (int i = 299; i >= 0; --i) {
        if (i % 10 != 3) Send(LB_DELETESTRING, i);
    }
    Send(LB_INSERTSTRING, 1, "");
    Send(LB_INSERTSTRING, 0, "first");
    ASSERT_EQ(Send(LB_GETCOUNT), 32);
    EXPECT_EQ(textAt(0), "first");
    EXPECT_EQ(textAt(1), "item 3");
    EXPECT_EQ(textAt(2), "");
    EXPECT_EQ(textAt(31), "item 293");
    EXPECT_EQ(Send(LB_GETITEMDATA, 31), 2930);
    // Item 153 is at 15 among those that remain, and the two inserted in front of it make that 17.
    EXPECT_EQ(Send(LB_FINDSTRINGEXACT, -1, "item 153"), 17);
    EXPECT_EQ(Send(LB_GETITEMDATA, 17), 1530);
}

TEST_F(ListBox, AFullListRefusesMore) {
    Send(WM_SETREDRAW, false);
    // The index returned equals the number of items before the call, so the loop ends with 32767
    // in the list.
    for (int count = 4; count < 32767; ++count) ASSERT_EQ(Send(LB_INSERTSTRING, -1, "x"), count);
    EXPECT_EQ(Send(LB_ADDSTRING, 0, "x"), LB_ERRSPACE);
}

TEST_F(ListBox, KeysNotifyOnlyOfARealChange) {
    // Up at the top changes nothing, so six keys bring five notifications. The letter goes on to
    // the next match: Apple, then apricot.
    const std::pair<int, int> steps[] = {{VK_DOWN, 0}, {VK_UP, 0}, {VK_END, 3}, {'A', 0}, {'A', 1}, {VK_NEXT, 3}};
    for (const auto& [key, selection] : steps) {
        Key({key});
        EXPECT_EQ(Send(LB_GETCURSEL), selection);
    }
    EXPECT_EQ(Told().size(), 5);
}

TEST_F(ListBox, GetsAScrollBarWithTheFirstItemThatDoesNotFit) {
    EXPECT_EQ(GetClientRect(m_control).size(), (SIZE{98, 60}));
    Send(LB_ADDSTRING, 0, "quince");
    // Five rows need 75 pixels and only 60 are there, so the bar takes 16 from the width.
    EXPECT_EQ(GetClientRect(m_control).size(), (SIZE{82, 60}));
    // This click on the bar scrolls by one row and must not notify. The fourth visible row is then
    // item 4.
    Click({92, 55});
    Click({50, 50});
    Mouse(MouseAction::DoubleClick, {50, 50});
    EXPECT_EQ(Send(LB_GETCURSEL), 4);
    EXPECT_EQ(PixelAt({70, 52}), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_THAT(Told(), ElementsAre(LBN_SELCHANGE, LBN_DBLCLK));
}

TEST_F(ListBox, ItsBarShowsTheItemsAddedSinceItWasLastPainted) {
    // Reads one column of pixels through the scroll bar, from top to bottom.
    const auto bar = [] {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 70; ++y) pixels.push_back(PixelAt({91, y}));
        return pixels;
    };
    Send(LB_ADDSTRING, 0, "quince");
    // Selecting the last item scrolls it into view, which puts the thumb at its lowest.
    Send(LB_SETCURSEL, 4);
    const std::vector<COLORREF> atTheEnd = bar();
    // Sorted after the others, so that the top row stays where it is and the thumb moves up.
    for (int i = 0; i < 30; ++i) Send(LB_ADDSTRING, 0, "zucchini");
    const std::vector<COLORREF> grown = bar();
    EXPECT_NE(grown, atTheEnd);
    // Setting the same height again must leave the bar as it was already drawn.
    Send(LB_SETITEMHEIGHT, 0, 15);
    EXPECT_EQ(bar(), grown);
}

TEST_F(ListBox, TheWheelScrollsItsBarThreeRowsANotch) {
    for (const auto* text : {"quince", "sloe", "tayberry", "ugli"}) Send(LB_ADDSTRING, 0, text);
    // Clicks the top row and reads the selection, which gives the index of the first visible item.
    const auto rowOnTop = [&] {
        Click({50, 5});
        return Send(LB_GETCURSEL);
    };
    TurnWheel({50, 30}, -1);
    EXPECT_EQ(rowOnTop(), 3);
    // Eight items in four rows leave 4 as the highest top index, so fifteen rows down stop there,
    // and one notch back gives 1.
    TurnWheel({50, 30}, -5);
    EXPECT_EQ(rowOnTop(), 4);
    TurnWheel({50, 30}, 1);
    EXPECT_EQ(rowOnTop(), 1);
}

}  // namespace
