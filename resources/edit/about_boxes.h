#pragma once

#include "shared/about_box.h"

/// The edits come first, in the order of their engine types.
constexpr size_t kLabelSection = 6;

/// Of the control whose settings section has this index.
AboutInfo EditAboutBox(size_t section);
