// What holds for both lists alike, and cannot be seen from a script.

#include "platform/gdi/drawing.h"
#include "platform/ole/browsing.h"
#include "platform/user/input.h"
#include "tests/support/container_test.h"

namespace {

// Each test runs once for each control, whose program identifier is the parameter.
class BothLists : public ContainerTest, public testing::WithParamInterface<std::string> {
protected:
    /// A running list of three items, named "list".
    void AddList() {
        Run("mode run\nnew list " + GetParam() + " 10 10 160 90");
        // The raw string leaves \r\n to the script to turn into line ends; the ampersand gives the
        // first item the key that the Alt+O gesture presses.
        Run(R"(set list.Contents "&One\r\nTwo\r\nThree")");
    }

    /// Every way in which a person makes the list fire an event.
    static constexpr std::string_view kGestures[]{
        "mouse click list 20 55", "mouse double list 20 55", "focus list\nkey Up\nkey Space", "key Alt+O",
        "focus list\nfocus form",
    };
};

INSTANTIATE_TEST_SUITE_P(, BothLists, testing::Values("MXCHK.MXChkCtrl.1", "MXOPT.MXOptCtrl.1"));

TEST_P(BothLists, StoredPropertiesComeBackUnchanged) {
    AddList();
    Check(R"(
        set list.ThreeD -1
        set list.BorderStyle 0
        set list.Spacing 21
        set list.ListIndex 2
        set list.ToolTip "Tip"
        set list.FontItalic true
        set list.ItemFont.Bold true
        set list.ItemFontSize 14
    )");
    // The set is compared as a whole after a second save, so a property that is lost or altered on
    // either way fails even if it isn't read below.
    const PropertySet stored = Saved("list");
    AddLoaded("copy", GetParam(), stored, {160, 90});
    EXPECT_EQ(Saved("copy"), stored);
    EXPECT_EQ(Run("get copy.List(2)\nget copy.Spacing\nget copy.ItemFont.Bold"), "\"Three\"\n21\ntrue\n");
}

TEST_P(BothLists, HoldNoMoreItemsThanCanBeCounted) {
    AddList();
    // The 40,000 returns would make as many empty items, but the list stops at 32767, the largest
    // 16-bit count. Adding to the full list leaves it as it was: item 0 is still empty, not
    // "more".
    PutProperty(*ControlNamed("list"), "Contents", std::string(40'000, '\r'));
    EXPECT_EQ(Run("call list.AddItem \"more\" 0\nget list.ListCount\nget list.List(0)"), "32767\n\"\"\n");
}

TEST_P(BothLists, SurviveAHandlerThatClearsThem) {
    AddList();
    // The handler clears the list on whatever event arrives, while the list is still in the midst
    // of firing it.
    Handle("list", [&](const Member&, auto) { CallMethod(*ControlNamed("list"), "Clear"); });
    for (const std::string_view gesture : kGestures) {
        // The previous gesture has emptied the list, so it is filled again; a count of 0
        // afterwards then proves that this gesture did fire an event.
        Run(R"(set list.Contents "&One\r\nTwo\r\nThree")");
        Run(gesture);
        EXPECT_EQ(Run("get list.ListCount"), "0\n") << gesture;
        // Takes the focus off the list, so that a following gesture that starts with "focus list"
        // really moves it.
        Run("focus form");
    }
}

TEST_P(BothLists, SurviveBeingClosedByAnyOfTheirEvents) {
    for (const std::string_view fatal : {"MXGotFocus", "MXLostFocus", "KeyDown", "KeyUp", "Click", "DblClick"}) {
        AddList();
        // The handler copies this reference, which keeps the object alive while it is closed from
        // inside its own event.
        const Ref<IOleObject> list = ControlNamed<IOleObject>("list");
        Handle("list", [=](const Member& event, auto) {
            if (event.name == fatal) list->Close();
        });
        // All the gestures run for each event, so those after the fatal one reach a list that is
        // already closed.
        for (const std::string_view gesture : kGestures) Run(gesture);
        EXPECT_FALSE(ControlNamed<IOleInPlaceObject>("list")->GetWindow()) << fatal;
        // A click closed halfway must not leave the mouse captured by a window that is gone.
        EXPECT_FALSE(GetCapture()) << fatal;
        Run("remove list");
    }
}

TEST_P(BothLists, ShowTheirMousePointer) {
    AddList();
    Run("mouse move list 5 5");
    // Neighbouring cases expect different shapes, so a cursor left over from the one before can't
    // pass. The mouse rests over the list throughout: the change of the property alone has to
    // bring the new shape.
    const std::pair<int, SystemCursor> cases[]{{2, IDC_CROSS}, {12, IDC_ARROW}, {11, IDC_WAIT}, {0, IDC_ARROW}};
    for (const auto& [pointer, shape] : cases) {
        PutProperty(*ControlNamed("list"), "MousePointer", pointer);
        EXPECT_EQ(GetCursor(), LoadCursor(shape)) << pointer;
    }
}

TEST_P(BothLists, NameThePageOfEachProperty) {
    AddList();
    const auto browser = ControlNamed<IPerPropertyBrowsing>("list");
    const auto pageOf = [&](std::string_view name) {
        return browser->MapPropertyToPage(FindMember(*ControlNamed("list"), name).id);
    };
    // The Contents page has no well-known identifier to compare with, so it is taken from the
    // control's own list of pages, where it stands second.
    const CLSID contentsPage = ControlNamed<ISpecifyPropertyPages>("list")->GetPages().at(1);
    EXPECT_EQ(pageOf("Contents"), PageOfProperty(contentsPage, true));
    EXPECT_EQ(pageOf("MouseIcon"), PageOfProperty(CLSID_PicturePropPage, true));
    EXPECT_EQ(pageOf("Font"), PageOfProperty(CLSID_FontPropPage, true));
    // A property that is on no page gives no value, rather than some default page.
    EXPECT_EQ(pageOf("ToolTip"), std::nullopt);
    EXPECT_EQ(browser->GetDisplayString(FindMember(*ControlNamed("list"), "Font").id), std::nullopt);
}

TEST_P(BothLists, HaveAHelpTopicForEachPage) {
    AddList();
    // The part before the first dot names the help file: "MXCHK.MXChkCtrl.1" gives "MXCHK.HLP".
    const std::string file = GetParam().substr(0, GetParam().find('.')) + ".HLP";
    Run("trace form help");
    EXPECT_THAT(Run("pages list\npress 9\ncancel"), testing::EndsWith(file + "\" 4001\n"));
    EXPECT_THAT(Run("pages list\npage \"Contents\"\npress 9\ncancel"), testing::EndsWith(file + "\" 4002\n"));
}

TEST_P(BothLists, PrintIntoTheirBoundsAndNowhereElse) {
    AddList();
    const COLORREF red = RGB(255, 0, 0);
    const BitmapDC page{{200, 120}};
    // Red shows wherever the control has not painted.
    FillRect(page, {0, 0, 200, 120}, red);
    // The origin is neither 0 nor equal in x and y, so drawing that ignores or swaps the offsets
    // shows. The bounds cover x from 30 to 189 and y from 20 to 109.
    ASSERT_EQ(ControlNamed<IViewObject>("list")->Draw(page, RECT::At({30, 20}, {160, 90})), S_OK);

    // Framebuffer reads the screen, so the bitmap has to be copied there first.
    BitBlt(ScreenDC{}, {0, 0, 200, 120}, page, {});
    EXPECT_EQ(Framebuffer().at({29, 60}), red);
    EXPECT_EQ(Framebuffer().at({30, 60}), kBlack);
    EXPECT_EQ(Framebuffer().at({31, 60}), kWhite);
    // The last pixel inside the bounds: the border reaches the far corner, as right and bottom are
    // exclusive at 190 and 110.
    EXPECT_EQ(Framebuffer().at({189, 109}), kBlack);
}

}  // namespace
