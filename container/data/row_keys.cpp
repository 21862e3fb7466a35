/*
 * Keeps the order of a cursor's rows as a list of ids: the rowid itself, or for a table without
 * rowids a running number that leads to the stored primary key.
 */
#include "container/data/row_keys.h"

#include <numeric>
#include <utility>

void RowKeys::LoadRowids(Statement& keys) {
    m_ids = keys.ReadIntegers();
    m_byRowid = true;
}

// Ids go on from where the last load and its appended rows stopped: 3 keys take 0 to 2, and the
// next load starts at 3.
void RowKeys::LoadPrimaryKeys(Statement& keys) {
    m_firstId += std::ssize(std::exchange(m_primaryKeys, keys.Run()));
    m_ids.resize(m_primaryKeys.size());
    std::iota(m_ids.begin(), m_ids.end(), m_firstId);
    m_byRowid = false;
}

SqlRow RowKeys::key(size_t index) const {
    return m_byRowid ? SqlRow{id(index)} : m_primaryKeys.at(id(index) - m_firstId);
}

std::optional<size_t> RowKeys::Find(RowId id, size_t lastSeen) const {
    if (lastSeen < size() && m_ids[lastSeen] == id) return lastSeen;
    const auto found = std::ranges::find(m_ids, id);
    return found == m_ids.end() ? std::nullopt : std::optional<size_t>{found - m_ids.begin()};
}

void RowKeys::Append(SqlRow key) {
    if (m_byRowid) return m_ids.push_back(std::get<int64_t>(key.front()));
    m_ids.push_back(m_firstId + std::ssize(m_primaryKeys));
    m_primaryKeys.push_back(std::move(key));
}

void RowKeys::Replace(size_t index, SqlRow key) {
    if (m_byRowid) {
        m_ids.at(index) = std::get<int64_t>(key.front());
    } else {
        m_primaryKeys.at(id(index) - m_firstId) = std::move(key);
    }
}

void RowKeys::Erase(size_t index) {
    // The key's slot stays in m_primaryKeys, since later ids find theirs by their distance from
    // m_firstId.
    m_ids.erase(m_ids.begin() + static_cast<ptrdiff_t>(index));
}
