#pragma once

#include <string_view>
#include <vector>

// A list's Contents property is all its items as one text.

constexpr std::string_view kItemEnd = "\r\n";

/// An item ends at a CR, and one LF after that is skipped. An LF alone is an ordinary character.
std::vector<std::string_view> ItemsOfContents(std::string_view contents);
