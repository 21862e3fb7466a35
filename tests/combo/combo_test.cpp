// What a script cannot see or do: stored bytes, a designer's questions, drawn text, and hostile handlers.

#include "tests/combo/combo_test.h"

#include "platform/gdi/drawing.h"
#include "platform/gdi/text.h"
#include "platform/kernel/byte_stream.h"
#include "platform/ole/browsing.h"
#include "platform/ole/font.h"
#include "platform/user/windows.h"

namespace {

using Combo = ComboTest;
using namespace std::string_view_literals;

// Takes the whole view, NULs included. A literal with a NUL inside needs the sv suffix, or the
// view would end at that NUL.
Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// Copies the pixels out of the framebuffer, so the image stays as it was when the screen is drawn
// over later.
Image ScreenPart(const RECT& rect) {
    Image part{rect.size()};
    for (int y = 0; y < rect.height(); ++y)
        std::copy_n(Framebuffer().row(rect.top + y) + rect.left, rect.width(), part.row(y));
    return part;
}

TEST_F(Combo, StoresContentsAsACountedBlock) {
    Run(R"(set c.Contents "ab\r\n")");
    // The count is 32 bits wide, lowest byte first, and includes the closing NUL: "ab\r\n" has
    // four characters and is counted as 5.
    EXPECT_EQ(*Saved("c").Find("Contents"), Variant{BytesOf("\5\0\0\0ab\r\n\0"sv)});
}

TEST_F(Combo, LoadsDamagedDataSafely) {
    // The first count is far larger than the block, and the text runs to the block's end. The
    // second is too small, and the text still runs to its NUL. A block shorter than the count
    // itself, or a value that is no block, gives no text.
    const std::pair<Variant, std::string_view> blocks[] = {
        {BytesOf("\xFF\xFF\xFF\xFFno end"), "no end"},
        {BytesOf("\1\0\0\0one\0two"sv), "one"},
        {BytesOf("\1\0"sv), ""},
        {12.5, ""},
    };
    for (const auto& [block, contents] : blocks) {
        AddLoaded("loaded", kProgId, {.entries = {{"Contents", block}, {"Style", int16_t{3}}}});
        EXPECT_EQ(GetProperty(*ControlNamed("loaded"), "Contents"), Variant{contents});
        // The stored Style of 3 is no style of the combo box and becomes 0.
        EXPECT_EQ(Run("get loaded.Style\n remove loaded"), "0\n");
    }
}

TEST_F(Combo, TakesAnItemUpToItsFirstNulAndOtherValuesAsTheirText) {
    Run("mode run");
    const Ref<IDispatch> combo = ControlNamed("c");
    const std::string longer(40, 'x');
    const Variant items[] = {Variant{"ab\0cd"sv}, Variant{int32_t{12}}, Variant{true}, Variant{longer}};
    for (const Variant& item : items) CallMethod(*combo, "AddItem", {item});
    // This item names position 0, so it goes to the front although it is added last. The others
    // have no position and follow in the order they were added.
    CallMethod(*combo, "AddItem", {Variant{"first"}, Variant{int16_t{0}}});
    const std::string_view expected[] = {"first", "ab", "12", "True", longer};
    // Stops the test here if the count is wrong, before the indexes below are used.
    ASSERT_EQ(GetProperty(*combo, "ListCount"), Variant{int32_t{5}});
    for (int32_t index = 0; index < 5; ++index)
        EXPECT_EQ(GetProperty(*combo, "List", {index}), Variant{expected[index]}) << index;
}

TEST_F(Combo, ANewControlKeepsTheSavedDefaultsThatAResetTouches) {
    // The settings are written before "fresh" is made, since a control reads them when it is new.
    // Text is the exception: the stored one is passed over, and the control shows its own name.
    Check(R"(
        profile "LS4WIN.INI" "MXComboBox Control" "ColWidths" "4;0"
        profile "LS4WIN.INI" "MXComboBox Control" "ListDataFields" "name"
        profile "LS4WIN.INI" "MXComboBox Control" "Text" "never used"
        new fresh MXCOMB16.MXComboBoxCtrl.1 0 40
        get fresh.ColWidth(0)
        > 4
        get fresh.ListDataFields
        > "name"
        get fresh.Text
        > "fresh")");
}

TEST_F(Combo, MapsPropertiesToTheirPages) {
    const std::vector<CLSID> pages = ControlNamed<ISpecifyPropertyPages>("c")->GetPages();
    // An ID whose page is empty must be answered with no page; 999 stands for an unknown one. The
    // control's own pages are taken from its list, so their order there matters.
    const std::pair<DISPID, std::optional<PageOfProperty>> cases[] = {
        {12, {{pages[0], true}}},
        {-514, {{pages[0], true}}},
        {1, {{pages[1], true}}},
        {17, {{pages[1], false}}},
        {21, {{CLSID_FontPropPage, true}}},
        {-501, {{CLSID_ColorPropPage, true}}},
        {9, {}},
        {31, {}},
        {999, {}},
    };
    for (const auto& [id, page] : cases)
        EXPECT_EQ(ControlNamed<IPerPropertyBrowsing>("c")->MapPropertyToPage(id), page) << id;
}

TEST_F(Combo, DrawsEachVisibleColumnClippedToItsCell) {
    Run(R"(
        set c.ColWidths "2;0;3"
        set c.Contents "WWWWWWWW\thidden\tcity\tlast"
        mode run
        set c.Dropped true)");
    // ColWidths counts in the widest character of this font, so the expected cells are measured
    // with the same handle.
    const HFONT font = GetProperty(*ControlNamed("c"), "Font").As<Ref<IFont>>()->GetHandle();
    const int unit = GetTextMetrics(font).tmMaxCharWidth;
    // The list's first row: one pixel in from the left of the window, 21 down, and 158 wide, which
    // leaves a pixel on each side of the 160.
    const RECT row =
        RECT::At(GetWindowRect(container().form().GetSite("c")->window()).origin() + POINT{1, 21}, {158, 13});
    // Must be taken before the drawing below, which goes over the same place on the screen.
    const Image drawn = ScreenPart(row);

    const ScreenDC dc;
    const Selected selected{dc, font};
    FillRect(dc, row, kWhite);
    const auto cell = [&](int left, int width, std::string_view text) {
        const RECT rect = RECT::At(row.origin() + POINT{left, 0}, {width, row.height()});
        ExtTextOut(dc, rect.origin(), ETO_CLIPPED, rect, text);
    };
    // Each visible column starts two pixels after the one before: 2, then 2 + 2 units + 2, then 3
    // units and 2 more. The column of width 0 takes up neither room nor gap, and "last", which has
    // no width given, gets 10 units.
    cell(2, 2 * unit, "WWWWWWWW");
    cell(4 + 2 * unit, 3 * unit, "city");
    cell(6 + 5 * unit, 10 * unit, "last");
    EXPECT_TRUE(drawn == ScreenPart(row));
}

TEST_F(Combo, ADropDownListShowsOnlyItsFirstColumnUnlessAskedForAll) {
    Run("set c.Style 2\n set c.ColWidths \"2\"\n mode run");
    // The item goes through a script string, so the \t in the raw literals reaches the script as
    // two characters and becomes a tab there.
    const auto field = [&](const std::string& item) {
        Run("set c.Contents \"" + item + "\"\n set c.ListIndex 0");
        return ScreenPart(GetWindowRect(container().form().GetSite("c")->window()));
    };
    EXPECT_TRUE(field(R"(a\tb)") == field("a"));
    // Clipped to two units, four and five letters would look the same.
    EXPECT_FALSE(field("WWWWW") == field("WWWW")) << "the column has the whole width";
    Run("set c.TextDisplay 1");
    EXPECT_FALSE(field(R"(a\tb)") == field("a"));
}

TEST_F(Combo, AFullListAnswersThatItHasNoSpace) {
    Run("mode run");
    // Every carriage return ends an item, so this asks for 40,000 empty ones. The list stops at
    // 32,767, the largest signed 16-bit number, and AddItem then answers -2.
    PutProperty(*ControlNamed("c"), "Contents", std::string(40'000, '\r'));
    EXPECT_EQ(Run("get c.ListCount\n call c.AddItem \"x\""), "32767\n-2\n");
}

TEST_F(Combo, KeepsContentsAndTextWithoutAWindow) {
    Run("mode run\n call c.AddItem \"one\"\n set c.Text \"typed\"");
    // Closing takes the window away. Contents and Text are answered from what the control itself
    // keeps; what only the window knows comes back as -1 or as empty text.
    ControlNamed<IOleObject>("c")->Close();
    Check(R"(
        get c.Contents
        > "one\r\n"
        get c.Text
        > "typed"
        get c.ListCount
        > -1
        call c.AddItem "two"
        > -1
        get c.SelText
        > ""
        get c.Value
        > "")");
}

/// Whichever event it is, nothing follows the one whose handler closed the control.
TEST_F(Combo, SurvivesAHandlerThatClosesItOrRemakesItsWindow) {
    // The steps are chosen to raise every event in the list below at least once, which the check
    // of seen->hostile confirms for each.
    constexpr std::string_view kWork = R"(
        focus c
        mouse move c 20 10
        type "a"
        mouse click c 60 27
        key F4
        key Down
        type "zz"
        focus form)";
    Run("mode run");
    for (const bool closes : {true, false}) {
        for (const std::string_view hostile :
             {"MouseMove", "KeyDown", "KeyPress", "KeyUp", "Change", "DropDown", "CloseUp", "Click", "NewItem"}) {
            // Every round starts with a new control, since the one before may have been closed.
            Run(R"(
                remove c
                new c MXCOMB16.MXComboBoxCtrl.1 0 0 160 24
                set c.Contents "a\rb"
                set c.AutoSearch 2)");
            struct Seen {
                bool hostile = false;
                int later = 0;
            };
            // The handler holds a copy of the pointer, so it and the test see the same counts.
            const auto seen = std::make_shared<Seen>();
            Handle("c", [=, this](const Member& event, std::span<Variant>) {
                if (seen->hostile) ++seen->later;
                if (event.name != hostile || seen->hostile) return;
                closes ? ControlNamed<IOleObject>("c")->Close() : PutProperty(*ControlNamed("c"), "Style", 1);
                // Set only once the call has returned. Events that Close or the new Style raises
                // on the way are therefore not counted as later ones.
                seen->hostile = true;
            });
            Run(kWork);
            EXPECT_TRUE(seen->hostile) << hostile;
            // A control that only remade its window lives on and may raise more events.
            EXPECT_TRUE(!closes || seen->later == 0) << hostile;
        }
    }
}

/// Changing the style of an open drop-down list closes the list of the window that goes, which has no edit field
/// to say where a selection is.
TEST_F(Combo, ReadsAndWritesSelTextWhileItsWindowIsRemade) {
    Run(R"(
        set c.Style 2
        set c.Contents "apple\r\n"
        mode run
        set c.ListIndex 0
        set c.Dropped true)");
    std::vector<Variant> selected;
    // The handler runs inside the change of Style, between the old window and the new one.
    Handle("c", [&](const Member& event, std::span<Variant>) {
        if (event.name != "CloseUp") return;
        const Ref<IDispatch> combo = ControlNamed("c");
        PutProperty(*combo, "SelText", "x");
        selected.push_back(GetProperty(*combo, "SelText"));
    });
    EXPECT_EQ(Run("set c.Style 0\nget c.Text"), "\"apple\"\n");
    // One entry means that CloseUp came once. The text written to SelText went nowhere, and
    // reading it back gave an empty one.
    EXPECT_EQ(selected, std::vector{Variant{""}});
}

}  // namespace
