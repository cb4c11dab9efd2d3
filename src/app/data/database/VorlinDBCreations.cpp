// The save's table of creations.

#include <algorithm>
#include <set>

#include "app/data/database/DBExtensions.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/migration/MigrationfromiOSPayload.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"

namespace Pelmar::Vorlin {
namespace {

/// Each row is a creation's id and its progress date.
std::optional<std::string> IdOfLatestProgress(const std::vector<Engine::SqlRow>& rows) {
    const auto latest = std::ranges::max_element(
        rows, {}, [](const Engine::SqlRow& row) { return DBExtensions::ParseSaveDate(row[1].As<std::string>()); });
    if (latest == rows.end()) return std::nullopt;
    return latest->front().As<std::string>();
}

}  // namespace

CreationPtr VorlinDB::CreationsWithID(std::string_view id) {
    return Saves().QueryFirstRecord<CreationPtr>("SELECT * FROM Creation WHERE id = ?", {id}).value_or(nullptr);
}

std::vector<CreationIds> VorlinDB::CreationsIdsWithType(CreationStatus type) {
    std::vector<CreationIds> found;
    for (const Engine::SqlRow& row : Saves().QueryRows("SELECT id, vorlin FROM Creation WHERE type = ?", {type})) {
        found.push_back({row[0].As<std::string>(), row[1].As<std::string>()});
    }
    return found;
}

std::optional<std::string> VorlinDB::LastCreationIDForVorlinID(std::string_view drawingID) {
    return IdOfLatestProgress(Saves().QueryRows("SELECT id, progress_date FROM Creation WHERE vorlin = ? AND type != ?",
                                                {drawingID, CreationStatus::STATIC}));
}

CreationPtr VorlinDB::GetDrawingFreeCreation(std::string_view vorlinId) {
    const auto id = IdOfLatestProgress(Saves().QueryRows(
        "SELECT id, progress_date FROM Creation WHERE vorlin = ? AND type = ?", {vorlinId, CreationStatus::STATIC}));
    return id ? CreationsWithID(*id) : nullptr;
}

int VorlinDB::CompletedByNumbersCount(std::string_view category) {
    const Engine::SqlParameters parameters{CreationStatus::COMPLETED, category};
    return Saves().QueryValue("SELECT COUNT(*) FROM Creation WHERE type = ? AND category = ?", parameters).As<int>();
}

int VorlinDB::CountCompletedByNumbersFor(std::string_view drawingID) {
    const std::vector<Engine::SqlRow> completed = Saves().QueryRows(
        "SELECT id FROM Creation WHERE type = ? AND vorlin = ?", {CreationStatus::COMPLETED, drawingID});
    if (completed.empty()) return 0;
    // A creation counts while the content still has its colour model.
    std::set<std::string> models;
    for (const Engine::SqlRow& row : Content().QueryRows("SELECT id FROM ByNumber WHERE drawingID = ?", {drawingID})) {
        models.insert(row[0].As<std::string>());
    }
    return static_cast<int>(std::ranges::count_if(
        completed, [&](const Engine::SqlRow& row) { return models.contains(row[0].As<std::string>()); }));
}

int VorlinDB::CountCompletedByNumbersFor(std::span<const DrawingPtr> drawings) {
    Engine::SqlParameters parameters{CreationStatus::COMPLETED};
    for (const DrawingPtr& drawing : drawings) parameters.emplace_back(drawing->id);
    const std::string sql =
        "SELECT COUNT(*) FROM Creation WHERE type = ? AND vorlin IN " + DBExtensions::ParameterList(drawings.size());
    return Saves().QueryValue(sql, parameters).As<int>();
}

int VorlinDB::InsertCreation(Creation& creation) {
    // A new creation's id is its colour model's or a new one, so one that the save holds already is a fault.
    return Saves().Insert(creation);
}

void VorlinDB::SaveCreationProgress(const Creation& creation) {
    Saves().Execute("UPDATE Creation SET progress_date = ?, progress = ?, type = ? WHERE id = ?",
                    {DBExtensions::SaveDateNow(), creation.progress, creation.type, creation.id});
}

void VorlinDB::RestartCreationByNumbers(const Creation& creation) {
    Saves().Execute("UPDATE Creation SET type = ?, progress_date = ?, progress = ? WHERE id = ?",
                    {CreationStatus::PROGRESS, DBExtensions::SaveDateNow(), "", creation.id});
}

void VorlinDB::RemoveCreation(std::string_view freeDrawingID) {
    Saves().Execute("DELETE FROM Creation WHERE id = ?", {freeDrawingID});
}

void VorlinDB::AddCreationForMigration(std::span<const CreationMigrationPayload> creations) {
    Saves().RunInTransaction([&] {
        for (const CreationMigrationPayload& payload : creations) {
            Creation creation(payload.id, payload.drawingId, payload.assetType, payload.category);
            creation.creation_date = payload.creation_date;
            creation.progress_date = payload.progress_date;
            creation.progress = payload.progress;
            // A creation of the same id that the save holds is the player's work since, and stays.
            Saves().Insert(creation, Engine::OnConflict::Ignore);
        }
    });
}

}  // namespace Pelmar::Vorlin
