#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "vlist/row.h"

/// The texts of the rows that were added last: first in, first out. A row that is added again takes a second place,
/// and lookups find the newer one.
class CMXRowCache {
public:
    static constexpr int32_t kUnlimited = -1;

    /// Any other limit below 1 keeps nothing.
    void SetMaxCount(int32_t limit);

    /// Null when the row is not there. Good until the cache is changed.
    const std::string* Lookup(Row row) const;
    void Add(Row row, std::string text);
    void RemoveAll();

private:
    struct Entry {
        Row row;
        std::string text;
    };

    void DropOldestBeyondLimit();

    /// Oldest first. Adding and dropping at the ends leaves the others where they are.
    std::deque<Entry> m_entries;
    std::unordered_map<Row, const Entry*> m_newest;
    int32_t m_lMaxCount = 500;
};
