#pragma once

#include <span>
#include <string_view>

#include "platform/user/messages.h"

/// One without a text is a separator.
struct MenuItem {
    uint16_t command = 0;
    std::string_view text;
};

/// Shows a menu until an item is chosen or it is dismissed. The choice is posted to the owner as WM_COMMAND.
void TrackPopupMenu(std::span<const MenuItem> items, POINT onScreen, HWND owner);
