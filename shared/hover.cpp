/*
 * Starts and stops the wait for a tooltip, which is shorter when the last tip closed within the
 * same clock second.
 */
#include "shared/hover.h"

#include "platform/kernel/clock.h"
#include "platform/user/input.h"
#include "platform/user/queue.h"

namespace {

constexpr int kUsualDelay = 1000;
constexpr int kBrowsingDelay = 250;

/// In whole seconds.
int64_t g_lastClosed = 0;

}  // namespace

void StartHover(HWND hwnd) {
    SetCapture(hwnd);
    // Whole seconds are compared: after a tip closed at 10.9, a hover at 11.0 already waits the
    // full 1000.
    SetTimer(hwnd, kHoverTimer, CalendarTime() - g_lastClosed < 1 ? kBrowsingDelay : kUsualDelay);
}

void StopHover(HWND hwnd) {
    KillTimer(hwnd, kHoverTimer);
    // Another window may have taken the capture since, and keeps it.
    if (GetCapture() == hwnd) ReleaseCapture();
}

void RecordTipClosed() {
    g_lastClosed = CalendarTime();
}
