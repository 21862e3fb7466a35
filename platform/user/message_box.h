#pragma once

#include <string_view>

/// Shows a warning with an OK button over the active window, until it is dismissed.
void MessageBox(std::string_view text, std::string_view caption);
