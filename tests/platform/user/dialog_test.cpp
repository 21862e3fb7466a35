/*
 * Scripts a modal dialog and checks where the focus goes, which buttons report a click and how an
 * owner window is locked and released. Tests only queue steps at first; nothing runs until a modal
 * loop, usually that of the dialog opened by Run, asks ProvideInput for input and so performs one
 * step per call. Several tests queue nothing that closes the dialog and count on the loop ending
 * once ProvideInput returns false. Results gather in the fixture and are compared after Run, apart
 * from checks that need the dialog open, which are queued as steps.
 */
#include "platform/user/dialog.h"

#include <deque>

#include "platform/user/devices.h"
#include "platform/user/host.h"
#include "platform/user/input.h"
#include "platform/user/message_box.h"
#include "platform/user/queue.h"
#include "tests/support/system_test.h"

namespace {

using testing::ElementsAre;

// Numbering starts at 10 to stay clear of IDOK and IDCANCEL, which are 1 and 2.
enum Id { kName = 10, kLocked, kBold, kSmall, kLarge, kMore, kMuch };

// The order matters: it is the Tab order, and the mnemonic of a label or group box leads to the
// item after it, so &Name reaches kName and Si&ze reaches kSmall. WS_GROUP on kMore ends the group
// of options. &More and &Much share a letter on purpose.
constexpr DialogItem kItems[]{
    dlg::label("&Name:", {4, 6, 30, 8}),
    dlg::edit(kName, {40, 4, 60, 12}),
    dlg::edit(kLocked, {104, 4, 30, 12}).with(WS_DISABLED),
    dlg::checkBox(kBold, "&Bold", {4, 20, 40, 10}),
    dlg::groupBox("Si&ze", {4, 32, 60, 36}),
    dlg::optionButton(kSmall, "Small", {8, 42, 40, 10}),
    dlg::optionButton(kLarge, "Large", {8, 54, 40, 10}),
    dlg::pushButton(kMore, "&More", {80, 20, 40, 14}).with(WS_GROUP),
    dlg::pushButton(kMuch, "&Much", {80, 36, 40, 14}),
    dlg::pushButton(IDOK, "OK", {80, 52, 40, 14}).with(BS_DEFPUSHBUTTON),
};

struct ProbeDialog : Dialog {
    void OnCommand(int id, uint16_t notification) override {
        // Escape ends up here as well, as IDCANCEL, although no item has that id.
        if (notification == BN_CLICKED) clicked.push_back(id);
        Dialog::OnCommand(id, notification);
    }

    std::vector<int> clicked;
};

/// Plays the person: does one of the queued steps whenever the dialog waits.
class Dialogs : public SystemTest, Host {
protected:
    Dialogs() { SetFocus(m_owner); }
    ~Dialogs() override { DestroyWindow(m_owner); }

    void Then(std::function<void()> step) { m_steps.push_back(std::move(step)); }

    void Key(int key, Modifiers modifiers = {}) {
        // Press and release are separate steps, so the dialog can handle the press before the key
        // comes up.
        Then([=] { PressKey({key, modifiers}); });
        Then([=] { ReleaseKey({key, modifiers}); });
    }

    void Mouse(MouseAction action, int id) {
        // The position is worked out when the step runs, because the item has a window only while
        // the dialog is open.
        Then([=, this] { WorkMouse(action, ClientToScreen(m_dialog.Item(id), {3, 3})); });
    }

    void NoteFocus() {
        Then([this] { m_focused.push_back(GetDlgCtrlID(GetFocus())); });
    }

    void Run() {
        m_dialog.DoModal("Probe", {{140, 72}, kItems});
        RunUntilIdle();
    }

    bool ProvideInput() override {
        if (m_steps.empty()) return false;
        // The step leaves the queue before it runs. A step may open a message box, whose own loop
        // calls ProvideInput again; were the step still in front, it would start itself once more.
        const auto step = m_steps.front();
        m_steps.pop_front();
        step();
        return true;
    }

    bool OnMessageBox(std::string_view /*text*/) override { return true; }

    HWND m_owner = CreateWindowEx({.style = WS_POPUP | WS_VISIBLE, .rect = {0, 0, 50, 50}});
    ProbeDialog m_dialog;
    std::deque<std::function<void()>> m_steps;
    std::vector<int> m_focused;
};

TEST_F(Dialogs, TabVisitsEnabledStopsAndOneOptionOfAGroup) {
    for (int i = 0; i < 7; ++i) {
        NoteFocus();
        Key(VK_TAB);
        // The second Tab lands on the option group, and Down moves on to kLarge before the next
        // round notes it. Later passes then stop at kLarge, the checked option, and the disabled
        // kLocked is never visited.
        if (i == 1) Key(VK_DOWN);
    }
    Key(VK_TAB);
    NoteFocus();
    Key(VK_TAB, {.shift = true});
    NoteFocus();
    Then([&] { EXPECT_TRUE(m_dialog.IsChecked(kLarge) && !m_dialog.IsChecked(kSmall)); });
    Run();
    EXPECT_THAT(m_focused, ElementsAre(kName, kBold, kLarge, kMore, kMuch, IDOK, kName, kLarge, kBold));
}

TEST_F(Dialogs, MnemonicsFocusAndClickUnlessShared) {
    Key('B');
    Then([&] { EXPECT_EQ(m_dialog.ItemText(kName), "b"); });
    Key('B', {.alt = true});
    NoteFocus();
    // With a button focused, letters work without Alt. The two M's step from kMore to kMuch
    // without clicking, Z goes to kSmall and N to the edit.
    for (const int key : {'M', 'M', 'Z', 'N'}) {
        Key(key);
        NoteFocus();
    }
    Key('X');
    // The old "b" is replaced, not extended, which shows that the mnemonic selected the text of
    // the edit.
    Then([&] { EXPECT_EQ(m_dialog.ItemText(kName), "x"); });
    Run();
    EXPECT_THAT(m_focused, ElementsAre(kBold, kMore, kMuch, kSmall, kName));
    EXPECT_THAT(m_dialog.clicked, ElementsAre(kBold));
}

TEST_F(Dialogs, AButtonIsClickedOnlyWhenReleasedOverIt) {
    Mouse(MouseAction::Down, kMore);
    Mouse(MouseAction::Move, kMuch);
    Mouse(MouseAction::Up, kMuch);
    Mouse(MouseAction::Down, kBold);
    Mouse(MouseAction::Up, kBold);
    Then([&] { EXPECT_TRUE(m_dialog.IsChecked(kBold)); });
    Key(VK_SPACE);
    Then([&] { EXPECT_FALSE(m_dialog.IsChecked(kBold)); });
    Run();
    EXPECT_THAT(m_dialog.clicked, ElementsAre(kBold, kBold));
}

TEST_F(Dialogs, EnterPressesTheFocusedButtonOrElseTheDefault) {
    Key('M', {.alt = true});
    Key(VK_RETURN);
    Key('N');
    Key(VK_RETURN);
    Run();
    EXPECT_THAT(m_dialog.clicked, ElementsAre(kMore, IDOK));
}

TEST_F(Dialogs, AModalWindowLocksItsOwnerAndGivesTheFocusBack) {
    Then([&] {
        EXPECT_FALSE(IsWindowEnabled(m_owner));
        MessageBox("No.", "Probe");
        EXPECT_EQ(GetTopDialog(), m_dialog.hwnd());
    });
    // Performed by the loop of the message box, while the step above is still inside MessageBox.
    // The first Escape closes that box, the second the dialog.
    Then([&] { EXPECT_FALSE(IsWindowEnabled(m_dialog.hwnd())); });
    Key(VK_ESCAPE);
    NoteFocus();
    Key(VK_ESCAPE);
    Run();
    EXPECT_THAT(m_focused, ElementsAre(kName));
    EXPECT_THAT(m_dialog.clicked, ElementsAre(IDCANCEL));
    EXPECT_TRUE(IsWindowEnabled(m_owner));
    EXPECT_EQ(GetFocus(), m_owner);
}

TEST_F(Dialogs, AQuestionAnswersItsDefaultNoUnlessYesIsPressed) {
    std::vector<int> answers;
    const auto ask = [&] {
        Then([&] { answers.push_back(MessageBox("Close?", "Probe", MB_YESNO | MB_DEFBUTTON2)); });
    };
    for (const int key : {VK_RETURN, VK_ESCAPE, static_cast<int>('Y')}) {
        ask();
        Key(key);
    }
    ask();
    // From the default No, Tab goes round to Yes, which Enter then presses.
    Key(VK_TAB);
    Key(VK_RETURN);
    Run();
    EXPECT_THAT(answers, ElementsAre(IDNO, IDNO, IDYES, IDYES));
}

// As when the display goes away while the box waits for an answer: what its windows hold is still sound at exit.
TEST_F(Dialogs, AProgramMayEndWhileAMessageBoxIsOpen) {
    // EXPECT_EXIT runs the box in a child process, so only the child ends here. std::exit destroys
    // static objects but not the fixture, whose windows are still open then.
    Then([] { std::exit(0); });
    EXPECT_EXIT(MessageBox("Close?", "Probe", MB_YESNO), testing::ExitedWithCode(0), "");
}

}  // namespace
