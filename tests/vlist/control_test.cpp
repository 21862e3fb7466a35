/*
 * Runs a virtual list in a container and drives it by scripts, by window messages and by handlers
 * that supply row texts through QueryItem. StartList gives a list of 40 rows in run mode, from
 * which most of the tests set out. They compare the screen with a full repaint, check scroll
 * positions and stored properties, and let handlers call back into the list in the middle of an
 * event.
 */
#include <random>

#include "platform/gdi/device_context.h"
#include "platform/user/controls/scroll_bar.h"
#include "tests/support/container_test.h"

namespace {

constexpr std::string_view kProgId = "MXVListLib.MXVList";

class VirtualList : public ContainerTest {
protected:
    void StartList(const std::string& properties = {}) {
        // The properties come after the count of 40 and can replace it, and both are set before
        // run mode begins. Any output means that a line went wrong.
        ASSERT_EQ(
            Run("new list MXVListLib.MXVList 10 10 200 100\nset list.ListCount 40\n" + properties + "\nmode run"),
            "");
    }

    HWND window() { return container().form().GetSite("list")->window(); }

    void Scroll(unsigned message, WPARAM code, int thumb = 0) {
        SendMessage(window(), message, code, thumb);
        container().RunUntilIdle();
    }

    void DoSomethingAtRandom(std::mt19937& random) {
        const auto oneOf = [&](std::initializer_list<std::string> choices) {
            return choices.begin()[random() % choices.size()];
        };
        // The height runs from -10 to 109 while the list is 100 high, so a drag can leave it at
        // the top and at the bottom. Without the cast, the subtraction would be unsigned and wrap
        // below zero.
        const std::string place = " list 50 " + std::to_string(static_cast<int>(random() % 120) - 10);
        switch (random() % 5) {
            // The remainder leaves out SB_ENDSCROLL itself, so each message carries a real scroll
            // code. Thumbs range from 0 to 100.
            case 0: Scroll(random() % 2 ? WM_VSCROLL : WM_HSCROLL, random() % SB_ENDSCROLL, random() % 101); break;
            case 1:
                Run("mouse click list 50 " + std::to_string(random() % 80) + oneOf({"", " shift", " ctrl"}));
                break;
            case 2: Run("mouse down list 50 30\nmouse move" + place + "\nwait 3\nmouse up list 50 45"); break;
            // Two of the five numbers end up here, so keys come twice as often as each other deed.
            default:
                Run("key " + oneOf({"", "Shift+", "Ctrl+"}) +
                    oneOf({"Up", "Down", "Down", "Down", "Space", "PageUp", "PageDown", "Home", "End"}));
        }
    }
};

TEST_F(VirtualList, ScreenAlwaysEqualsAFullRepaint) {
    std::mt19937 random{1};
    // Six variants pair each of the three MultiSelect values once with headings and once without,
    // and each has a BorderEffect of its own.
    for (int variant = 0; variant < 6; ++variant) {
        StartList("set list.ColWidths \"4;0;9;40\"\nset list.HScroll true\nset list.MultiSelect " +
                  std::to_string(variant % 3) + "\nset list.BorderEffect " + std::to_string(variant));
        Handle("list", [](const Member& event, std::span<Variant> arguments) {
            if (event.name != "QueryItem") return;
            const auto row = arguments[0].As<int32_t>();
            // Every fifth row is empty, and only the first ten have a fourth column, so rows of
            // different shapes pass over each other while scrolling.
            arguments[1] = row % 5 == 4 ? "" : std::to_string(row) + (row < 10 ? "\tb\tc\twide" : "\tb\tc");
        });
        // StartList has already shown the list without this handler. Clearing it and setting the
        // count again makes the rows come from the handler.
        Run("call list.Clear\nset list.ListCount 40\nfocus list");
        if (variant % 2 != 0) Run("set list.ColumnHeadings(0) \"Id\"\ncall list.Refresh");
        for (int step = 0; step < 100; ++step) {
            DoSomethingAtRandom(random);
            // This must be taken before the Refresh, which repaints the very errors that the test
            // looks for.
            const Image incremental = Framebuffer();
            Run("call list.Refresh");
            ASSERT_TRUE(incremental == Framebuffer()) << "variant " << variant << ", step " << step;
        }
        Run("remove list\nmode design");
    }
}

TEST_F(VirtualList, ThumbsArePercentagesRoundedDown) {
    StartList("set list.ListCount 1000\nset list.ColWidths \"32767\"\non list.QueryItem Text \"x\"");
    Scroll(WM_VSCROLL, SB_THUMBTRACK, 50);
    Scroll(WM_VSCROLL, SB_THUMBPOSITION, 90);
    // Tracking to 50 has already put the top at 496, and the position 90 that follows does not
    // move it. Even out of all 1000 rows, 496 is 49.6 percent, which the bar shows as 49.
    EXPECT_EQ(Run("get list.TopIndex"), "496\n");
    EXPECT_EQ(GetScrollPos(GetChildWindows(window()).at(0)), 49);
    Scroll(WM_HSCROLL, SB_BOTTOM);
    EXPECT_EQ(GetScrollPos(GetChildWindows(window()).at(1)), 100);
}

TEST_F(VirtualList, ANewWindowGetsScrollBarsAgain) {
    StartList();
    ControlNamed<IOleObject>("list")->Close();
    ControlNamed<IOleObject>("list")->DoVerb(OLEIVERB_INPLACEACTIVATE);
    container().RunUntilIdle();
    EXPECT_EQ(Run("set list.TopIndex 5\nget list.TopIndex"), "5\n");
}

TEST_F(VirtualList, StoredWidthsHoldOverTheirTextUnlessDamaged) {
    // The bytes are 16-bit words with the low byte first: a count, then the widths. `whole`
    // announces one width and has it, 9. `cut` announces two but holds one, so the 5 of the text
    // counts.
    AddLoaded("whole", kProgId, {.entries = {{"ColWidths", "5"}, {"_ColWidthArray", Bytes{1, 0, 9, 0}}}});
    AddLoaded("cut", kProgId, {.entries = {{"ColWidths", "5"}, {"_ColWidthArray", Bytes{2, 0, 9, 0}}}});
    EXPECT_EQ(Run("get whole.ColWidth(0)\nget cut.ColWidth(0)"), "9\n5\n");
}

TEST_F(VirtualList, AnEarlierVersionHasNoReadAheadCount) {
    // The stored 7 is passed over for this version, and the list keeps 100.
    AddLoaded("list", kProgId, {.entries = {{"_Version", 0x40000}, {"ReadAheadCount", int16_t{7}}}});
    EXPECT_EQ(Run("get list.ReadAheadCount"), "100\n");
}

TEST_F(VirtualList, SurvivesHandlersThatCallBack) {
    const std::function<void(IDispatch&)> deeds[]{
        [](IDispatch& list) { GetProperty(list, "List", {0}); },
        [](IDispatch& list) { PutProperty(list, "ListCount", 0); },
        [](IDispatch& list) { PutProperty(list, "Selected", true, {1}); },
        [](IDispatch& list) { Query<IOleObject>(&list)->Close(); },
    };
    for (const auto& deed : deeds) {
        StartList("set list.CacheSize 0");
        int events = 0;
        // The handler holds a bare pointer, so it does not keep the list alive. It also refers to
        // `events` of this round, so the list has to be removed before the round ends.
        Handle("list", [&, list = ControlNamed("list").get()](const Member&, std::span<Variant>) {
            ++events;
            deed(*list);
        });
        Run("mouse click list 20 20\nkey PageDown\nset list.Value \"none\"\nremove list\nmode design");
        // Without any event the deed would not have run, and the round would prove nothing.
        EXPECT_GT(events, 0);
    }
}

/// Rows that a handler adds while Value looks for a row are not looked through: a handler could add rows for ever.
TEST_F(VirtualList, LooksForAValueInTheRowsThatItHadWhenTheSearchBegan) {
    StartList("set list.CacheSize 0");
    bool searching = false;
    int queries = 0;
    Handle("list", [&, list = ControlNamed("list").get()](const Member& event, std::span<Variant> arguments) {
        // Queries made while the list starts up are not counted; only those of the search are.
        if (event.name != "QueryItem" || !searching) return;
        ++queries;
        arguments[1] = "row " + std::to_string(arguments[0].As<int32_t>());
        PutProperty(*list, "ListCount", INT32_MAX);
    });
    searching = true;
    PutProperty(*ControlNamed("list"), "Value", "none");
    // The handler raises the count to INT32_MAX at the first query, yet only the 40 rows from
    // StartList are asked for.
    EXPECT_EQ(queries, 40);
}

}  // namespace
