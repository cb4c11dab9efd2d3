#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/categories/VorlinCategory.hpp"
#include "app/data/records/Records.hpp"
#include "engine/culture/DateTime.hpp"
#include "engine/database/Database.hpp"

/// Operations on a connection. The queries are described with those of the same names in `VorlinDB`.
namespace Pelmar::Vorlin::DBExtensions {

/// The row of a counting query.
struct CountRecord {
    void MapColumns(Engine::ColumnMap& columns) { columns.Map("N", N); }

    int N = 0;
};

/// The schema's version.
int Version(Engine::Database& db);
void SetVersion(Engine::Database& db, int version);

std::string GetFormattedTime(const Engine::DateTime& time, std::string_view format);
/// Now as a save-database date: "MM/dd/yyyy HH:mm", which does not sort as text.
std::string SaveDateNow();
/// The earliest date when the text is none.
Engine::DateTime ParseSaveDate(std::string_view text);

/// "(?,?,?)": the list of an IN whose values are bound.
std::string ParameterList(std::size_t count);

std::vector<VorlinCategory> Categories(Engine::Database& db);
std::vector<DrawingPtr> AllDrawings(Engine::Database& db);
std::vector<DrawingPtr> AllAvailableDrawingsWithout(Engine::Database& db,
                                                    std::span<const std::string> excludedCategoryIds);
int NumByNumbersAvailableForCategory(Engine::Database& db, const VorlinCategory& category);

/// `condition` is the part of the statement after "FROM Drawing".
std::vector<DrawingPtr> QueryDrawings(Engine::Database& db, std::string_view condition,
                                      const Engine::SqlParameters& parameters);

}  // namespace Pelmar::Vorlin::DBExtensions
