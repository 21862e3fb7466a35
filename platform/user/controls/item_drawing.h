#pragma once

#include <string_view>

#include "platform/user/controls/list_box.h"

/// How the system draws an item that no owner draws, onto a background and with a text colour already chosen.
void DrawPlainItem(const DRAWITEMSTRUCT& item, std::string_view text);
