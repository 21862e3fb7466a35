#pragma once

#include "platform/user/windows.h"

/// For PreTranslateMessage: sends the paging and arrow keys, Home, End, Insert and Delete straight to the window,
/// so that the container cannot use them to move about the form. Answers whether the message was one of those.
inline bool ClaimNavigationKey(HWND hwnd, const MSG& msg) {
    const bool wanted =
        (msg.wParam >= VK_PRIOR && msg.wParam <= VK_DOWN) || msg.wParam == VK_INSERT || msg.wParam == VK_DELETE;
    if (!wanted || (msg.message != WM_KEYDOWN && msg.message != WM_KEYUP)) return false;
    SendMessage(hwnd, msg.message, msg.wParam, msg.lParam);
    return true;
}
