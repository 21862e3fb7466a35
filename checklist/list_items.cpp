/*
 * Splits item texts at their first ";", builds the items from Contents, and turns an older stored
 * block into such Contents. The views that value and caption return point into the item's own
 * text, and do not outlast a change to it.
 */
#include "checklist/list_items.h"

#include "platform/kernel/ansi.h"
#include "platform/kernel/crt.h"
#include "shared/contents.h"

std::string_view CMXListItem::value() const {
    return std::string_view{text}.substr(0, hasValue() ? text.find(';') : 0);
}

std::string_view CMXListItem::caption() const {
    return std::string_view{text}.substr(hasValue() ? text.find(';') + 1 : 0);
}

void CMXListItem::SetText(std::string_view newValue, std::string_view newCaption) {
    text = std::string{newValue}.append(1, ';').append(newCaption);
}

int32_t CMXListItem::Bits(int index) const {
    if (hasValue()) return crt::atol(value());
    // Index 3 gives 8. From index 32 on the shift would be undefined, so those items add nothing.
    return index < std::numeric_limits<uint32_t>::digits ? static_cast<int32_t>(1U << index) : 0;
}

ListItems ParseContents(std::string_view contents) {
    ListItems items;
    for (const std::string_view line : ItemsOfContents(contents)) {
        if (items.size() < kMostItems) items.push_back({.text = std::string{line}});
    }
    return items;
}

std::string ContentsOfOlderBlock(ByteView block) {
    // The block's size, a 16-bit count, then the strings, each after its 16-bit length.
    constexpr size_t kCountOffset = sizeof(uint32_t);
    std::string contents;
    ByteView rest = Slice(block, kCountOffset + sizeof(uint16_t));
    for (int left = ReadAt<uint16_t>(block, kCountOffset).value_or(0); left > 0; --left) {
        const std::optional<uint16_t> length = ReadAt<uint16_t>(rest, 0);
        rest = Slice(rest, sizeof(uint16_t));
        if (!length || *length > rest.size()) break;
        contents.append(UpToNul(AsText(rest.first(*length)))).append(kItemEnd);
        // Steps over the full stored length, even where the text ended earlier at a NUL.
        rest = rest.subspan(*length);
    }
    return contents;
}
