/*
 * Runs the SQL for drawings and categories on a connection that the caller supplies, and maps the
 * rows to records. Dates and ids are bound as parameters; only conditions and lists of marks are
 * joined into the statement's text. The list of available drawings and the count for a category
 * take the same date limit from VorlinDB, so they agree on what is released.
 */
#include "app/data/database/DBExtensions.hpp"

#include "app/data/database/VorlinDB.hpp"
#include "app/data/records/Drawing.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/data/Strings.hpp"

namespace Pelmar::Vorlin::DBExtensions {

int Version(Engine::Database& db) {
    return db.QueryValue("PRAGMA user_version").As<int>();
}

void SetVersion(Engine::Database& db, int version) {
    db.Execute("PRAGMA user_version = " + std::to_string(version));
}

std::string GetFormattedTime(const Engine::DateTime& time, std::string_view format) {
    return time.ToString(format);
}

std::string SaveDateNow() {
    // The format stops at the minute, so two saves within one minute can give the same text.
    return GetFormattedTime(Engine::Clock::Now(), "g");
}

Engine::DateTime ParseSaveDate(std::string_view text) {
    return Engine::DateTime::Parse(text).value_or(Engine::DateTime());
}

// A count of 0 gives "()", which SQLite accepts as an empty list: NOT IN () then holds for every
// row.
std::string ParameterList(std::size_t count) {
    const std::vector<std::string> marks(count, "?");
    return '(' + Engine::Strings::Join(marks, ",") + ')';
}

std::vector<DrawingPtr> QueryDrawings(Engine::Database& db, std::string_view condition,
                                      const Engine::SqlParameters& parameters) {
    // The columns are named so that no list reads or sorts the large `model`.
    std::string sql = "SELECT id, category, releaseDate, bannerOrder FROM Drawing ";
    // The condition is raw SQL, so its values belong in the parameters. An empty one selects every
    // drawing.
    return db.Query<DrawingPtr>(sql.append(condition), parameters);
}

std::vector<VorlinCategory> Categories(Engine::Database& db) {
    return db.Query<VorlinCategory>("SELECT * FROM VorlinCategory ORDER BY catOrder");
}

std::vector<DrawingPtr> AllDrawings(Engine::Database& db) {
    // Reads the id alone, so the other columns are not loaded into these records.
    return db.Query<DrawingPtr>("SELECT id FROM Drawing");
}

std::vector<DrawingPtr> AllAvailableDrawingsWithout(Engine::Database& db,
                                                    std::span<const std::string> excludedCategoryIds) {
    // The marks are filled in order, so the date comes first and the ids follow. Two excluded
    // categories make three marks and three parameters.
    Engine::SqlParameters parameters{VorlinDB::LimitDateForTodayDrawing()};
    parameters.insert(parameters.end(), excludedCategoryIds.begin(), excludedCategoryIds.end());
    return QueryDrawings(db,
                         "WHERE releaseDate <= ? AND category NOT IN " + ParameterList(excludedCategoryIds.size()) +
                             " ORDER BY releaseDate DESC",
                         parameters);
}

// Without one model per drawing, the join counts ByNumber rows: a drawing with three of them adds
// 3, and one with none adds 0.
int NumByNumbersAvailableForCategory(Engine::Database& db, const VorlinCategory& category) {
    const std::string_view sql = category.OffersOneModelPerDrawing()
                                     ? "SELECT Count(*) N FROM Drawing d WHERE d.releaseDate <= ? AND d.category = ?"
                                     : "SELECT Count(*) N FROM ByNumber b, Drawing d "
                                       "WHERE b.drawingID = d.id AND d.releaseDate <= ? AND d.category = ?";
    // Count(*) without GROUP BY returns one row even when nothing matches, so value() has a record
    // to give. The alias N is the column name that CountRecord maps.
    return db.QueryFirstRecord<CountRecord>(sql, {VorlinDB::LimitDateForTodayDrawing(), category.id}).value().N;
}

}  // namespace Pelmar::Vorlin::DBExtensions
