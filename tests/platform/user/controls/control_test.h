/*
 * Gives the control tests a window to act on and a record of what it reports. Make creates the
 * control, the input helpers feed it and run the queue until idle, and the parent's HandleMessage
 * collects the codes that Told hands over and clears. A test therefore sees only what happened
 * since Make or the last Told.
 */
#pragma once

#include "platform/gdi/device_context.h"
#include "platform/user/devices.h"
#include "platform/user/input.h"
#include "platform/user/queue.h"
#include "platform/user/windows.h"
#include "tests/support/system_test.h"

/// One system control at (0, 0) of the screen, in a parent that notes what it is told.
class SystemControlTest : public SystemTest, private WindowProcedure {
protected:
    // The control is a child and goes with its parent.
    ~SystemControlTest() override { DestroyWindow(m_parent); }

    void Make(std::string_view className, uint32_t style, SIZE size) {
        DestroyWindow(m_control);
        m_control = CreateWindowEx({.className = className,
                                    .style = WS_CHILD | WS_VISIBLE | style,
                                    .rect = RECT::Of(size),
                                    .parent = m_parent});
        Send(WM_SETFONT, GetStockObject(ANSI_VAR_FONT).value);
        SetFocus(m_control);
        RunUntilIdle();
        // Comes last, so that messages caused by the creation and the focus are not counted.
        m_told.clear();
    }

    LRESULT Send(unsigned message, int wParam = 0, LPARAM lParam = 0) const {
        // Keeps wParam to 16 bits: an index of -1 arrives as 0xFFFF.
        return SendMessage(m_control, message, LOWORD(wParam), lParam);
    }
    LRESULT Send(unsigned message, int wParam, std::string_view text) const {
        return Send(message, wParam, ToLParam(text));
    }

    static void Key(const Keystroke& key) {
        PressKey(key);
        // The press is handled in full before the release is made.
        RunUntilIdle();
        ReleaseKey(key);
        RunUntilIdle();
    }
    static void Type(std::string_view text) {
        for (const char c : text) Key(KeystrokeFor(c));
    }
    static void Mouse(MouseAction action, POINT at) {
        WorkMouse(action, at);
        RunUntilIdle();
    }
    static void Click(POINT at) {
        Mouse(MouseAction::Down, at);
        Mouse(MouseAction::Up, at);
    }
    static COLORREF PixelAt(POINT at) {
        RunUntilIdle();
        return Framebuffer().at(at);
    }

    /// The notification codes and scroll codes since the last call.
    std::vector<int> Told() { return std::exchange(m_told, {}); }

    std::vector<int> m_told;
    int m_thumbPosition = 0;
    // Passes this object as the window's procedure while the members are still being set up, so
    // m_told and m_thumbPosition must be declared before it.
    HWND m_parent = CreateWindowEx({.style = WS_POPUP | WS_VISIBLE, .rect = RECT::Of(kScreenSize)}, this);
    HWND m_control;

private:
    LRESULT HandleMessage(const MSG& msg) override {
        if (msg.message == WM_COMMAND) m_told.push_back(HIWORD(msg.lParam));
        if (msg.message == WM_VSCROLL) m_told.push_back(msg.wParam);
        // A position of 0 is not noted, so the SB_ENDSCROLL after a drag keeps the last one.
        if (msg.message == WM_VSCROLL && LOWORD(msg.lParam) != 0) m_thumbPosition = LOWORD(msg.lParam);
        return DefWindowProc(msg);
    }
};
