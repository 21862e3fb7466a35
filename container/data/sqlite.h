#pragma once

// SQLite with owned handles. Texts are UTF-8. Every failure is an OleError that carries SQLite's own words.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/kernel/types.h"

struct sqlite3;
struct sqlite3_stmt;

using SqlNull = std::monostate;
using SqlValue = std::variant<SqlNull, int64_t, double, std::string, Bytes>;
using SqlRow = std::vector<SqlValue>;

/// As an identifier, whatever characters it has.
std::string QuoteName(std::string_view name);

/// Holds no lock between two runs.
class Statement {
public:
    explicit Statement(sqlite3_stmt* handle = nullptr);

    void ForEachRow(std::span<const SqlValue> parameters, const std::function<void(SqlRow)>& take);
    std::vector<SqlRow> Run(std::span<const SqlValue> parameters = {});
    /// The first column of every row.
    std::vector<int64_t> ReadIntegers();

private:
    void StepThrough(std::span<const SqlValue> parameters, const std::function<void()>& onRow);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_handle;
};

class Database {
public:
    /// A file that does not exist is made.
    explicit Database(const std::string& path);

    Statement Prepare(std::string_view sql);
    /// Runs any number of statements, up to the first that fails.
    void Execute(
        std::string_view sql, const std::function<void(SqlRow)>& take = [](const SqlRow&) {});
    /// A statement that finds the database locked by another client waits a moment for it, once: after one has
    /// waited in vain, the others fail at once, until this is called, as it is before each operation of a source.
    void WaitForLocks();
    /// Undoes the work if it throws or cannot be committed.
    void Atomically(const std::function<void()>& work);

private:
    /// Takes the statement off the front of the text.
    sqlite3_stmt* PrepareNext(std::string_view& sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};
