#pragma once

#include <functional>
#include <optional>

#include "platform/user/messages.h"

// Posted messages and input come first, in order; then painting; then timers.

/// False when there is no such window.
bool PostMessage(HWND hwnd, unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);

/// Posts the character of a key-down message, ahead of everything else.
void TranslateMessage(const MSG& msg);

/// Sees each message before its window does; answering true takes it.
using MessageFilter = std::function<bool(const MSG&)>;

/// Delivers messages until none is left.
void RunUntilIdle(const MessageFilter& filter = {});

/// Delivers messages, and asks the host for input whenever none is left, until `done` holds or the host has no
/// more.
void RunMessageLoop(const std::function<bool()>& done, const MessageFilter& filter = {});

/// Starts or restarts a repeating timer. Ticks that were missed are merged into one.
void SetTimer(HWND hwnd, uint16_t id, int milliseconds);
void KillTimer(HWND hwnd, uint16_t id);

/// The tick count at which the next timer is due.
std::optional<int64_t> NextTimerDue();
