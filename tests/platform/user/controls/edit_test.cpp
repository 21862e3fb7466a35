/*
 * Types, clicks and pastes into an edit control and checks the text, the selection and the
 * notifications. Shown joins text and selection into one string, so a single comparison covers
 * both. Tests that need another style call Make again in place of the single-line control from the
 * constructor.
 */
#include "platform/user/controls/edit.h"

#include "platform/user/caret.h"
#include "platform/user/host.h"
#include "tests/platform/user/controls/control_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kControl{.control = true};

class Edit : public SystemControlTest {
protected:
    Edit() { Make("Edit", WS_BORDER, {100, 20}); }

    /// With the selection in brackets.
    std::string Shown() const {
        const LRESULT selection = Send(EM_GETSEL);
        // The closing bracket goes in first; an opening one before it would shift the end of the
        // selection by one.
        return GetWindowText(m_control).insert(HIWORD(selection), "]").insert(LOWORD(selection), "[");
    }
};

// Each case starts with "two" selected. The first Backspace removes the selection and the second
// the blank before the caret, for example, while one undo takes back both typed letters and
// restores the replaced word with its selection.
TEST_F(Edit, KeysMoveSelectAndDelete) {
    const std::pair<std::vector<Keystroke>, std::string_view> cases[] = {
        {{{VK_LEFT}}, "one []two three"},
        {{{VK_RIGHT}, {VK_RIGHT, kShift}}, "one two[ ]three"},
        {{{VK_END}, {VK_LEFT, {true, true}}}, "one two [three]"},
        {{{VK_HOME, kShift}}, "[one ]two three"},
        {{{VK_BACK}, {VK_BACK}, {VK_DELETE}}, "one[]three"},
        {{{'X', kControl}, {VK_HOME}, {'V', kControl}}, "two[]one  three"},
        {{{VK_INSERT, kControl}, {VK_END}, {VK_INSERT, kShift}}, "one two threetwo[]"},
        {{{'A'}, {'B'}, {'Z', kControl}}, "one [two] three"},
        {{{VK_RETURN}, {VK_TAB}, {VK_ESCAPE}}, "one [two] three"},
    };
    for (const auto& [keys, expected] : cases) {
        SetWindowText(m_control, "one two three");
        Send(EM_SETSEL, 0, MAKELONG(4, 7));
        std::ranges::for_each(keys, Key);
        EXPECT_EQ(Shown(), expected);
    }
}

TEST_F(Edit, LimitsWhatAPersonEntersButNotWhatAProgramSets) {
    Send(EM_LIMITTEXT, 3);
    SetClipboardText("bcd\r\ne");
    // The last character is Ctrl+V. After the a there is room for two more, so the paste reports a
    // change for "bc" and then EN_MAXTEXT for what was left out.
    Type("a\x16");
    EXPECT_EQ(Shown(), "abc[]");
    EXPECT_THAT(Told(), ElementsAre(EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_MAXTEXT));
    SetWindowText(m_control, "longer");
    // The six characters set by the program are already over the limit, so this key changes
    // nothing and brings only EN_MAXTEXT.
    Type("x");
    EXPECT_EQ(Shown(), "[]longer");
    EXPECT_THAT(Told(), ElementsAre(EN_UPDATE, EN_CHANGE, EN_MAXTEXT));
}

TEST_F(Edit, ReadOnlyTextCanOnlyBeCopied) {
    Make("Edit", ES_READONLY, {100, 20});
    SetWindowText(m_control, "fixed");
    Send(EM_SETSEL, 0, kWholeText);
    // Throws away what setting the text has reported.
    Told();
    // A letter, Backspace, Ctrl+X and Ctrl+V: the cut still copies to the clipboard but removes
    // nothing.
    Type("a\b\x18\x16");
    EXPECT_EQ(Shown(), "[fixed]");
    EXPECT_EQ(GetClipboardText(), "fixed");
    EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(Edit, MouseSelectsByDraggingAndByWord) {
    SetWindowText(m_control, "one two");
    Mouse(MouseAction::Down, {2, 10});
    // Far outside the control, where the selection must still run to the end of the text.
    Mouse(MouseAction::Move, {300, 10});
    Mouse(MouseAction::Up, {300, 10});
    EXPECT_EQ(Shown(), "[one two]");
    Mouse(MouseAction::DoubleClick, {32, 10});
    EXPECT_EQ(Shown(), "one [two]");
}

TEST_F(Edit, KeepsTheCaretInView) {
    // Far wider than the field, so the text has to scroll sideways for the caret to stay visible.
    Type(std::string(60, 'w'));
    EXPECT_FALSE(CaretPixels().empty());
    Make("Edit", ES_MULTILINE | WS_VSCROLL, {100, 40});
    Type(std::string(20, '\r'));
    EXPECT_FALSE(CaretPixels().empty());
    // Hits the upper part of the scroll bar, and two such clicks take the caret's line out of
    // view.
    Click({92, 5});
    Click({92, 5});
    EXPECT_TRUE(CaretPixels().empty()) << "the scroll bar moves the text, not the caret";
}

TEST_F(Edit, TreatsALineEndAsOneCharacterAndWrapsAtBlanks) {
    Make("Edit", ES_MULTILINE, {60, 60});
    SetClipboardText("b\nc");
    // Ctrl+V at the end inserts the bare line feed of the clipboard as "\r\n".
    Type("a\r\x16");
    Key({VK_UP});
    EXPECT_EQ(Shown(), "a\r\nb[]\r\nc");
    // The first Backspace removes the b, the second both characters of the line end.
    Type("\b\b");
    EXPECT_EQ(Shown(), "a[]\r\nc");
    SetWindowText(m_control, "wwww wwww");
    // The break comes after the blank, so the second row starts at index 5.
    Key({VK_DOWN});
    EXPECT_EQ(Shown(), "wwww []wwww");
}

}  // namespace
