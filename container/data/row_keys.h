#pragma once

#include <optional>

#include "container/data/sqlite.h"

/// Stands for one row for as long as it exists, wherever it comes to lie.
using RowId = int64_t;

/// The rows of a table in a cursor's order, each by its key alone: a rowid of 8 bytes, or in a table without
/// rowids the values of the primary key.
class RowKeys {
public:
    /// Both take a statement that selects every key.
    void LoadRowids(Statement& keys);
    void LoadPrimaryKeys(Statement& keys);

    size_t size() const { return m_ids.size(); }
    RowId id(size_t index) const { return m_ids.at(index); }
    SqlRow key(size_t index) const;
    /// Where the row is now. That takes no search while it is still at `lastSeen`.
    std::optional<size_t> Find(RowId id, size_t lastSeen) const;

    void Append(SqlRow key);
    void Replace(size_t index, SqlRow key);
    void Erase(size_t index);

private:
    std::vector<RowId> m_ids;
    bool m_byRowid = true;
    /// The keys of the ids from `m_firstId` on. Ids are not used again, so that an old one finds no wrong row.
    std::vector<SqlRow> m_primaryKeys;
    RowId m_firstId = 0;
};
