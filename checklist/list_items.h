#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/byte_stream.h"

/// An item's text is "value;caption". Without a ";" it is all caption.
struct CMXListItem {
    std::string text;
    bool enabled = true;
    /// In a check list only: an option list has its one selection instead.
    bool checked = false;

    bool hasValue() const { return text.find(';') != std::string::npos; }
    /// Empty when the text has no value.
    std::string_view value() const;
    std::string_view caption() const;

    void SetText(std::string_view newValue, std::string_view newCaption);

    /// What the item adds to a check list's Value: its value as a number, or without one the bit of its index.
    int32_t Bits(int index) const;
};

using ListItems = std::vector<CMXListItem>;

/// Counts and indexes are 16 bits wide.
constexpr size_t kMostItems = INT16_MAX;

/// As many as a list can hold.
ListItems ParseContents(std::string_view contents);

/// The Contents for the list in an older block, from as many of its strings as lie wholly inside it.
std::string ContentsOfOlderBlock(ByteView block);
