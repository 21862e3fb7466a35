#pragma once

#include <string_view>

#include "platform/kernel/ansi.h"

/// The character after the first single "&"; 0 when there is none.
inline char MarkedCharacterOf(std::string_view label) {
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] == '&' && label[++i] != '&') return label[i];
    }
    return 0;
}

/// The same in upper case.
inline char MnemonicOf(std::string_view label) {
    return AnsiUpper(MarkedCharacterOf(label));
}
