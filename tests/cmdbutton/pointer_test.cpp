/*
 * Moves and presses the mouse over a button by script and lets time pass with "wait", then looks
 * at the screen, the cursor and the capture. The tip has no handle here: it is found by its
 * background colour, and an empty rectangle means that none is showing. Several tests also check
 * that no capture is left behind, since that would keep the mouse from other windows.
 */
#include "platform/user/input.h"
#include "platform/user/windows.h"
#include "tests/cmdbutton/button_test.h"

namespace {

class ButtonPointer : public ButtonTest {
protected:
    /// Without its border.
    static RECT Tip() { return BoundsOf(RGB(255, 255, 128)); }
    HWND Window() { return Get("hWnd").As<HWND>(); }
};

TEST_F(ButtonPointer, TheTipComesAfterASecondAndSoonerAfterAnother) {
    AddButton({200, 30}, {{"ToolTip", "Saves"}, {"Enabled", false}});
    // The long first wait shows that the delay runs from the arrival of the pointer and not from
    // the making of the button: at 999 ms there is no tip, at 1000 there is.
    Run("wait 5000\nmouse move b 100 10\nwait 999");
    EXPECT_TRUE(Tip().empty());
    Run("wait 1");
    EXPECT_EQ(Tip().top, 10 + 22 + 1);
    // Left plus right is twice the middle, so 200 means centred on the pointer at 100. An odd
    // width may put it out by one.
    EXPECT_NEAR(Tip().left + Tip().right, 200, 1);
    // The tip must not take the focus when it appears.
    EXPECT_EQ(Run("focus"), "nothing\n");

    // At 300 the pointer is outside the button, which is 200 wide.
    Run("mouse move b 300 10");
    EXPECT_TRUE(Tip().empty());
    EXPECT_FALSE(GetCapture());
    // Soon after another tip the delay is 250 ms instead of 1000.
    Run("mouse move b 1 10\nwait 249");
    EXPECT_TRUE(Tip().empty());
    Run("wait 1");
    EXPECT_EQ(Tip().left, 1);
}

TEST_F(ButtonPointer, TheTipGoesWhenThePersonActs) {
    for (const char* action : {"mouse click b 5 5", "mouse click b 5 5 right", "mouse click b 5 5 middle", "key A",
                               "key Alt+Z", "set b.ToolTip \"New\"", "remove b"}) {
        AddButton({200, 30}, {{"ToolTip", "Saves"}});
        Run("focus b\nmouse move b 100 10\nwait 1000");
        EXPECT_FALSE(Tip().empty()) << action;
        Check(action);
        // Twice the usual delay, so a tip that was only put off would be back by now.
        Run("wait 2000");
        EXPECT_TRUE(Tip().empty()) << action;
        EXPECT_FALSE(GetCapture()) << action;
    }
}

TEST_F(ButtonPointer, MousePointerChoosesTheCursor) {
    const std::pair<int, SystemCursor> cases[]{{2, IDC_CROSS},  {11, IDC_WAIT}, {12, IDC_ARROW},
                                               {-5, IDC_ARROW}, {0, IDC_ARROW}, {99, IDC_IBEAM}};
    for (const auto& [pointer, shape] : cases) {
        AddButton({40, 30}, {{"MousePointer", pointer}});
        Run("mouse move b 4 4");
        // The cursor is changed behind the button's back, so the next move has to set it again.
        // Pointer 99 leaves it alone, while 12 and -5 fall back to the arrow.
        SetCursor(LoadCursor(IDC_IBEAM));  // it stays for a custom pointer without an icon
        Run("mouse move b 5 5");
        EXPECT_EQ(GetCursor(), LoadCursor(shape)) << pointer;
    }
    // The pointer rests on the button, so the new shape must show without another move.
    Set("MousePointer", 10);
    EXPECT_EQ(GetCursor(), LoadCursor(IDC_UPARROW));
}

TEST_F(ButtonPointer, ACancelledPressGivesNoClick) {
    AddButton({40, 30});
    Run("trace b Click\nmouse down b 5 5");
    // The press ends here, before the mouse button goes up, and so the release at the end must
    // raise no Click.
    SendMessage(Window(), WM_CANCELMODE);
    EXPECT_FALSE(GetCapture());
    Check("get b.ButtonState\n> 1\nmouse up b 5 5");
}

TEST_F(ButtonPointer, AHandlerMayRemoveTheButton) {
    for (const std::string_view fatal :
         {"MouseMove", "MouseDown", "MouseUp", "QueryMethod", "Click", "KeyDown", "KeyUp"}) {
        AddButton({40, 30}, {{"DataMethod", 7}, {"ToolTip", "Next"}, {"Toggle", true}});
        // The handler removes the button from within its own event, so the code that raised the
        // event goes on after the site is gone. The event's name is copied, because the handler is
        // kept beyond this statement.
        Handle("b", [this, fatal](const Member& event, std::span<Variant>) {
            if (event.name == fatal) container().form().Remove(*container().form().GetSite("b"));
        });
        // The wait outlasts the tip's delay, so a timer that outlived the button would fire within
        // it.
        Run("mouse move b 5 5\nmouse click b 5 5\nkey Space\nwait 2000");
        EXPECT_TRUE(container().form().sites().empty()) << fatal;
        EXPECT_FALSE(GetCapture()) << fatal;
    }
}

}  // namespace
