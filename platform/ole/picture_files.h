#pragma once

#include <optional>

#include "platform/gdi/objects.h"
#include "platform/kernel/byte_stream.h"

Bytes WriteBitmapFile(HBITMAP bitmap, SIZE size);

// Each of these gives nothing for a file of another kind, or one that is damaged or too large.

std::optional<Image> ReadBitmapFile(ByteView file);

/// The file's image of 32 pixels, or else its first; transparent where its mask is set.
std::optional<Image> ReadIconFile(ByteView file);
