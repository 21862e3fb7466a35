#pragma once

#include "platform/gdi/image.h"
#include "platform/gdi/region.h"
#include "platform/user/messages.h"

// There is one caret. Calls from a window that does not own it do nothing. It is laid over the framebuffer when the
// screen is looked at, so drawing never has to take it out of the way.

/// Takes the caret over, hidden.
void CreateCaret(HWND hwnd, SIZE size);
void DestroyCaret(HWND hwnd);
void ShowCaret(HWND hwnd);
void SetCaretPos(HWND hwnd, POINT position);

/// The screen pixels that the caret inverts at this moment of its blinking.
Region CaretPixels();

/// The screen as a person sees it.
Image ScreenWithCaret();
