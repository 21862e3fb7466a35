#pragma once

#include <cstdint>

/// Version words: the major number in the low byte, the minor number in the high byte.
constexpr uint16_t kWindows310 = 0x0A03;
constexpr uint16_t kWindows395 = 0x5F03;

uint16_t GetVersion();
void SetVersion(uint16_t version);

/// Whether the system is 3.95 or later, which has the newer look.
bool HasNewLook();
