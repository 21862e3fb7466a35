#pragma once

#include "platform/kernel/byte_stream.h"

/// The stored form of Contents: a 32-bit length that counts the NUL, the text, and the NUL.
Bytes ContentsToBlock(std::string_view contents);
/// Goes by the NUL or the block's end, never by the length.
std::string ContentsFromBlock(ByteView block);
