#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/database/SqlValue.hpp"

struct sqlite3_stmt;

namespace Pelmar::Engine {

/// Ties a record's fields to columns, both to fill the record from a row and to insert it. A record declares:
///
///     void MapColumns(Engine::ColumnMap& columns) {
///         columns.Map("id", id);
///         columns.Map("type", type);
///     }
///
/// Names match whatever their case. Columns without a field are not read; fields without a column are left alone.
class ColumnMap {
public:
    template <class T>
    void Map(std::string_view column, T& field) {
        if (row_ == nullptr) {
            collected_.emplace_back(column, field);
        } else if (const auto value = Read(column)) {
            Assign(field, *value);
        }
    }

private:
    friend class Database;

    /// Without a row, the map collects the fields' values.
    explicit ColumnMap(sqlite3_stmt* row = nullptr) : row_(row) {}

    std::optional<SqlValue> Read(std::string_view column) const;
    SqlValue Read(int index) const;

    template <class T>
    static void Assign(T& field, const SqlValue& value) {
        field = value.As<T>();
    }
    template <class T>
    static void Assign(std::optional<T>& field, const SqlValue& value) {
        field = value.IsNull() ? std::nullopt : std::optional<T>(value.As<T>());
    }

    sqlite3_stmt* row_;
    std::vector<std::pair<std::string, SqlValue>> collected_;
};

}  // namespace Pelmar::Engine
