#pragma once

#include "platform/framework/module.h"

/// The controls' pictures for a designer's toolbox.
enum EditBitmap {
    IDB_TEXT = 1,
    IDB_DATE = 2,
    IDB_TIME = 3,
    IDB_LONG = 4,
    IDB_DOUBLE = 5,
    IDB_CURRENCY = 6,
    IDB_LABEL = 7
};

std::span<const BitmapResource> EditBitmaps();
