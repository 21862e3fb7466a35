#pragma once

#include "platform/user/messages.h"

// When a tooltip is due. Just after one of the library's tips has closed, the next comes sooner, so that a person
// can browse from control to control.

constexpr uint16_t kHoverTimer = 1;

enum class TipState { Idle, Waiting, Shown };

/// Captures the mouse, so that the window sees it leave, and starts the window's hover timer.
void StartHover(HWND hwnd);
/// Undoes that.
void StopHover(HWND hwnd);

void RecordTipClosed();
