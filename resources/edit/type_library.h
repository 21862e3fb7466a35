#pragma once

#include "platform/ole/type_info.h"

/// Without its classes, which describe themselves.
TypeLibrary EditTypeLibrary();
