/*
 * Keeps the state of the one caret in g_caret and works out from the clock, when asked, whether it
 * is lit. No timer runs here. CreateCaret leaves the caret hidden until ShowCaret, and
 * ScreenWithCaret inverts the pixels that CaretPixels names.
 */
#include "platform/user/caret.h"

#include "platform/gdi/device_context.h"
#include "platform/kernel/clock.h"
#include "platform/user/internal.h"

namespace {

constexpr int kBlinkMilliseconds = 530;

struct Caret {
    HWND owner;
    RECT rect;
    bool shown = false;
    int64_t litSince = 0;
};

Caret g_caret;

}  // namespace

void CreateCaret(HWND hwnd, SIZE size) {
    // A window that already owns the caret keeps its position; a new owner starts at the origin.
    if (IsWindow(hwnd)) g_caret = {hwnd, RECT::At(g_caret.owner == hwnd ? g_caret.rect.origin() : POINT{}, size)};
}

void DestroyCaret(HWND hwnd) {
    if (g_caret.owner == hwnd) g_caret = {};
}

void ShowCaret(HWND hwnd) {
    if (g_caret.owner != hwnd) return;
    g_caret.shown = true;
    g_caret.litSince = GetTickCount();
}

void SetCaretPos(HWND hwnd, POINT position) {
    if (g_caret.owner != hwnd) return;
    g_caret.rect = RECT::At(position, g_caret.rect.size());
    // Restarting the blink keeps the caret lit while it moves.
    g_caret.litSince = GetTickCount();
}

Region CaretPixels() {
    const WindowObject* owner = FindWindow(g_caret.owner);
    // Lit from 0 to 529 ms after litSince, dark from 530 to 1059, and so on.
    const bool lit = (GetTickCount() - g_caret.litSince) / kBlinkMilliseconds % 2 == 0;
    if (!owner || !g_caret.shown || !lit) return {};
    return VisiblePart(*owner,
                       g_caret.rect.moved(owner->ClientOnScreen().origin()).intersection(owner->ClientOnScreen()));
}

Image ScreenWithCaret() {
    Image screen = Framebuffer();
    const Region caret = CaretPixels();
    for (const RECT& rect : caret.rects()) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) screen.at({x, y}) ^= kWhite;
        }
    }
    return screen;
}
