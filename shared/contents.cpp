/*
 * Cuts a list's text into items that are views into it, so the text has to outlive them.
 */
#include "shared/contents.h"

std::vector<std::string_view> ItemsOfContents(std::string_view contents) {
    std::vector<std::string_view> items;
    // An end mark after the last item adds no empty one: "a\r\nb\r\n" gives just a and b.
    while (!contents.empty()) {
        items.push_back(contents.substr(0, contents.find('\r')));
        contents.remove_prefix(items.back().size());
        if (!contents.empty()) contents.remove_prefix(contents.starts_with(kItemEnd) ? kItemEnd.size() : 1);
    }
    return items;
}
