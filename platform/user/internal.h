#pragma once

// What the sources of this folder share. Nothing outside it includes this file.

#include <optional>

#include "platform/gdi/region.h"
#include "platform/user/windows.h"

struct WindowObject {
    HWND handle;
    std::string_view className;
    /// Null for a plain window. Shared, so that it outlives a message during which the window is destroyed.
    std::shared_ptr<WindowProcedure> classProcedure;
    WindowProcedure* subclass = nullptr;

    /// The desktop for a top-level window; null for the desktop.
    WindowObject* parent = nullptr;
    HWND owner;
    /// From the bottom up.
    std::vector<WindowObject*> children;

    uint32_t style = 0;
    uint32_t exStyle = 0;
    int id = 0;
    std::string text;
    bool dying = false;

    /// In the parent's client coordinates.
    RECT rect;
    /// Relative to the window's outer corner.
    RECT client;

    /// In client coordinates.
    Region update;
    bool mustErase = false;
    bool mustPaintFrame = false;

    bool shown() const { return (style & WS_VISIBLE) != 0; }
    bool transparent() const { return (exStyle & WS_EX_TRANSPARENT) != 0; }
    bool visible() const { return shown() && (!parent || parent->visible()); }
    RECT OnScreen() const { return parent ? rect.moved(parent->ClientOnScreen().origin()) : rect; }
    RECT ClientOnScreen() const { return client.moved(OnScreen().origin()); }
};

/// Null when there is no such window. The pointer is good until the next message is sent.
WindowObject* FindWindow(HWND hwnd);
WindowObject& Desktop();

struct SystemClass {
    std::string_view name;
    std::shared_ptr<WindowProcedure> (*makeProcedure)();
};

/// Null when the system has no class of that name.
const SystemClass* FindSystemClass(std::string_view name);

/// The part of a screen rectangle in which the window or one of its children can be seen.
Region UncoveredPart(const WindowObject& window, const RECT& area);
/// The same without the children.
Region VisiblePart(const WindowObject& window, const RECT& area);

/// Invalidates, with frames and backgrounds, whatever can be seen of the window and its children in a screen
/// region.
void Expose(WindowObject& window, const Region& area);
/// The first window that has something to repaint; parents and lower windows come first.
HWND NextWindowToPaint();
void SendPaint(HWND hwnd);

void UpdateClientRect(HWND hwnd);

/// Takes focus, capture and activation away from a window, and those inside it, that can no longer have them.
void WithdrawInput(HWND hwnd);
void SetKeyState(int virtualKey, bool down);
void SetCursorPos(POINT onScreen);

/// What the key that went down last types; 0 for nothing.
char TypedCharacter();
