#pragma once

#include "platform/user/messages.h"

// The keyboard and the mouse, as the host works them. An event is routed as it is made, so the host makes the next
// one only when the message queue has run dry.

/// Keys that are held without a message of their own.
struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

struct Keystroke {
    int virtualKey = 0;
    Modifiers modifiers;
    /// What the key types; 0 for what it types on an American keyboard, if anything.
    char character = 0;
};

/// The keystroke that types a character.
Keystroke KeystrokeFor(char character);

void PressKey(const Keystroke& key);
void ReleaseKey(const Keystroke& key);

enum class MouseButton { Left, Right, Middle };
enum class MouseAction { Move, Down, Up, DoubleClick };

void WorkMouse(MouseAction action, POINT onScreen, MouseButton button = MouseButton::Left,
               Modifiers modifiers = {});
/// Positive notches turn the wheel away from the person, which scrolls up.
void TurnWheel(POINT onScreen, int notches, Modifiers modifiers = {});
