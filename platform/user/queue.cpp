/*
 * Delivers one message at a time from three sources: the posted queue, windows that need painting,
 * and timers. Each source is asked only when those before it have nothing, and both loops share
 * that single step. Paint and timer messages are never stored; they are made when their turn
 * comes.
 */
#include "platform/user/queue.h"

#include <deque>

#include "platform/kernel/clock.h"
#include "platform/user/host.h"
#include "platform/user/internal.h"

namespace {

struct Timer {
    HWND hwnd;
    uint16_t id;
    int period;
    int64_t due;
};

std::deque<MSG> g_posted;
std::vector<Timer> g_timers;

// Timers of destroyed windows are dropped here. The pointer holds only until the list changes.
Timer* EarliestTimer() {
    std::erase_if(g_timers, [](const Timer& timer) { return !IsWindow(timer.hwnd); });
    return g_timers.empty() ? nullptr : &*std::ranges::min_element(g_timers, {}, &Timer::due);
}

void DeliverPosted(const MessageFilter& filter) {
    const MSG msg = g_posted.front();
    // Removed before delivery, so a handler that runs a loop of its own does not meet the message
    // again.
    g_posted.pop_front();
    if (!IsWindow(msg.hwnd) || (filter && filter(msg))) return;
    TranslateMessage(msg);
    SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

/// Only a timer that was due at `now` fires, so that a fast one cannot keep input waiting.
bool DeliverNext(const MessageFilter& filter, int64_t now) {
    if (!g_posted.empty()) {
        DeliverPosted(filter);
    } else if (const HWND invalid = NextWindowToPaint()) {
        SendPaint(invalid);
    } else if (Timer* timer = EarliestTimer(); timer && timer->due <= now) {
        // Set before sending, as the handler may change the list. A timer of 100 that was due at
        // 1000 but fires at 1350 is next due at 1450.
        timer->due = GetTickCount() + timer->period;
        SendMessage(timer->hwnd, WM_TIMER, timer->id);
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool PostMessage(HWND hwnd, unsigned message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(hwnd)) return false;
    g_posted.push_back({hwnd, message, wParam, lParam});
    return true;
}

void TranslateMessage(const MSG& msg) {
    if ((msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) || TypedCharacter() == 0) return;
    // Without the cast to unsigned, a character above 127 would be sign-extended where char is
    // signed: 0xE9 would arrive as 0xFFE9.
    g_posted.push_front({msg.hwnd, msg.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR,
                         static_cast<uint8_t>(TypedCharacter()), msg.lParam});
}

void RunUntilIdle(const MessageFilter& filter) {
    const int64_t now = GetTickCount();
    while (DeliverNext(filter, now)) {
    }
}

void RunMessageLoop(const std::function<bool()>& done, const MessageFilter& filter) {
    for (int64_t now = GetTickCount(); !done();) {
        if (DeliverNext(filter, now)) continue;
        if (!Host::Current() || !Host::Current()->ProvideInput()) return;
        now = GetTickCount();
    }
}

void SetTimer(HWND hwnd, uint16_t id, int milliseconds) {
    KillTimer(hwnd, id);
    // A period of 0 could be due again at once and keep the loops from ever going idle.
    const int period = std::max(1, milliseconds);
    g_timers.push_back({hwnd, id, period, GetTickCount() + period});
}

void KillTimer(HWND hwnd, uint16_t id) {
    std::erase_if(g_timers, [&](const Timer& timer) { return timer.hwnd == hwnd && timer.id == id; });
}

std::optional<int64_t> NextTimerDue() {
    const Timer* timer = EarliestTimer();
    return timer ? std::optional{timer->due} : std::nullopt;
}
