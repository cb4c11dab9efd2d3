/*
 * Installs an SQLite file, opens it and runs SQL on that one connection. The queries, inserts and
 * transaction calls all pass through `Connection::Run`, which takes a compiled statement from the
 * cache or compiles it, binds the parameters, steps through the rows and puts the statement back.
 * `ForEachRow` wraps the running statement in a `ColumnMap`, which is usable only inside the
 * callback. Failing status codes become exceptions in `Check`. `Initialize` must come before any
 * statement.
 */
#include "engine/database/Database.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <map>
#include <utility>

#include "engine/culture/Unicode.hpp"
#include "engine/data/Strings.hpp"
#include "engine/storage/Paths.hpp"

namespace Pelmar::Engine {
namespace {

constexpr std::size_t kMostCachedStatements = 128;
// How long a statement keeps trying for a lock that another connection holds before it fails.
constexpr int kBusyTimeoutMilliseconds = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// Binds without copying, so the value must outlive the statement's run.
struct ParameterBinder {
    sqlite3_stmt* statement;
    int position;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, position); }
    int operator()(std::int64_t integer) const { return sqlite3_bind_int64(statement, position, integer); }
    int operator()(double real) const { return sqlite3_bind_double(statement, position, real); }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(const Bytes& blob) const {
        // An empty vector has no address, which SQLite would take for null.
        if (blob.empty()) return sqlite3_bind_zeroblob(statement, position, 0);
        return sqlite3_bind_blob64(statement, position, blob.data(), blob.size(), SQLITE_STATIC);
    }
};

// Table and column names cannot be bound as parameters, so they are quoted, with inner quotes
// doubled: a"b becomes "a""b".
std::string QuotedName(std::string_view name) {
    return '"' + Strings::ReplaceAll(name, "\"", "\"\"") + '"';
}

void Require(const FileResult& result) {
    if (!result) throw DatabaseError(result.error);
}

}  // namespace

class Database::Connection {
public:
    explicit Connection(const std::string& path) {
        sqlite3* handle = nullptr;
        // Without the create flag a missing file is an error, not a new empty database.
        const int status = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
        // Owned before the check: SQLite usually gives a handle even when opening fails, and that
        // handle supplies the error message and must be closed.
        handle_.reset(handle);
        Check(status, path);
        sqlite3_busy_timeout(handle, kBusyTimeoutMilliseconds);
    }

    sqlite3* Get() const { return handle_.get(); }

    // The statement is out of the cache while it runs: `visit` may run the same text, and a failure discards it.
    void Run(std::string_view sql, const SqlParameters& parameters, const std::function<bool(sqlite3_stmt*)>& visit) {
        Statement statement = Take(sql);
        Bind(statement.get(), parameters, sql);
        int status = SQLITE_ROW;
        while ((status = sqlite3_step(statement.get())) == SQLITE_ROW && visit(statement.get())) {
        }
        // `SQLITE_ROW` here means that `visit` answered false and stopped early, which is no
        // failure.
        if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status, sql);
        // The reset ends a run that stopped early, so that it does not go on holding its read
        // lock.
        Check(sqlite3_reset(statement.get()), sql);
        // The bindings point into the caller's parameters, which may be gone by the next run.
        sqlite3_clear_bindings(statement.get());

        // A full cache is emptied as a whole; running statements are not in it and so are
        // unaffected.
        if (statements_.size() >= kMostCachedStatements) statements_.clear();
        // If `visit` ran the same text, that statement is already back in the cache. `emplace`
        // then keeps it, and this one is finalized.
        statements_.emplace(sql, std::move(statement));
    }

private:
    Statement Take(std::string_view sql) {
        if (const auto cached = statements_.find(sql); cached != statements_.end()) {
            return std::move(statements_.extract(cached).mapped());
        }
        sqlite3_stmt* compiled = nullptr;
        const char* rest = nullptr;
        Check(sqlite3_prepare_v2(Get(), sql.data(), static_cast<int>(sql.size()), &compiled, &rest), sql);
        Statement statement(compiled, &sqlite3_finalize);
        // Blank text or a lone comment compiles to no statement. `rest` is what follows the first
        // statement, so "SELECT 1; SELECT 2" is refused, while trailing blanks pass.
        if (!statement || !Unicode::Trim({rest, sql.data() + sql.size()}).empty()) {
            throw DatabaseError(fmt::format("Not exactly one statement: {}", sql));
        }
        return statement;
    }

    void Bind(sqlite3_stmt* statement, const SqlParameters& parameters, std::string_view sql) const {
        // SQLite would read an unbound "?" as null without complaint, so the counts must match.
        if (std::cmp_not_equal(parameters.size(), sqlite3_bind_parameter_count(statement))) {
            throw DatabaseError(fmt::format("Wrong number of parameters: {}", sql));
        }
        int position = 0;
        for (const SqlValue& parameter : parameters) {
            // SQLite counts parameters from 1, hence the increment before use.
            Check(std::visit(ParameterBinder{statement, ++position}, parameter.Stored()), sql);
        }
    }

    void Check(int status, std::string_view subject) const {
        if (status == SQLITE_OK) return;
        const std::string reason = fmt::format("{}: {}", sqlite3_errmsg(Get()), subject);
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) throw DamagedDatabaseError(reason);
        // The low byte holds the primary code, and extended codes add detail above it: 2067, a
        // unique constraint, masks to 19, `SQLITE_CONSTRAINT`.
        if ((status & 0xff) == SQLITE_CONSTRAINT) throw ConstraintError(reason);
        // A journal that cannot be made beside the file is reported as a file that cannot be opened.
        if (status == SQLITE_READONLY || status == SQLITE_PERM || status == SQLITE_CANTOPEN) {
            throw ReadOnlyDatabaseError(reason);
        }
        throw DatabaseError(reason);
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_{nullptr, &sqlite3_close_v2};
    // Declared after the handle and so destroyed before it: statements are finalized before their
    // connection closes. `std::less<>` allows a lookup by `string_view` without building a string.
    std::map<std::string, Statement, std::less<>> statements_;
};

Database::Database() = default;
Database::~Database() = default;

void Database::Initialize() {
    // The old connection must let go of the file before it may be replaced.
    Close();
    const std::string path = WorkingPath();
    // Taken out even when the existing file is kept, so a later call that is to install content
    // needs it set again.
    const Bytes content = std::exchange(databaseFile, {});
    if (overwriteIfExists || !Files::Exists(path)) {
        // A journal that a crash left beside the old file would be played back into the new one.
        for (const char* suffix : {"-journal", "-wal", "-shm"}) Require(Files::Delete(path + suffix));
        Require(Files::Write(path, content));
    }
    connection_ = std::make_unique<Connection>(path);
}

void Database::Close() {
    connection_.reset();
}

std::string Database::WorkingPath() const {
    return Paths::Join(Paths::Persistent(), workingName);
}

Database::Connection& Database::Opened() {
    if (!connection_) throw DatabaseError(fmt::format("The database '{}' is not open", workingName));
    return *connection_;
}

int Database::Execute(std::string_view sql, const SqlParameters& parameters) {
    // The difference of the running totals is 0 for statements such as BEGIN, and counts rows
    // changed by triggers too: 10 before and 13 after gives 3.
    const sqlite3_int64 before = sqlite3_total_changes64(Opened().Get());
    Opened().Run(sql, parameters, [](sqlite3_stmt*) { return true; });
    return static_cast<int>(sqlite3_total_changes64(Opened().Get()) - before);
}

void Database::ForEachRow(std::string_view sql, const SqlParameters& parameters,
                          const std::function<bool(ColumnMap&)>& visit) {
    Opened().Run(sql, parameters, [&](sqlite3_stmt* statement) {
        ColumnMap row(statement);
        return visit(row);
    });
}

std::vector<SqlRow> Database::QueryRows(std::string_view sql, const SqlParameters& parameters) {
    std::vector<SqlRow> rows;
    ForEachRow(sql, parameters, [&](ColumnMap& row) {
        SqlRow& values = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(row.row_); ++column) values.push_back(row.Read(column));
        return true;
    });
    return rows;
}

SqlValue Database::QueryValue(std::string_view sql, const SqlParameters& parameters) {
    SqlValue value;
    ForEachRow(sql, parameters, [&](ColumnMap& row) {
        value = row.Read(0);
        // One row is enough; without any row `value` stays null.
        return false;
    });
    return value;
}

int Database::InsertRow(std::string_view table, const ColumnMap& columns, OnConflict onConflict) {
    std::vector<std::string> names;
    SqlParameters values;
    for (const auto& [name, value] : columns.collected_) {
        names.push_back(QuotedName(name));
        values.push_back(value);
    }
    // One mark a column: fields "id" and "type" give ("id", "type") VALUES (?, ?), with the values
    // bound in the same order.
    const std::vector<std::string> marks(names.size(), "?");
    return Execute(
        fmt::format("INSERT {}INTO {} ({}) VALUES ({})", onConflict == OnConflict::Ignore ? "OR IGNORE " : "",
                    QuotedName(table), fmt::join(names, ", "), fmt::join(marks, ", ")),
        values);
}

void Database::BeginTransaction() {
    Execute("BEGIN");
}

void Database::Commit() {
    Execute("COMMIT");
}

void Database::Rollback() {
    // Autocommit is off, and this gives 0, only while a transaction is open; ROLLBACK outside one
    // is an error.
    if (sqlite3_get_autocommit(Opened().Get()) == 0) Execute("ROLLBACK");
}

void Database::RunInTransaction(const std::function<void()>& work) {
    // Outside the `try`: if a transaction is already open, BEGIN fails, and the outer transaction
    // must not be rolled back here.
    BeginTransaction();
    try {
        work();
        // Inside the `try`, so that a failed commit is rolled back as well.
        Commit();
    } catch (...) {
        Rollback();
        throw;
    }
}

}  // namespace Pelmar::Engine
