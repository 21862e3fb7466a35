#pragma once

#include <functional>
#include <map>
#include <span>

#include "container/data/column.h"
#include "container/data/row_keys.h"

/// New values, by the number of their column.
using RowChanges = std::map<size_t, SqlValue>;
/// Is shown what the database has made of the changes, in the order of their columns, before they are committed; it
/// throws to undo them.
using KeptCheck = std::function<void(std::span<const SqlValue> kept)>;

/// A table's columns and its rows as of the last Reload, in the order of their keys, with added rows at the end.
/// Values are read from the database each time. A call that throws has changed nothing.
class Table {
public:
    /// The name is UTF-8.
    Table(std::shared_ptr<Database> database, std::string name);

    void Reload();
    /// Whether Reload would find other columns.
    bool ColumnsHaveChanged() const { return ReadLayout().columns != m_layout.columns; }

    const std::vector<Column>& columns() const { return m_layout.columns; }
    const RowKeys& rows() const { return m_rows; }

    /// See Database::WaitForLocks.
    void WaitForLocks() { m_database->WaitForLocks(); }

    /// Nothing when somebody else has deleted the row. While another client locks the database, the row that was
    /// read last reads as it was, which is what the controls show of it.
    std::optional<SqlRow> Find(size_t row);
    /// The same, but that throws.
    SqlRow Read(size_t row);
    /// A value of the column from the first rows that is neither null nor 0; null if there is none.
    SqlValue Sample(size_t column);

    /// Refused when the row no longer holds `asRead`: somebody else has changed it since.
    void Update(size_t row, const RowChanges& changes, const KeptCheck& check = {},
                const std::optional<SqlRow>& asRead = std::nullopt);
    void Insert(const RowChanges& values, const KeptCheck& check = {});
    void Delete(size_t row);
    /// Takes a row that somebody else has deleted out of the rows.
    void Forget(size_t row) { m_rows.Erase(row); }

private:
    struct Layout {
        std::vector<Column> columns;
        bool hasRowid = true;
        /// The names of the key's columns.
        std::vector<std::string> key;
    };

    Layout ReadLayout() const;
    /// The names, separated by commas. A name without its table would pass for a text once its column has gone.
    std::string Qualify(std::span<const std::string> names) const;
    /// The same, for what a change hands back.
    std::string Returning(std::span<const std::string> names) const;
    std::string WhereKey(const Layout& layout) const;
    std::vector<std::string> NamesOf(const RowChanges& changes) const;
    /// Runs a statement that must change one row, and answers with that row's key.
    SqlRow ChangeRow(const std::string& sql, const SqlRow& parameters, const RowChanges& changes = {},
                     const KeptCheck& check = {}, const std::function<void()>& before = {});

    std::shared_ptr<Database> m_database;
    std::string m_name;
    Layout m_layout;
    RowKeys m_rows;
    Statement m_readRow;
    /// The key and the values of the row that was read last.
    std::optional<std::pair<SqlRow, std::optional<SqlRow>>> m_lastRead;
};
