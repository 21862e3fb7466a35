/*
 * Turns the Contents text into its stored block and back: "abc" becomes the length 4, three
 * characters and a NUL.
 */
#include "combo/contents.h"

#include "platform/kernel/ansi.h"

Bytes ContentsToBlock(std::string_view contents) {
    Bytes block;
    Append<uint32_t>(block, contents.size() + 1);
    AppendBytes(block, AsBytes(contents));
    block.push_back(0);
    return block;
}

std::string ContentsFromBlock(ByteView block) {
    return std::string{UpToNul(AsText(Slice(block, sizeof(uint32_t))))};
}
