/*
 * Finds and writes named values through one linear search that ignores case.
 */
#include "platform/ole/storage.h"

#include "platform/kernel/ansi.h"

namespace {

auto FindEntry(auto& entries, std::string_view name) {
    return std::ranges::find_if(
        entries, [&](const PropertySet::Entry& entry) { return EqualsIgnoreCase(entry.name, name); });
}

}  // namespace

const Variant* PropertySet::Find(std::string_view name) const {
    const auto entry = FindEntry(entries, name);
    return entry == entries.end() ? nullptr : &entry->value;
}

void PropertySet::Set(std::string_view name, Variant value) {
    if (const auto entry = FindEntry(entries, name); entry != entries.end()) {
        // The entry keeps its place and its first spelling: writing "caption" over "Caption"
        // changes the value only.
        entry->value = std::move(value);
    } else {
        entries.push_back({std::string{name}, std::move(value)});
    }
}
