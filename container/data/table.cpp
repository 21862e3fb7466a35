/*
 * Reads and changes one table through SQL built from its layout. Reload reads the columns, picks
 * the key (a name of the rowid, or the primary key) and loads the keys of the rows; from then on a
 * row number leads to a key, and the key to the row in the database. Update, Insert and Delete
 * make their change through ChangeRow, which commits before m_rows is touched, so the list of keys
 * keeps step with what was stored.
 */
#include "container/data/table.h"

#include <array>

#include "platform/kernel/ansi.h"
#include "platform/ole/cursor.h"

namespace {

std::string Join(std::span<const std::string> items, auto spell) {
    std::string list;
    for (const std::string& item : items) list += (list.empty() ? "" : ", ") + spell(item);
    return list;
}

std::string Placeholders(std::span<const std::string> names) {
    return Join(names, [](const std::string&) { return std::string{"?"}; });
}

// The map is walked by ascending column number, here as in NamesOf, so the nth value meets the nth
// name or placeholder.
SqlRow ValuesOf(const RowChanges& changes) {
    SqlRow values;
    for (const auto& [column, value] : changes) values.push_back(value);
    return values;
}

/// A column can take any of the rowid's names for itself.
std::string RowidName(std::span<const Column> columns) {
    // SQLite's names ignore case: with a column called RowID the answer is _rowid_.
    for (const char* name : {"rowid", "_rowid_", "oid"}) {
        const auto taken = [&](const Column& column) { return EqualsIgnoreCase(column.name, name); };
        if (std::ranges::none_of(columns, taken)) return name;
    }
    throw OleError{DB_E_NOTSUPPORTED, "The table's columns hide its rowid"};
}

constexpr const char* kChangedSince =
    "The row has been changed by someone else since it was read; saving it again stores these values over that change";

}  // namespace

Table::Table(std::shared_ptr<Database> database, std::string name)
    : m_database(std::move(database)), m_name(std::move(name)) {
    Reload();
}

Table::Layout Table::ReadLayout() const {
    const auto ask = [&](std::string_view sql) { return m_database->Prepare(sql).Run(SqlRow{m_name}); };
    const auto text = [](const SqlValue& value) { return std::get<std::string>(value); };

    Layout layout;
    constexpr int64_t kFirstGenerated = 2;
    for (const SqlRow& column : ask("SELECT name, type, hidden FROM pragma_table_xinfo(?) WHERE hidden <> 1")) {
        layout.columns.push_back(Column::Declared(text(column[0]), text(column[1])));
        layout.columns.back().generated = std::get<int64_t>(column[2]) >= kFirstGenerated;
    }
    // A temporary table hides another of the same name.
    const auto kinds = ask("SELECT type, wr FROM pragma_table_list(?) ORDER BY schema <> 'temp'");
    if (kinds.empty()) throw OleError{E_FAIL, "no such table: " + Utf8ToAnsi(m_name)};
    if (text(kinds[0][0]) == "view")
        throw OleError{DB_E_NOTSUPPORTED, Utf8ToAnsi(m_name) + " is a view; a data source needs a table"};

    layout.hasRowid = std::get<int64_t>(kinds[0][1]) == 0;
    if (layout.hasRowid) {
        layout.key = {RowidName(layout.columns)};
    } else {
        // pk is a column's place in the primary key, counted from 1, and 0 outside it: PRIMARY KEY
        // (b, a) gives b, then a.
        for (const SqlRow& column : ask("SELECT name FROM pragma_table_info(?) WHERE pk ORDER BY pk"))
            layout.key.push_back(text(column[0]));
    }
    return layout;
}

void Table::Reload() {
    // The new layout stays in a local until the keys have been read, so a database error on the
    // way leaves the old layout, keys and statement together. That is why WhereKey takes the
    // layout as an argument.
    Layout layout = ReadLayout();
    std::vector<std::string> names;
    for (const Column& column : layout.columns) names.push_back(column.name);
    const std::string from = " FROM " + QuoteName(m_name);
    const std::string key = Qualify(layout.key);

    Statement readRow = m_database->Prepare("SELECT " + Qualify(names) + from + WhereKey(layout));
    Statement readKeys = m_database->Prepare("SELECT " + key + from + " ORDER BY " + key);
    layout.hasRowid ? m_rows.LoadRowids(readKeys) : m_rows.LoadPrimaryKeys(readKeys);
    m_layout = std::move(layout);
    m_readRow = std::move(readRow);
}

std::string Table::Qualify(std::span<const std::string> names) const {
    return Join(names, [&](const std::string& name) { return QuoteName(m_name) + '.' + QuoteName(name); });
}

std::string Table::Returning(std::span<const std::string> names) const {
    // SQLite may hand a bare column back in the affinity of another, a whole key as a real where the table's first
    // column is REAL. An expression comes back as it is stored.
    return Join(names, [&](const std::string& name) { return '+' + QuoteName(m_name) + '.' + QuoteName(name); });
}

std::string Table::WhereKey(const Layout& layout) const {
    return " WHERE (" + Qualify(layout.key) + ") = (" + Placeholders(layout.key) + ")";
}

std::vector<std::string> Table::NamesOf(const RowChanges& changes) const {
    std::vector<std::string> names;
    for (const auto& [column, value] : changes) names.push_back(columns().at(column).name);
    return names;
}

std::optional<SqlRow> Table::Find(size_t row) {
    const SqlRow& key = m_rows.key(row);
    std::optional<SqlRow> found;
    try {
        m_readRow.ForEachRow(key, [&](SqlRow values) { found = std::move(values); });
    } catch (const OleError& error) {
        // Only a lock is bridged, and only for the key that was read last; another error or
        // another row goes on to the caller. What is remembered may also be that the row was gone.
        if (error.code() != DB_E_CANTLOCK || !m_lastRead || m_lastRead->first != key) throw;
        return m_lastRead->second;
    }
    m_lastRead = {key, found};
    return found;
}

SqlRow Table::Read(size_t row) {
    if (auto found = Find(row)) return std::move(*found);
    throw OleError{DB_E_ROWDELETED, "The row has been deleted"};
}

SqlValue Table::Sample(size_t column) {
    // The inner LIMIT bounds the search to 1000 rows even if none qualifies. A null drops out by
    // itself, as NULL <> 0 is not true.
    const std::string firstRows = "SELECT " + Qualify({&columns().at(column).name, 1}) + " AS value FROM " +
                                  QuoteName(m_name) + " LIMIT 1000";
    const auto found = m_database->Prepare("SELECT value FROM (" + firstRows + ") WHERE value <> 0 LIMIT 1").Run();
    return found.empty() ? SqlValue{} : found[0][0];
}

SqlRow Table::ChangeRow(const std::string& sql, const SqlRow& parameters, const RowChanges& changes,
                        const KeptCheck& check, const std::function<void()>& before) {
    std::vector<std::string> returned = m_layout.key;
    std::ranges::copy(NamesOf(changes), std::back_inserter(returned));
    SqlRow key;
    // Both `before` and `check` run inside the transaction, so a throw from either undoes the
    // change.
    m_database->Atomically([&] {
        if (before) before();
        const auto rows = m_database->Prepare(sql + " RETURNING " + Returning(returned)).Run(parameters);
        if (rows.empty()) throw OleError{DB_E_SCHEMAVIOLATION, "The database has ignored the change"};
        // The key's columns come back first: with a key of one column and two changes, value 0 is
        // the key, and values 1 and 2 go to the check.
        const auto keyEnd = rows.front().begin() + static_cast<ptrdiff_t>(m_layout.key.size());
        if (check) check({keyEnd, rows.front().end()});
        key.assign(rows.front().begin(), keyEnd);
    });
    return key;
}

void Table::Update(size_t row, const RowChanges& changes, const KeptCheck& check,
                   const std::optional<SqlRow>& asRead) {
    if (changes.empty()) return;
    // Called for its throw: a row already deleted is reported as such, not as an ignored change.
    Read(row);
    SqlRow parameters = ValuesOf(changes);
    // The placeholders of SET come before those of WHERE: two changes in a table with rowids make
    // the first two parameters the new values and the third the old key.
    std::ranges::copy(m_rows.key(row), std::back_inserter(parameters));
    const std::string assignments =
        Join(NamesOf(changes), [](const auto& name) { return QuoteName(name) + " = ?"; });
    // A change may hit the key itself, so the returned key replaces the old one. The row keeps its
    // place until Reload sorts again.
    m_rows.Replace(row, ChangeRow("UPDATE " + QuoteName(m_name) + " SET " + assignments + WhereKey(m_layout),
                                  parameters, changes, check, [&] {
                                      // Compared inside the transaction that updates, so no other
                                      // client's commit can come between the two.
                                      if (asRead && Read(row) != *asRead)
                                          throw OleError{DB_E_DATACHANGED, kChangedSince};
                                  }));
}

void Table::Insert(const RowChanges& values, const KeptCheck& check) {
    const auto names = NamesOf(values);
    // SQL has no empty list of columns, so a row without values needs its own form.
    const std::string contents = names.empty()
                                     ? " DEFAULT VALUES"
                                     : " (" + Join(names, QuoteName) + ") VALUES (" + Placeholders(names) + ")";
    m_rows.Append(ChangeRow("INSERT INTO " + QuoteName(m_name) + contents, ValuesOf(values), values, check));
}

void Table::Delete(size_t row) {
    // A row that somebody else has deleted needs no statement and only leaves the list. If the
    // DELETE fails, the throw skips Erase and the row stays.
    if (Find(row)) ChangeRow("DELETE FROM " + QuoteName(m_name) + WhereKey(m_layout), m_rows.key(row));
    m_rows.Erase(row);
}
