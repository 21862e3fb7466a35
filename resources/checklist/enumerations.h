#pragma once

#include "platform/ole/type_info.h"

/// The MousePointer that shows MouseIcon, and the last one.
constexpr int16_t kCustomPointer = 13;

/// Those of both type libraries. The hidden ones type the properties; the others are for programs to use.
std::vector<EnumInfo> ListEnumerations();
