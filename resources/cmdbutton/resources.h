#pragma once

#include "platform/framework/module.h"
#include "shared/about_box.h"

constexpr int IDB_MXCMD = 1;

std::span<const BitmapResource> ButtonBitmaps();

extern const AboutInfo kButtonAbout;

/// Without its class, which the module adds.
TypeLibrary ButtonTypeLibrary(const GUID& libid);
