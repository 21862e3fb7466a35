#pragma once

#include <vector>

#include "platform/kernel/types.h"

/// A small sound file of each kind: a bitmap, an icon and a metafile.
std::vector<Bytes> PictureFiles();
