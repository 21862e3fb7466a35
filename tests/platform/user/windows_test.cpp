/*
 * Checks the order in which window messages arrive, what gets repainted, and how focus, keys and
 * mouse input find their window. Three Probe windows, a parent and two overlapping children, fill
 * themselves with one colour and log selected messages. Each test causes input or changes, calls
 * RunUntilIdle so that the queue is worked off, then compares the log from Take or a pixel of the
 * framebuffer. Take empties the log, so every comparison covers only what came since the previous
 * one.
 */
#include "platform/user/windows.h"

#include "platform/gdi/drawing.h"
#include "platform/kernel/clock.h"
#include "platform/user/devices.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"
#include "platform/user/queue.h"
#include "tests/support/system_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A window that paints itself in one colour and notes the messages that the tests care about.
struct Probe : WindowProcedure {
    // The window is created in the body, when all other members are initialised, so a message that
    // arrives during creation finds a usable log.
    Probe(HWND parent, const RECT& rect, COLORREF paint) : color(paint) {
        hwnd = CreateWindowEx({.style = (parent ? WS_CHILD : WS_POPUP) | WS_VISIBLE | WS_CLIPCHILDREN,
                               .rect = rect,
                               .parent = parent},
                              this);
    }
    ~Probe() override { DestroyWindow(hwnd); }

    LRESULT HandleMessage(const MSG& msg) override {
        const auto noted = {WM_PAINT, WM_SIZE,    WM_SETFOCUS, WM_KILLFOCUS,  WM_TIMER,
                            WM_USER,  WM_KEYDOWN, WM_CHAR,     WM_SYSKEYDOWN, WM_LBUTTONDOWN};
        if (std::ranges::count(noted, msg.message) != 0) seen.push_back(msg.message);
        // Kept for messages outside the list too: tests read the WM_LBUTTONUP position and
        // WM_LBUTTONDBLCLK from here.
        last = msg;
        if (msg.message == WM_KILLFOCUS && keepFocus) SetFocus(hwnd);
        if (msg.message != WM_PAINT) return DefWindowProc(msg);
        FillRect(PaintDC{msg}, GetClientRect(hwnd), color);
        return 0;
    }

    std::vector<unsigned> Take() { return std::exchange(seen, {}); }

    COLORREF color;
    HWND hwnd;
    bool keepFocus = false;
    MSG last;
    std::vector<unsigned> seen;
};

class Windows : public SystemTest {
protected:
    Windows() {
        // Works off the first paints, so that tests start with empty logs.
        RunUntilIdle();
        for (Probe* probe : {&m_parent, &m_first, &m_second}) probe->Take();
    }

    // The parent must be declared first, since the children need its handle. On the screen m_first
    // covers 10 to 30 and m_second, which lies on top, 20 to 40 in both directions; (25, 25) is in
    // the overlap.
    Probe m_parent{{}, {10, 10, 110, 110}, kGray};
    Probe m_first{m_parent.hwnd, {0, 0, 20, 20}, kWhite};
    Probe m_second{m_parent.hwnd, {10, 10, 30, 30}, kBlack};
};

TEST_F(Windows, PostedMessagesComeBeforePaintingAndMergedTimersLast) {
    SetTimer(m_first.hwnd, 1, 10);
    // Ten periods of the timer pass, yet one WM_TIMER is expected. The two invalid rectangles
    // likewise give one WM_PAINT.
    AdvanceClock(100);
    InvalidateRect(m_first.hwnd, RECT{0, 0, 1, 1});
    InvalidateRect(m_first.hwnd, RECT{5, 5, 6, 6});
    PostMessage(m_first.hwnd, WM_USER);
    RunUntilIdle();
    EXPECT_THAT(m_first.Take(), ElementsAre(WM_USER, WM_PAINT, WM_TIMER));
    DestroyWindow(m_first.hwnd);
    EXPECT_FALSE(NextTimerDue());
}

TEST_F(Windows, OnlyARealChangeRepaints) {
    SetWindowPos(m_first.hwnd, {0, 0, 20, 20});
    ShowWindow(m_first.hwnd, true);
    InvalidateRect(m_parent.hwnd);
    RunUntilIdle();
    EXPECT_THAT(m_first.Take(), IsEmpty());
    EXPECT_EQ(Framebuffer().at({25, 25}), kBlack);

    // The new place is 60 to 80 on the screen. That uncovers m_first at (25, 25) and the parent at
    // (35, 35). The size stays the same, hence no WM_SIZE.
    SetWindowPos(m_second.hwnd, {50, 50, 70, 70});
    RunUntilIdle();
    EXPECT_THAT(m_second.Take(), ElementsAre(WM_PAINT));
    EXPECT_EQ(Framebuffer().at({25, 25}), kWhite);
    EXPECT_EQ(Framebuffer().at({35, 35}), kGray);
}

TEST_F(Windows, SettingTheFocusWhileLosingItWins) {
    SetFocus(m_first.hwnd);
    m_first.keepFocus = true;
    // m_first takes the focus back from within its WM_KILLFOCUS, before this call returns. The
    // outer call must then notice that it has been overtaken and send m_second nothing.
    SetFocus(m_second.hwnd);
    m_first.keepFocus = false;
    EXPECT_EQ(GetFocus(), m_first.hwnd);
    EXPECT_THAT(m_first.Take(), ElementsAre(WM_SETFOCUS, WM_KILLFOCUS, WM_SETFOCUS));
    EXPECT_THAT(m_second.Take(), IsEmpty());
}

TEST_F(Windows, AKeyThatTheFilterTakesIsNotTranslated) {
    SetFocus(m_first.hwnd);
    PressKey({'C', {.control = true}});
    RunUntilIdle();
    // Ctrl+C arrives as the character 3, which is 'C' (0x43) less 0x40.
    EXPECT_EQ(m_first.last.wParam, 3);
    PressKey({VK_BACK, {.alt = true}});
    RunUntilIdle();
    PressKey(KeystrokeFor('x'));
    // The filter claims WM_KEYDOWN, so neither that message nor a WM_CHAR for the x reaches the
    // log.
    RunUntilIdle([](const MSG& msg) { return msg.message == WM_KEYDOWN; });
    EXPECT_THAT(m_first.Take(), ElementsAre(WM_SETFOCUS, WM_KEYDOWN, WM_CHAR, WM_SYSKEYDOWN));
}

TEST_F(Windows, TheMouseGoesToTheTopWindowOrToTheCapture) {
    WorkMouse(MouseAction::Down, {25, 25});
    RunUntilIdle();
    EXPECT_THAT(m_second.Take(), ElementsAre(WM_LBUTTONDOWN));
    SetCapture(m_second.hwnd);
    WorkMouse(MouseAction::Up, {5, 5});
    RunUntilIdle();
    // Captured positions stay relative to the window, even outside it: 5 less its origin at 20 is
    // -15.
    EXPECT_EQ(UnpackPoint(m_second.last.lParam), (POINT{-15, -15}));
}

TEST_F(Windows, ASecondPressIsADoubleClickOnlyInTheWindowOfTheFirst) {
    // The first point hits m_second, the second m_first alone. The double click that follows at
    // (25, 25) therefore counts as a plain press, as the last press was in another window.
    for (const POINT at : {POINT{25, 25}, POINT{12, 12}}) {
        WorkMouse(MouseAction::Down, at);
        WorkMouse(MouseAction::Up, at);
    }
    WorkMouse(MouseAction::DoubleClick, {25, 25});
    RunUntilIdle();
    EXPECT_THAT(m_first.Take(), ElementsAre(WM_LBUTTONDOWN));
    EXPECT_THAT(m_second.Take(), ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONDOWN));
    WorkMouse(MouseAction::Up, {25, 25});
    WorkMouse(MouseAction::DoubleClick, {25, 25});
    RunUntilIdle();
    EXPECT_EQ(m_second.last.message, WM_LBUTTONDBLCLK);
    EXPECT_THAT(m_second.Take(), IsEmpty());
}

}  // namespace
