#pragma once

#include "platform/kernel/profile.h"

/// One of WIN.INI's international settings.
inline std::string UsersSetting(std::string_view key, std::string_view usual) {
    constexpr size_t kBufferSize = 32;
    return GetProfileString("intl", key, usual, kBufferSize);
}
