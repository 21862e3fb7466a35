/*
 * Runs SQL on one SQLite connection and turns its values and errors into the program's own types.
 * Database cuts a text into statements; Statement binds the parameters, steps through the result
 * and hands over each row. Failures to open, prepare, bind or step go through ThrowLastError,
 * which after a busy error also switches off waiting on the whole connection until WaitForLocks.
 * Atomically wraps such runs in a transaction, or in a savepoint when one is already open.
 */
#include "container/data/sqlite.h"

#include <sqlite3.h>

#include <filesystem>

#include "container/files.h"
#include "platform/kernel/ansi.h"
#include "platform/kernel/files.h"
#include "platform/ole/cursor.h"

namespace {

/// Long enough for another client's commit, short enough not to freeze the form.
constexpr int kLockWaitMs = 250;

HRESULT ToResult(int code) {
    switch (code) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return DB_E_CANTLOCK;
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH: return DB_E_SCHEMAVIOLATION;
        case SQLITE_NOMEM: return E_OUTOFMEMORY;
        default: return E_FAIL;
    }
}

[[noreturn]] void ThrowLastError(sqlite3* database) {
    // Code and message are copied first, as later calls on the connection may overwrite both.
    const int code = sqlite3_errcode(database);
    std::string message = Utf8ToAnsi(sqlite3_errmsg(database));
    // Another client holds the database: what follows fails at once, rather than wait for it again.
    if (code == SQLITE_BUSY) sqlite3_busy_timeout(database, 0);
    throw OleError{ToResult(code), std::move(message)};
}

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(SqlNull) const { return sqlite3_bind_null(statement, index); }
    int operator()(int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    int operator()(const Bytes& bytes) const {
        // An empty vector may have a null data(), which SQLite would bind as NULL; the zeroblob
        // keeps an empty blob apart from a null.
        if (bytes.empty()) return sqlite3_bind_zeroblob(statement, index, 0);
        return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }
};

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
    // The length is asked for after the text or blob has been fetched, since fetching may convert
    // the value. Going by the length also keeps NULs inside a text.
    const auto whole = [&](const void* data) {
        const auto* first = static_cast<const uint8_t*>(data);
        return std::pair{first, first + sqlite3_column_bytes(statement, column)};
    };
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: return std::make_from_tuple<std::string>(whole(sqlite3_column_text(statement, column)));
        case SQLITE_BLOB: return std::make_from_tuple<Bytes>(whole(sqlite3_column_blob(statement, column)));
        default: return SqlNull{};
    }
}

}  // namespace

std::string QuoteName(std::string_view name) {
    std::string quoted{'"'};
    for (const char c : name) quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

Statement::Statement(sqlite3_stmt* handle) : m_handle(handle, sqlite3_finalize) {}

void Statement::StepThrough(std::span<const SqlValue> parameters, const std::function<void()>& onRow) {
    sqlite3_stmt* statement = m_handle.get();
    if (!statement) return;  // there was only a comment, or nothing
    // Resets on every way out, also when onRow throws: a statement left in mid-step would keep its
    // read lock and refuse new bindings.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAtEnd{statement, sqlite3_reset};

    for (int index = 1; const SqlValue& value : parameters) {
        if (std::visit(Binder{statement, index++}, value) != SQLITE_OK)
            ThrowLastError(sqlite3_db_handle(statement));
    }
    for (int code = sqlite3_step(statement); code != SQLITE_DONE; code = sqlite3_step(statement)) {
        if (code != SQLITE_ROW) ThrowLastError(sqlite3_db_handle(statement));
        onRow();
    }
}

void Statement::ForEachRow(std::span<const SqlValue> parameters, const std::function<void(SqlRow)>& take) {
    StepThrough(parameters, [&] {
        SqlRow row(sqlite3_column_count(m_handle.get()));
        for (int column = 0; SqlValue & value : row) value = ReadColumn(m_handle.get(), column++);
        take(std::move(row));
    });
}

std::vector<SqlRow> Statement::Run(std::span<const SqlValue> parameters) {
    std::vector<SqlRow> rows;
    ForEachRow(parameters, [&](SqlRow row) { rows.push_back(std::move(row)); });
    return rows;
}

std::vector<int64_t> Statement::ReadIntegers() {
    std::vector<int64_t> integers;
    StepThrough({}, [&] { integers.push_back(sqlite3_column_int64(m_handle.get(), 0)); });
    integers.shrink_to_fit();
    return integers;
}

// sqlite3_close_v2 keeps the connection alive until its last Statement is finalized, so a
// Statement may outlive the Database.
Database::Database(const std::string& path) : m_handle(nullptr, sqlite3_close_v2) {
    // A pipe or a device would be read as a damaged database, or not end.
    std::error_code error;
    const auto kind = std::filesystem::status(path, error).type();
    if (kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular && !error)
        ThrowFileError("open", path, make_error_code(FileError::NotAFile).message());
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &handle,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the check, as a failed open usually still yields a handle, which holds the
    // message and has to be closed.
    m_handle.reset(handle);
    if (code != SQLITE_OK) ThrowLastError(handle);
    sqlite3_busy_timeout(handle, kLockWaitMs);
    // Opening alone does not look at the file.
    Execute("PRAGMA schema_version");
}

void Database::WaitForLocks() {
    sqlite3_busy_timeout(m_handle.get(), kLockWaitMs);
}

sqlite3_stmt* Database::PrepareNext(std::string_view& sql) {
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(m_handle.get(), sql.data(), Saturate<int>(sql.size()), &statement, &rest) != SQLITE_OK)
        ThrowLastError(m_handle.get());
    // From "BEGIN; SELECT 1" the first call takes "BEGIN;" and leaves " SELECT 1".
    sql.remove_prefix(rest - sql.data());
    return statement;
}

Statement Database::Prepare(std::string_view sql) {
    return Statement{PrepareNext(sql)};
}

void Database::Execute(std::string_view sql, const std::function<void(SqlRow)>& take) {
    // Each statement is prepared only after the one before it has run, so it can use a table that
    // one made. SQLite stops reading at a NUL: with one left in the text, nothing more would be
    // taken off and the loop would not end.
    for (sql = UpToNul(sql); !sql.empty();) Statement{PrepareNext(sql)}.ForEachRow({}, take);
}

void Database::Atomically(const std::function<void()>& work) {
    // Autocommit is off while a transaction is open. BEGIN IMMEDIATE takes the write lock at once,
    // so what the work reads stays true until the commit. Work done in a savepoint lasts only if
    // the outer transaction commits.
    const bool outermost = sqlite3_get_autocommit(m_handle.get()) != 0;
    Execute(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT saving");
    try {
        work();
        // Within the try, so that a commit that fails is rolled back as well. ROLLBACK TO leaves
        // its savepoint open, hence the RELEASE after it.
        Execute(outermost ? "COMMIT" : "RELEASE saving");
    } catch (...) {
        // This fails only when SQLite has rolled back already.
        sqlite3_exec(m_handle.get(), outermost ? "ROLLBACK" : "ROLLBACK TO saving; RELEASE saving", nullptr,
                     nullptr, nullptr);
        throw;
    }
}
