// The save's table of creations.

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/data/database/DBExtensions.hpp"
#include "app/data/database/UnsavedChanges.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/migration/MigrationfromiOSPayload.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"

namespace Pelmar::Vorlin {
namespace {

/// Which creations a query reads: those of any of the statuses, of any of the pictures and of the category; an empty
/// list or no category takes any.
struct Selection {
    std::vector<CreationStatus> types;
    std::vector<std::string> pictures;
    std::optional<std::string> category;

    // Appends its values to `parameters` in the order of the placeholders, so each condition's
    // text and values must be added in the same step. Two statuses, one picture and no category
    // give "WHERE 1 AND type IN" a list of two, "AND vorlin IN" a list of one, and three
    // parameters.
    std::string Sql(Engine::SqlParameters& parameters) const {
        // True for each row, so that every condition can begin with AND and a selection with
        // nothing set is still valid SQL.
        std::string condition = "1";
        if (!types.empty()) {
            condition += " AND type IN " + DBExtensions::ParameterList(types.size());
            parameters.insert(parameters.end(), types.begin(), types.end());
        }
        if (!pictures.empty()) {
            condition += " AND vorlin IN " + DBExtensions::ParameterList(pictures.size());
            parameters.insert(parameters.end(), pictures.begin(), pictures.end());
        }
        if (category) {
            condition += " AND category = ?";
            parameters.emplace_back(*category);
        }
        // `CreationRow` reads these columns by position, so their order may only change together
        // with its constructor.
        return "SELECT id, vorlin, type, category, progress_date FROM Creation WHERE " + condition;
    }

    // The conditions of `Sql`, for a creation held in memory. The two must change together, or a
    // refused change would be selected by other rules than a saved row.
    bool Matches(const Creation& creation) const {
        return (types.empty() || std::ranges::find(types, creation.type) != types.end()) &&
               (pictures.empty() || std::ranges::find(pictures, creation.vorlin) != pictures.end()) &&
               (!category || creation.category == *category);
    }
};

/// What the queries read of a creation: all but its progress, which may be long.
struct CreationRow {
    explicit CreationRow(const Engine::SqlRow& row)
        : id(row[0].As<std::string>()),
          vorlin(row[1].As<std::string>()),
          type(row[2].As<CreationStatus>()),
          category(row[3].As<std::string>()),
          progress_date(row[4].As<std::string>()) {}
    // Gives a creation in memory the same form as a row, so that the callers need not know where
    // it came from.
    explicit CreationRow(const Creation& creation)
        : id(creation.id),
          vorlin(creation.vorlin),
          type(creation.type),
          category(creation.category),
          progress_date(creation.progress_date) {}

    std::string id;
    std::string vorlin;
    CreationStatus type;
    std::string category;
    std::string progress_date;
};

/// The creations selected, each as the player left it: one whose change the save refused is read from memory, in its
/// row's place when its row is selected too, and otherwise after the rows.
std::vector<CreationRow> StandingCreations(Engine::Database& save, const Selection& selection) {
    const UnsavedChanges& unsaved = UnsavedChanges::Current();
    Engine::SqlParameters parameters;
    const std::string sql = selection.Sql(parameters);
    std::vector<CreationRow> found;
    std::set<std::string, std::less<>> placed;
    for (const Engine::SqlRow& row : save.QueryRows(sql, parameters)) {
        CreationRow saved(row);
        // A row whose id is held is out of date. It is replaced by the creation in memory, or
        // dropped when there is none or when that one no longer matches.
        if (!unsaved.Holds(saved.id)) {
            found.push_back(std::move(saved));
        } else if (const Creation* standing = unsaved.Find(saved.id); standing && selection.Matches(*standing)) {
            // Noted only when the creation has taken its row's place, so that the loop below does
            // not add it a second time.
            placed.insert(saved.id);
            found.emplace_back(*standing);
        }
    }
    // Finds those whose saved row the query missed. If the row still says PROGRESS and memory says
    // COMPLETED, a query for COMPLETED does not return the row, and the creation is added here.
    for (const Creation* standing : unsaved.Standing()) {
        if (!placed.contains(standing->id) && selection.Matches(*standing)) found.emplace_back(*standing);
    }
    return found;
}

// Gives nothing for an empty list. Among equal dates the first in the list wins, so a saved row
// goes before a creation added after the rows.
std::optional<std::string> IdOfLatestProgress(const std::vector<CreationRow>& creations) {
    const auto latest = std::ranges::max_element(
        creations, {}, [](const CreationRow& creation) { return DBExtensions::ParseSaveDate(creation.progress_date); });
    if (latest == creations.end()) return std::nullopt;
    return latest->id;
}

}  // namespace

CreationPtr VorlinDB::CreationsWithID(std::string_view id) {
    const UnsavedChanges& unsaved = UnsavedChanges::Current();
    // Memory goes before the save. An id that is held without a creation gives null, even if the
    // save still has its row.
    if (unsaved.Holds(id)) {
        const Creation* standing = unsaved.Find(id);
        // A copy, so that the caller's changes do not reach the creation that `UnsavedChanges`
        // keeps.
        return standing ? std::make_shared<Creation>(*standing) : nullptr;
    }
    return Saves().QueryFirstRecord<CreationPtr>("SELECT * FROM Creation WHERE id = ?", {id}).value_or(nullptr);
}

std::vector<CreationIds> VorlinDB::CreationsIdsWithType(CreationStatus type) {
    std::vector<CreationIds> found;
    for (CreationRow& creation : StandingCreations(Saves(), {.types = {type}})) {
        // The rows belong to this loop alone, so their strings can be moved out.
        found.push_back({std::move(creation.id), std::move(creation.vorlin)});
    }
    return found;
}

// Both statuses compete by date alone: a completed creation wins over one in progress if it was
// touched later. STATIC ones are left out.
std::optional<std::string> VorlinDB::LastCreationIDForVorlinID(std::string_view drawingID) {
    return IdOfLatestProgress(StandingCreations(
        Saves(),
        {.types = {CreationStatus::COMPLETED, CreationStatus::PROGRESS}, .pictures = {std::string(drawingID)}}));
}

CreationPtr VorlinDB::GetDrawingFreeCreation(std::string_view vorlinId) {
    const auto id = IdOfLatestProgress(
        StandingCreations(Saves(), {.types = {CreationStatus::STATIC}, .pictures = {std::string(vorlinId)}}));
    // The rows compared above carry no progress, so only the chosen creation is loaded whole.
    return id ? CreationsWithID(*id) : nullptr;
}

int VorlinDB::CompletedByNumbersCount(std::string_view category) {
    const Selection completed{.types = {CreationStatus::COMPLETED}, .category = std::string(category)};
    // The rows are counted here and not by SQL, because changes held in memory can add to them or
    // take from them. Two completed creations of one picture count as two.
    return static_cast<int>(StandingCreations(Saves(), completed).size());
}

int VorlinDB::CountCompletedByNumbersFor(std::string_view drawingID) {
    const std::vector<CreationRow> completed =
        StandingCreations(Saves(), {.types = {CreationStatus::COMPLETED}, .pictures = {std::string(drawingID)}});
    // Spares the query of the content when there is nothing to compare with it.
    if (completed.empty()) return 0;
    // A creation counts while the content still has its colour model.
    std::set<std::string, std::less<>> models;
    // The content and the save are separate databases, so their ids are matched in memory.
    // Completed creations a and b with models a and c give 1.
    for (const Engine::SqlRow& row : Content().QueryRows("SELECT id FROM ByNumber WHERE drawingID = ?", {drawingID})) {
        models.insert(row[0].As<std::string>());
    }
    return static_cast<int>(
        std::ranges::count_if(completed, [&](const CreationRow& creation) { return models.contains(creation.id); }));
}

int VorlinDB::CountCompletedByNumbersFor(std::span<const DrawingPtr> drawings) {
    // Needed before the selection is built: an empty list of pictures there takes any picture, and
    // the result would be the count of all completed creations.
    if (drawings.empty()) return 0;
    Selection completed{.types = {CreationStatus::COMPLETED}};
    // A drawing that is given twice does not count twice, since the list only tests membership.
    // The pointers must not be null.
    for (const DrawingPtr& drawing : drawings) completed.pictures.push_back(drawing->id);
    return static_cast<int>(StandingCreations(Saves(), completed).size());
}

int VorlinDB::InsertCreation(Creation& creation) {
    // A new creation's id is its colour model's or a new one, so one that the save holds already is a fault.
    return Saves().Insert(creation);
}

// Stamps the row with the present time and not with the creation's own `progress_date`, which
// stays as it was in the object. An id without a row changes nothing.
void VorlinDB::SaveCreationProgress(const Creation& creation) {
    Saves().Execute("UPDATE Creation SET progress_date = ?, progress = ?, type = ? WHERE id = ?",
                    {DBExtensions::SaveDateNow(), creation.progress, creation.type, creation.id});
}

// Keeps the row with its id and creation date and empties only the progress. The new date also
// makes it the latest for `LastCreationIDForVorlinID`.
void VorlinDB::RestartCreationByNumbers(const Creation& creation) {
    Saves().Execute("UPDATE Creation SET type = ?, progress_date = ?, progress = ? WHERE id = ?",
                    {CreationStatus::PROGRESS, DBExtensions::SaveDateNow(), "", creation.id});
}

// The value is compared with the creation's own id, not with its picture's, and the status plays
// no part.
void VorlinDB::RemoveCreation(std::string_view freeDrawingID) {
    Saves().Execute("DELETE FROM Creation WHERE id = ?", {freeDrawingID});
}

void VorlinDB::AddCreationForMigration(std::span<const CreationMigrationPayload> creations) {
    // One transaction for the whole list, so that a failure part way does not leave half of it in
    // the save.
    Saves().RunInTransaction([&] {
        for (const CreationMigrationPayload& payload : creations) {
            Creation creation(payload.id, payload.drawingId, payload.assetType, payload.category);
            // The dates are carried over and not set to now, so that the choice of the latest
            // creation still follows the player's own order.
            creation.creation_date = payload.creation_date;
            creation.progress_date = payload.progress_date;
            creation.progress = payload.progress;
            // A creation of the same id that the save holds is the player's work since, and stays.
            Saves().Insert(creation, Engine::OnConflict::Ignore);
        }
    });
}

}  // namespace Pelmar::Vorlin
