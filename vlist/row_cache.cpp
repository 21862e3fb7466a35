/*
 * Keeps texts in a queue by age, with a map from each row to its newest entry in that queue, so
 * both must change together.
 */
#include "vlist/row_cache.h"

void CMXRowCache::SetMaxCount(int32_t limit) {
    m_lMaxCount = limit;
    DropOldestBeyondLimit();
}

const std::string* CMXRowCache::Lookup(Row row) const {
    const auto found = m_newest.find(row);
    return found == m_newest.end() ? nullptr : &found->second->text;
}

void CMXRowCache::Add(Row row, std::string text) {
    m_entries.push_back({row, std::move(text)});
    m_newest[row] = &m_entries.back();
    DropOldestBeyondLimit();
}

void CMXRowCache::RemoveAll() {
    m_newest.clear();
    m_entries.clear();
}

void CMXRowCache::DropOldestBeyondLimit() {
    if (m_lMaxCount == kUnlimited) return;
    for (; std::ssize(m_entries) > std::max(m_lMaxCount, 0); m_entries.pop_front()) {
        const auto newest = m_newest.find(m_entries.front().row);
        // When a row was added twice, its older entry goes without touching the map, which points
        // to the newer.
        if (newest->second == &m_entries.front()) m_newest.erase(newest);
    }
}
