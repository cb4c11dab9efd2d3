#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Bytes.hpp"
#include "engine/database/ColumnMap.hpp"
#include "engine/database/SqlValue.hpp"

namespace Pelmar::Engine {

/// A file that cannot be installed or opened, or a statement that the database refuses.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is no SQLite database, or a corrupt one.
class DamagedDatabaseError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// The file, or the folder where its journal goes, may not be written: a read-only file or folder, or another user's.
class ReadOnlyDatabaseError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// A key or another constraint of the table refuses the row: a fault of the caller, and not of the disk.
class ConstraintError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// What an insert does with a row that a key or another constraint of the table refuses.
enum class OnConflict {
    Fail,
    /// The row is left out, and the one that the table holds stays as it is.
    Ignore,
};

using SqlParameters = std::vector<SqlValue>;
using SqlRow = std::vector<SqlValue>;

namespace Detail {
template <class Record>
void MapRecord(Record& record, ColumnMap& row) {
    record.MapColumns(row);
}
template <class Record>
void MapRecord(std::shared_ptr<Record>& record, ColumnMap& row) {
    record = std::make_shared<Record>();
    record->MapColumns(row);
}
}  // namespace Detail

/// The connection manager of one SQLite file in the persistent data folder.
///
/// Each call runs one statement, whose "?" are bound to the parameters in order; statements are compiled once and kept.
/// A change is on disk when its statement or transaction ends. Every failure throws a `DatabaseError`.
/// Records are default-constructible and have a `MapColumns` (see `ColumnMap`). A query of `std::shared_ptr<Record>`
/// makes each record anew, for those that are handed around and shared.
class Database {
public:
    Database();
    ~Database();

    /// The file's name in the persistent data folder.
    std::string workingName;
    /// The bytes of the SQLite file to install; empty stands for a database without tables.
    Bytes databaseFile;
    bool overwriteIfExists = false;

    /// Writes `databaseFile` under the working name, unless that file exists and may not be overwritten, and opens it.
    /// `databaseFile` is released.
    void Initialize();
    void Close();
    bool IsOpen() const { return connection_ != nullptr; }
    std::string WorkingPath() const;

    /// Gives the number of rows inserted, updated or deleted.
    int Execute(std::string_view sql, const SqlParameters& parameters = {});

    std::vector<SqlRow> QueryRows(std::string_view sql, const SqlParameters& parameters = {});
    /// The first column of the first row; null when there is no row.
    SqlValue QueryValue(std::string_view sql, const SqlParameters& parameters = {});

    template <class Record>
    std::vector<Record> Query(std::string_view sql, const SqlParameters& parameters = {}) {
        std::vector<Record> records;
        ForEachRow(sql, parameters, [&](ColumnMap& row) {
            Detail::MapRecord(records.emplace_back(), row);
            return true;
        });
        return records;
    }

    template <class Record>
    std::optional<Record> QueryFirstRecord(std::string_view sql, const SqlParameters& parameters = {}) {
        std::optional<Record> record;
        ForEachRow(sql, parameters, [&](ColumnMap& row) {
            Detail::MapRecord(record.emplace(), row);
            return false;
        });
        return record;
    }

    /// Inserts into the table `Record::kTable`, one column a mapped field. Gives the number of rows inserted.
    template <class Record>
    int Insert(Record& record, OnConflict onConflict = OnConflict::Fail) {
        ColumnMap columns;
        record.MapColumns(columns);
        return InsertRow(Record::kTable, columns, onConflict);
    }

    /// Hands each row to `visit` until it answers false.
    void ForEachRow(std::string_view sql, const SqlParameters& parameters,
                    const std::function<bool(ColumnMap&)>& visit);

    void BeginTransaction();
    void Commit();
    /// Does nothing when no transaction is open, as after a failure that SQLite rolled back by itself.
    void Rollback();
    /// Commits what `work` does; when it throws, rolls back and lets the failure pass on.
    void RunInTransaction(const std::function<void()>& work);

private:
    class Connection;

    Connection& Opened();
    int InsertRow(std::string_view table, const ColumnMap& columns, OnConflict onConflict);

    std::unique_ptr<Connection> connection_;
};

}  // namespace Pelmar::Engine
