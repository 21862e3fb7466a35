/*
 * Turns the host's key, mouse and wheel events into window messages. Each event first updates the
 * shared key state, and the pointer's position if it has one, then finds its target: the focus or
 * active window for keys, the capturing window or the one under the pointer for the mouse. The
 * input itself is posted, but hit testing and WM_SETCURSOR are sent at once. Pressed modifiers,
 * the last typed character and the last pressed window carry over between events.
 */
#include "platform/user/devices.h"

#include <array>

#include "platform/user/input.h"
#include "platform/user/internal.h"
#include "platform/user/queue.h"

namespace {

/// The key of characters that an American keyboard lacks.
constexpr int VK_PACKET = 0xE7;

// These flags go into the high word of a key message's lParam, so 0x2000 ends up as bit 29.
constexpr unsigned kAltDownFlag = 0x2000;
constexpr unsigned kWasDownFlag = 0x4000;
constexpr unsigned kReleasedFlag = 0x8000;

// Three columns: a key, what it types, and what it types with Shift.
constexpr std::string_view kKeys =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 \b\t\r\x1B\xBA\xBB\xBC\xBD\xBE\xBF\xC0\xDB\xDC\xDD\xDE";
constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyz0123456789 \b\t\r\x1B;=,-./`[\\]'";
constexpr std::string_view kShifted = "ABCDEFGHIJKLMNOPQRSTUVWXYZ)!@#$%^&*( \b\t\r\x1B:+<_>?~{|}\"";
// The three strings are read at one shared index, so a shorter one would be read past its end.
static_assert(kKeys.size() == kPlain.size() && kKeys.size() == kShifted.size());

/// The modifier keys that went down with a message of their own, and stay down until they are released.
Modifiers g_pressedModifiers;
char g_typed = 0;
/// A second press makes a double click only where the first one went; elsewhere it is a press of its own.
HWND g_lastPressed;

void HoldModifiers(Modifiers held) {
    // A modifier is down if either source says so: after Shift was pressed as a key, a click that
    // reports no modifiers still counts as a Shift click.
    SetKeyState(VK_SHIFT, held.shift || g_pressedModifiers.shift);
    SetKeyState(VK_CONTROL, held.control || g_pressedModifiers.control);
    SetKeyState(VK_MENU, held.alt || g_pressedModifiers.alt);
}

char CharacterOf(int virtualKey) {
    if (IsKeyDown(VK_CONTROL)) {
        const bool isLetter = virtualKey >= 'A' && virtualKey <= 'Z';
        // Ctrl+A types 1 and Ctrl+Z 26; Ctrl with a digit, or with Alt and a letter, types
        // nothing.
        return isLetter && !IsKeyDown(VK_MENU) ? static_cast<char>(virtualKey - 'A' + 1) : '\0';
    }
    const size_t index = kKeys.find(static_cast<char>(virtualKey));
    if (index == std::string_view::npos) return 0;
    return IsKeyDown(VK_SHIFT) ? kShifted[index] : kPlain[index];
}

void WorkKey(const Keystroke& key, bool down) {
    // Read before the key state changes below, so that a repeated press shows the key as already
    // down.
    unsigned flags = (IsKeyDown(key.virtualKey) ? kWasDownFlag : 0) | (down ? 0 : kReleasedFlag);
    if (key.virtualKey == VK_SHIFT) g_pressedModifiers.shift = down;
    if (key.virtualKey == VK_CONTROL) g_pressedModifiers.control = down;
    if (key.virtualKey == VK_MENU) g_pressedModifiers.alt = down;
    HoldModifiers(key.modifiers);
    // Comes after HoldModifiers, so the key's own press or release wins over what the modifiers
    // say about it.
    SetKeyState(key.virtualKey, down);
    // CharacterOf reads Shift, Ctrl and Alt, so their states must be set by now. A release leaves
    // the last typed character in place.
    if (down) g_typed = key.character ? key.character : CharacterOf(key.virtualKey);

    // The release of Alt is a system message too, although Alt no longer counts as down by then.
    const bool system = (IsKeyDown(VK_MENU) || key.virtualKey == VK_MENU) && !IsKeyDown(VK_CONTROL);
    if (IsKeyDown(VK_MENU)) flags |= kAltDownFlag;
    // Each key-up message is numbered one above its key-down.
    const unsigned message = (system ? WM_SYSKEYDOWN : WM_KEYDOWN) + (down ? 0 : 1);
    PostMessage(GetFocus() ? GetFocus() : GetActiveWindow(), message, key.virtualKey, MAKELONG(1, flags));
}

// A Hit with a null window means that the search ended at a window that swallows the mouse; an
// empty optional lets the search go on.
struct Hit {
    HWND hwnd;
    int code = HTNOWHERE;
};

/// The mouse passes through a disabled child to its parent, but a disabled top-level window swallows it.
std::optional<Hit> WindowUnder(HWND hwnd, POINT onScreen) {
    if (!IsWindowVisible(hwnd) || !GetWindowRect(hwnd).contains(onScreen)) return std::nullopt;
    if (!IsWindowEnabled(hwnd)) return GetWindowStyle(hwnd) & WS_CHILD ? std::nullopt : std::optional{Hit{}};
    if (GetClientRect(hwnd).contains(ScreenToClient(hwnd, onScreen))) {
        const std::vector<HWND> children = GetChildWindows(hwnd);
        // From last to first, so that the later of two overlapping children gets the mouse.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (const auto hit = WindowUnder(*child, onScreen)) return hit;
        }
    }
    const auto code = static_cast<int>(SendMessage(hwnd, WM_NCHITTEST, 0, PackPoint(onScreen)));
    return code == HTTRANSPARENT ? std::nullopt : std::optional{Hit{hwnd, code}};
}

WPARAM MouseFlags() {
    const auto flag = [](int key, unsigned bit) { return IsKeyDown(key) ? bit : 0; };
    return flag(VK_LBUTTON, MK_LBUTTON) | flag(VK_RBUTTON, MK_RBUTTON) | flag(VK_MBUTTON, MK_MBUTTON) |
           flag(VK_SHIFT, MK_SHIFT) | flag(VK_CONTROL, MK_CONTROL);
}

unsigned MouseMessage(MouseAction action, MouseButton button) {
    constexpr int kMessagesPerButton = WM_RBUTTONDOWN - WM_LBUTTONDOWN;
    if (action == MouseAction::Move) return WM_MOUSEMOVE;
    // Needs the order of both enumerations: Up with Right gives 0x200 + 2 + 3 * 1 = 0x205, which
    // is WM_RBUTTONUP.
    return WM_MOUSEMOVE + static_cast<int>(action) + kMessagesPerButton * static_cast<int>(button);
}

}  // namespace

Keystroke KeystrokeFor(char character) {
    if (character == '\n') character = '\r';
    // Plain keys are tried first, so a space, which stands in both columns, comes without Shift.
    for (const bool shift : {false, true}) {
        const size_t index = (shift ? kShifted : kPlain).find(character);
        if (index != std::string_view::npos)
            return {static_cast<uint8_t>(kKeys[index]), {.shift = shift}, character};
    }
    // Backspace, Tab and Return were found in the table above; another control character becomes
    // Ctrl with a letter, as 3 becomes Ctrl+C.
    if (character >= 1 && character <= 26) return {'A' + character - 1, {.control = true}, character};
    return {VK_PACKET, {}, character};
}

void PressKey(const Keystroke& key) {
    WorkKey(key, true);
}

void ReleaseKey(const Keystroke& key) {
    WorkKey(key, false);
}

char TypedCharacter() {
    return g_typed;
}

void WorkMouse(MouseAction action, POINT onScreen, MouseButton button, Modifiers modifiers) {
    constexpr std::array kButtonKeys{VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    HoldModifiers(modifiers);
    SetCursorPos(onScreen);
    if (action != MouseAction::Move)
        SetKeyState(kButtonKeys[static_cast<size_t>(button)], action != MouseAction::Up);

    // A captured mouse counts as in the client area wherever it is, so a press on the capturing
    // window's own frame arrives as a client message.
    Hit hit{GetCapture(), HTCLIENT};
    if (!hit.hwnd) hit = WindowUnder(Desktop().handle, onScreen).value_or(Hit{});
    // Must come before g_lastPressed is updated, or the comparison would always find the same
    // window.
    if (action == MouseAction::DoubleClick && hit.hwnd != g_lastPressed) action = MouseAction::Down;
    if (action == MouseAction::Down || action == MouseAction::DoubleClick) g_lastPressed = hit.hwnd;
    const unsigned message = MouseMessage(action, button);
    if (!GetCapture()) {
        if (!hit.hwnd) SetCursor(LoadCursor(IDC_ARROW));
        SendMessage(hit.hwnd, WM_SETCURSOR, hit.hwnd.value, MAKELONG(hit.code, message));
    }
    if (hit.code == HTCLIENT) {
        PostMessage(hit.hwnd, message, MouseFlags(), PackPoint(ScreenToClient(hit.hwnd, onScreen)));
    } else if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        PostMessage(hit.hwnd, WM_NCLBUTTONDOWN, hit.code, PackPoint(onScreen));
    }
}

/// Goes where the pointer is, whoever holds the mouse.
void TurnWheel(POINT onScreen, int notches, Modifiers modifiers) {
    HoldModifiers(modifiers);
    SetCursorPos(onScreen);
    const HWND under = WindowUnder(Desktop().handle, onScreen).value_or(Hit{}).hwnd;
    // Very many notches stop at the 16-bit limit instead of wrapping round and turning the wheel
    // the other way.
    const auto turn = static_cast<WPARAM>(Saturate<int16_t>(notches * kWheelDelta));
    if (under) PostMessage(under, WM_MOUSEWHEEL, turn, PackPoint(onScreen));
}
