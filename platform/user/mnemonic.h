#pragma once

#include <string_view>

#include "platform/kernel/ansi.h"

/// The character after the first single "&", in upper case; 0 when there is none.
inline char MnemonicOf(std::string_view label) {
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] == '&' && label[++i] != '&') return AnsiUpper(label[i]);
    }
    return 0;
}
