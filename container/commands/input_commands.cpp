// Commands that do what a person would: keys, the mouse, and waiting.

#include "container/commands/place.h"
#include "platform/kernel/ansi.h"
#include "platform/kernel/clock.h"
#include "platform/user/devices.h"
#include "platform/user/input.h"

namespace {

// Keys that have a name of their own; KeyNamed takes single letters and digits without this table.
constexpr std::pair<std::string_view, int> kKeyNames[]{
    {"Enter", VK_RETURN},   {"Tab", VK_TAB},       {"Space", VK_SPACE},   {"Escape", VK_ESCAPE},
    {"Backspace", VK_BACK}, {"Delete", VK_DELETE}, {"Insert", VK_INSERT}, {"Home", VK_HOME},
    {"End", VK_END},        {"PageUp", VK_PRIOR},  {"PageDown", VK_NEXT}, {"Left", VK_LEFT},
    {"Right", VK_RIGHT},    {"Up", VK_UP},         {"Down", VK_DOWN},     {"F4", VK_F4},
    {"Shift", VK_SHIFT},    {"Ctrl", VK_CONTROL},  {"Alt", VK_MENU},
};

int KeyNamed(std::string_view name) {
    // The virtual key of a letter or digit is its uppercase character code, so "a" gives 65. The
    // underscore has no such key and is refused.
    if (name.size() == 1 && name != "_" && (IsDigit(name.front()) || IsName(name))) return AnsiUpper(name.front());
    for (const auto& [known, key] : kKeyNames) {
        if (EqualsIgnoreCase(known, name)) return key;
    }
    throw SyntaxError{"unknown key " + std::string{name}};
}

Keystroke ParseKeystroke(Arguments& arguments) {
    const std::string word = arguments.Word("a key");
    std::string_view rest = word;
    Modifiers held;
    // Each pass takes the name before the next plus sign and cuts it off: "Ctrl+Shift+A" sets two
    // modifiers and leaves "A". After "Ctrl+" nothing is left, which is reported as an unknown
    // key.
    for (size_t plus = 0; (plus = rest.find('+')) != std::string_view::npos; rest.remove_prefix(plus + 1)) {
        switch (KeyNamed(rest.substr(0, plus))) {
            case VK_SHIFT: held.shift = true; break;
            case VK_CONTROL: held.control = true; break;
            case VK_MENU: held.alt = true; break;
            default: throw SyntaxError{"expected Shift, Ctrl or Alt before +"};
        }
    }
    return {KeyNamed(rest), held};
}

// Queues the press and the release as two steps instead of doing both at once, so the press can be
// dealt with before the release.
void Strike(Container& container, const Keystroke& key) {
    container.Then([key](Container&) { PressKey(key); });
    container.Then([key](Container&) { ReleaseKey(key); });
}

Action Focus(Arguments& arguments) {
    if (arguments.empty()) return [](Container& container) { container.Print(container.Format(GetFocus())); };
    return [name = arguments.Name("a name")](Container& container) {
        const HWND hwnd =
            name == Form::kName ? container.form().GetHwnd() : container.form().GetSite(name)->window();
        // Focus that is already inside the control, such as in a combo's edit field, stays there.
        // The form is exempt from this test because its controls are its children, and it could
        // otherwise not take the focus from them.
        if (name == Form::kName || !IsSelfOrChild(hwnd, GetFocus())) SetFocus(hwnd);
    };
}

Action Type(Arguments& arguments) {
    return [text = arguments.Text("a text")](Container& container) {
        for (const char character : text) Strike(container, KeystrokeFor(character));
    };
}

Action Key(Arguments& arguments) {
    return [key = ParseKeystroke(arguments)](Container& container) { Strike(container, key); };
}

// The key stays down until a keyup command, so other commands can run while it is held.
Action KeyDown(Arguments& arguments) {
    return [key = ParseKeystroke(arguments)](Container&) { PressKey(key); };
}

Action KeyUp(Arguments& arguments) {
    return [key = ParseKeystroke(arguments)](Container&) { ReleaseKey(key); };
}

std::vector<MouseAction> ParseGesture(Arguments& arguments) {
    using enum MouseAction;
    // The order matches the words given to Choice. In a double click the second press is a
    // DoubleClick in place of a Down, as Windows reports it.
    const std::vector<MouseAction> gestures[]{{Move}, {Down}, {Up}, {Down, Up}, {Down, Up, DoubleClick, Up}};
    return gestures[arguments.Choice({"move", "down", "up", "click", "double"})];
}

Action Mouse(Arguments& arguments) {
    const std::vector<MouseAction> gesture = ParseGesture(arguments);
    const Place place{arguments};
    MouseButton button = MouseButton::Left;
    Modifiers held;
    while (!arguments.empty()) {
        switch (arguments.Choice({"right", "middle", "shift", "ctrl"})) {
            case 0: button = MouseButton::Right; break;
            case 1: button = MouseButton::Middle; break;
            case 2: held.shift = true; break;
            // Only "ctrl", the fourth word, is left for this case. If both buttons are named, the
            // last one counts; if none is, the left button is used.
            default: held.control = true;
        }
    }
    return [=](Container& container) {
        // Worked out once before the steps are queued, so the whole gesture stays at one point
        // even if the first press moves the control.
        const POINT point = place.OnScreen(container);
        for (const MouseAction action : gesture)
            container.Then([=](Container&) { WorkMouse(action, point, button, held); });
    };
}

/// Stops at each timer on the way, so that its message is delivered at its own time.
void WaitUntil(Container& container, int64_t until) {
    // The target is an absolute time, so a stop does not lengthen the wait. With 1000 ms to wait
    // and a timer due after 300, the first pass ends at 300 and the next has 700 left.
    container.PassTime(until);
    if (GetTickCount() < until) container.Then([until](Container& again) { WaitUntil(again, until); });
}

Action Wait(Arguments& arguments) {
    return [duration = arguments.Integer("milliseconds", 0, INT32_MAX)](Container& container) {
        // The wait counts from the moment the command runs, not from when it was parsed.
        WaitUntil(container, GetTickCount() + duration);
    };
}

constexpr Command kCommands[]{
    {"focus", Focus}, {"type", Type},   {"key", Key},   {"keydown", KeyDown},
    {"keyup", KeyUp}, {"mouse", Mouse}, {"wait", Wait},
};

}  // namespace

std::span<const Command> InputCommands() {
    return kCommands;
}
