#pragma once

#include "platform/kernel/byte_stream.h"

/// A property as the older generation stored it: four bytes of header, then the words, then the text.
inline Bytes OlderBlock(std::initializer_list<uint16_t> words, std::string_view text = {}) {
    Bytes block(4);
    for (const uint16_t word : words) Append<uint16_t>(block, word);
    AppendBytes(block, AsBytes(text));
    return block;
}
