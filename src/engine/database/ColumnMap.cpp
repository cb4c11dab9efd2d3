/*
 * Reads columns of the row on which an SQLite statement stands, by name or by index, into values
 * of the matching kind.
 */
#include "engine/database/ColumnMap.hpp"

#include <sqlite3.h>

#include "engine/data/Strings.hpp"

namespace Pelmar::Engine {

std::optional<SqlValue> ColumnMap::Read(std::string_view column) const {
    for (int index = 0; index < sqlite3_column_count(row_); ++index) {
        if (Strings::EqualIgnoringAsciiCase(sqlite3_column_name(row_, index), column)) return Read(index);
    }
    // No such column, as opposed to one that holds null: `Map` then leaves the field untouched.
    return std::nullopt;
}

SqlValue ColumnMap::Read(int index) const {
    const int type = sqlite3_column_type(row_, index);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_INTEGER) return sqlite3_column_int64(row_, index);
    if (type == SQLITE_FLOAT) return sqlite3_column_double(row_, index);

    // The pointer is fetched before the length, as SQLite advises, and the text is copied because
    // the next step invalidates it.
    const void* data = type == SQLITE_TEXT ? sqlite3_column_text(row_, index) : sqlite3_column_blob(row_, index);
    const std::string_view content(static_cast<const char*>(data),
                                   static_cast<std::size_t>(sqlite3_column_bytes(row_, index)));
    return type == SQLITE_TEXT ? SqlValue(content) : SqlValue(ToBytes(content));
}

}  // namespace Pelmar::Engine
