#pragma once

#include "platform/kernel/byte_stream.h"

// Contents is the whole list as one text.

constexpr std::string_view kItemEnd = "\r\n";

/// An item ends at a CR, and one LF after that is skipped. An LF alone is an ordinary character.
std::vector<std::string_view> ItemsOfContents(std::string_view contents);

/// The stored form: a 32-bit length that counts the NUL, the text, and the NUL.
Bytes ContentsToBlock(std::string_view contents);
/// Goes by the NUL or the block's end, never by the length.
std::string ContentsFromBlock(ByteView block);
