#pragma once

#include "platform/framework/module.h"

/// The controls' pictures for a designer's toolbox.
enum EditBitmap { IDB_TEXT = 1 };

std::span<const BitmapResource> EditBitmaps();
