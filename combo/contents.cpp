#include "combo/contents.h"

#include "platform/kernel/ansi.h"

std::vector<std::string_view> ItemsOfContents(std::string_view contents) {
    std::vector<std::string_view> items;
    while (!contents.empty()) {
        items.push_back(contents.substr(0, contents.find('\r')));
        contents.remove_prefix(items.back().size());
        if (!contents.empty()) contents.remove_prefix(contents.starts_with(kItemEnd) ? kItemEnd.size() : 1);
    }
    return items;
}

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
