/*
 * Answers questions about one picture of the content by asking `VorlinDB` afresh at each call.
 * Only two things are held in memory: the parsed drawing model, cached in the record on first use,
 * and the set of new pictures, which the runtime keeps for the whole game.
 */
#include "app/data/records/Drawing.hpp"

#include <set>
#include <stdexcept>

#include "app/data/config/Facade.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/records/Creation.hpp"
#include "engine/culture/Unicode.hpp"
#include "engine/data/Strings.hpp"
#include "engine/database/ColumnMap.hpp"
#include "engine/network/Uri.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "painting/model/DrawingModel.hpp"

namespace Pelmar::Vorlin {
namespace {

// Shared by `UpdateNewDrawings`, which fills it, and `IsNew`. The transparent comparator lets a
// `string_view` be looked up without building a string.
struct AllNewDrawings {
    std::set<std::string, std::less<>> ids;
};

}  // namespace

DrawingPtr Drawing::Get(std::string_view drawingID) {
    return VorlinDB::GetDrawing(drawingID);
}

const Drawing& Drawing::Require(const DrawingPtr& found, std::string_view drawingID) {
    if (!found) throw std::runtime_error(fmt::format("The content has no picture '{}'", drawingID));
    return *found;
}

void Drawing::UpdateNewDrawings(std::span<const DrawingPtr> drawings) {
    auto& ids = Engine::Runtime::Get<AllNewDrawings>().ids;
    // Ids of the former call would otherwise still count as new; an empty list leaves no picture
    // new.
    ids.clear();
    for (const DrawingPtr& drawing : drawings) ids.insert(drawing->id);
}

bool Drawing::IsNew(std::string_view drawingID) {
    return Engine::Runtime::Get<AllNewDrawings>().ids.contains(drawingID);
}

std::string Drawing::ImageUriForID(std::string_view drawingID) {
    // The id is escaped before it goes into the template, so that its characters cannot change the
    // structure of the address.
    return Engine::Strings::ReplaceAll(Facade::MainConfig().vorlin_preview_remote_url, "{0}",
                                       Engine::Uri::Escape(drawingID));
}

const std::shared_ptr<Gameplay::Vorlin::DrawingModel>& Drawing::Model() const {
    // When reading or parsing throws, the member stays unset and the next call tries again.
    if (!model_) model_ = Gameplay::Vorlin::DrawingModel::FromJson(VorlinDB::GetDrawingModel(id));
    return model_;
}

Engine::DateTime Drawing::GetReleaseDate() const {
    Log::Assert(!Engine::Unicode::Trim(releaseDate).empty(), "The picture '{}' has no release date", id);
    const auto date = Engine::DateTime::Parse(releaseDate);
    if (!date) throw std::runtime_error("The release date is not a date: " + ToString());
    return *date;
}

ImageSource Drawing::LastImage() const {
    const auto creationID = VorlinDB::LastCreationIDForVorlinID(id);
    return creationID ? Creation::Preview(*creationID, id) : ImageSource(ImageUriForID(id));
}

bool Drawing::HasCreation() const {
    // The same query as in `LastImage`, so this is true exactly when that one goes through
    // `Creation`.
    return VorlinDB::LastCreationIDForVorlinID(id).has_value();
}

Drawing::ProgressCounts Drawing::Progress() const {
    // Both members are ints, so their order matters: two models completed out of five give {2, 5}.
    return {VorlinDB::CountCompletedByNumbersFor(id), VorlinDB::GetDrawingByNumbersCount(id, category)};
}

ByNumbersPtr Drawing::GetFirstByNumbers() const {
    // The choice rests on the order in which the query returns the models.
    const std::vector<ByNumbersPtr> models = VorlinDB::GetDrawingByNumbers(id);
    return models.empty() ? nullptr : models.front();
}

std::string Drawing::ToString() const {
    return fmt::format("[Drawing: id={}, category={}, releaseDate={}]", id, category, releaseDate);
}

void Drawing::MapColumns(Engine::ColumnMap& columns) {
    columns.Map("id", id);
    columns.Map("category", category);
    columns.Map("releaseDate", releaseDate);
    columns.Map("bannerOrder", bannerOrder);
}

void DrawingExtensions::Unlock(const Drawing& drawing) {
    VorlinDB::UnlockDrawing(drawing.id);
}

}  // namespace Pelmar::Vorlin
