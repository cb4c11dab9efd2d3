/*
 * Handles a player's picture as a database row and a preview file. Every change of the row passes
 * through Store, which tries the write and has a copy of the creation kept in memory if it does
 * not go through. A new creation is flagged as awaiting insertion, so its first write inserts the
 * row and later ones update it. Previews follow the same idea, with the file first and memory as
 * the reserve, and readers must look in both.
 */
#include "app/data/records/Creation.hpp"

#include <fmt/core.h>

#include <string>
#include <utility>
#include <vector>

#include "app/data/config/Facade.hpp"
#include "app/data/database/DBExtensions.hpp"
#include "app/data/database/UnsavedChanges.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Drawing.hpp"
#include "engine/data/Guid.hpp"
#include "engine/network/Uri.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/storage/Paths.hpp"
#include "painting/model/DrawingModel.hpp"
#include "painting/model/ProgressText.hpp"

namespace Pelmar::Vorlin {
namespace {

/// An id may come from a migrated save, so one that would name another folder is escaped.
std::string PreviewPathOf(std::string_view creationID) {
    const std::string name = std::string(creationID) + ".jpg";
    // The id "a/b" gives "a/b.jpg", which is no plain file name, so it is escaped and the preview
    // stays directly in the folder.
    return Engine::Paths::Join(Creation::PreviewFolder(),
                               Engine::Paths::IsPlainFileName(name) ? name : Engine::Uri::Escape(name));
}

// Store recognises a deletion by the address of this function, so a deletion must pass this one
// and not an equivalent.
void RemoveRow(const Creation& creation) {
    VorlinDB::RemoveCreation(creation.id);
}

}  // namespace

CreationPtr Creation::Get(std::string_view creationID) {
    return VorlinDB::CreationsWithID(creationID);
}

CreationPtr Creation::CreateNewByNumber(const ByNumbers& byNumber) {
    const Drawing& drawing = Drawing::Require(byNumber.GetDrawing(), byNumber.drawingID);
    // Taking over the model's id is what lets GetOrCreate find this creation again, and
    // FetchColorModel the model.
    return Inserted(std::make_shared<Creation>(byNumber.id, drawing.id, CreationStatus::PROGRESS, drawing.category));
}

CreationPtr Creation::CreateNewFreeCreation(const std::string& drawingID,
                                            const std::optional<std::string>& creationID) {
    const std::string categoryID = Drawing::Require(Drawing::Get(drawingID), drawingID).category;
    // The constructor without a status makes it STATIC.
    return Inserted(std::make_shared<Creation>(creationID ? *creationID : Engine::NewGuid(), drawingID, categoryID));
}

CreationPtr Creation::GetOrCreate(const ByNumbers& byNumber) {
    const CreationPtr existing = Get(byNumber.id);
    return existing ? existing : CreateNewByNumber(byNumber);
}

CreationPtr Creation::Inserted(CreationPtr creation) {
    // Must be set before Store. While it is, Write inserts the row and never calls the update,
    // which is why a null one will do.
    creation->awaitsInsertion_ = true;
    creation->Store(nullptr);
    return creation;
}

std::vector<CreationIds> Creation::CreationsIdsWithType(CreationStatus status) {
    return VorlinDB::CreationsIdsWithType(status);
}

std::string Creation::URI(std::string_view creationID, std::string_view drawingID) {
    const std::string path = PreviewPathOf(creationID);
    // A preview kept in memory counts as shown although there may be no file at its path; the
    // address is that of the path in both cases.
    const bool shown = UnsavedChanges::Current().PreviewAt(path) || Engine::Files::Exists(path);
    return shown ? Engine::Uri::FromPath(path) : Drawing::ImageUriForID(drawingID);
}

ImageSource Creation::Preview(std::string_view creationID, std::string_view drawingID) {
    return {URI(creationID, drawingID), Drawing::ImageUriForID(drawingID)};
}

std::string Creation::PreviewFolder() {
    return Engine::Paths::Join(Engine::Paths::Persistent(), "__creations__");
}

void Creation::Setup() {
    Engine::Files::CreateFolder(PreviewFolder(), Engine::Files::Existing::Close).OrLog();
}

// Relies on creation_date being declared before progress_date, since members are initialised in
// the order of their declaration. Both start out equal.
Creation::Creation() : creation_date(DBExtensions::SaveDateNow()), progress_date(creation_date) {}

Creation::Creation(std::string creationID, std::string drawingID, CreationStatus status, std::string categoryID)
    : Creation() {
    // Assigned in the body, because a constructor that delegates can't initialise members itself.
    id = std::move(creationID);
    vorlin = std::move(drawingID);
    type = status;
    category = std::move(categoryID);
}

Creation::Creation(std::string creationID, std::string drawingID, std::string categoryID)
    : Creation(std::move(creationID), std::move(drawingID), CreationStatus::STATIC, std::move(categoryID)) {}

Creation::Creation(std::string drawingID, std::string categoryID)
    : Creation(Engine::NewGuid(), std::move(drawingID), std::move(categoryID)) {}

// Needs a model that isn't null and whose picture is in the content, as both are dereferenced
// here.
Creation::Creation(const ByNumbersPtr& colorModel)
    : ACreation(colorModel),
      id(colorModel->id),
      vorlin(colorModel->drawingID),
      type(CreationStatus::PROGRESS),
      category(colorModel->GetDrawing()->category),
      creation_date(DBExtensions::SaveDateNow()),
      progress_date(creation_date) {}

bool Creation::HasContent() const {
    // A free creation needs only its picture; one painted by numbers needs its colour model too.
    return GetDrawing() && (type == CreationStatus::STATIC || GetColorModel());
}

const DrawingPtr& Creation::GetDrawing() const {
    if (!drawing_) drawing_ = Drawing::Get(vorlin);
    return drawing_;
}

std::string Creation::SavePath() const {
    return PreviewPathOf(id);
}

/// What the disk refuses is kept in memory, and shown in place of the file, until a write goes through.
bool Creation::SaveImage(Engine::ByteView jpeg) const {
    const std::string path = SavePath();
    UnsavedChanges& unsaved = UnsavedChanges::Current();
    if (!Engine::Files::Write(path, jpeg).OrLog()) {
        // The bytes are copied, since the view need not outlive this call.
        unsaved.KeepPreview(path, Engine::Bytes(jpeg.begin(), jpeg.end()));
        return false;
    }
    // Otherwise an older preview kept in memory would still stand in for the file just written.
    unsaved.ForgetPreview(path);
    return true;
}

void Creation::Delete() {
    // Both forms of the preview have to go, or URI would still find one under this id.
    UnsavedChanges::Current().ForgetPreview(SavePath());
    Engine::Files::Delete(SavePath()).OrLog();
    // With the flag still set, Write would insert the row instead of removing it.
    awaitsInsertion_ = false;
    Store(RemoveRow);
}

float Creation::GetSlotScaleFactor() const {
    const auto& config = Facade::MainConfig();
    return type == CreationStatus::STATIC ? config.FreeCreationSlotScaleFactor : config.ByNumbersSlotScaleFactor;
}

void Creation::Restart() {
    UnsavedChanges::Current().ForgetPreview(SavePath());
    Engine::Files::Delete(SavePath()).OrLog();
    // Progress, status and date are reset before Store, so that the row written, or the copy kept,
    // already shows the restart.
    progress.clear();
    type = CreationStatus::PROGRESS;
    progress_date = DBExtensions::SaveDateNow();
    Store(VorlinDB::RestartCreationByNumbers);
}

void Creation::Save(std::span<const std::string> entries, int count) {
    // With 120 slots, a count of 120 completes the creation and 119 doesn't. A STATIC one keeps
    // its status, and a completed one doesn't go back to PROGRESS here when the count falls.
    if (type == CreationStatus::PROGRESS && count == std::ssize(GetDrawingModel()->slots)) {
        type = CreationStatus::COMPLETED;
    }
    ACreation::Save(entries, count);
    progress_date = DBExtensions::SaveDateNow();
    Store(VorlinDB::SaveCreationProgress);
}

// The order matters. A kept deletion means that the old row is still in the database, and it has
// to be noticed before Forget drops it; replacesRow_ then carries that knowledge to Write.
void Creation::Store(void (*update)(const Creation&)) {
    auto& unsaved = UnsavedChanges::Current();
    // A creation made again in the place of a deleted one, such as a calendar day's or a colour model's.
    if (awaitsInsertion_ && unsaved.Holds(id) && !unsaved.Find(id)) replacesRow_ = true;
    // This change is newer than any kept of the creation, since every screen read the creation as it was kept.
    unsaved.Forget(id);
    // The copy that is kept includes both flags, so it still knows that its row has to be inserted
    // or replaced.
    unsaved.Save(
        fmt::format("The creation '{}'", id), [&] { Write(update); },
        [&] { unsaved.Keep({.creation = *this, .update = update, .deletes = update == RemoveRow}); });
}

void Creation::Write(void (*update)(const Creation&)) {
    if (!awaitsInsertion_) return update(*this);
    // The old row has the same id, so it makes room before the insertion.
    if (replacesRow_) VorlinDB::RemoveCreation(id);
    VorlinDB::InsertCreation(*this);
    // Cleared only after the calls above have returned. If one throws, the flags stay set and
    // another try begins again with the removal.
    awaitsInsertion_ = false;
    replacesRow_ = false;
}

int Creation::ComputeTotalProgress() const {
    return Gameplay::Vorlin::ProgressText::EntryCount(progress);
}

Gameplay::Vorlin::GemPlacements Creation::GemsProgress() const {
    // A completed creation takes its gems from the colour model and ignores its progress text. A
    // step whose placements are 3 and 7 puts its key on slots 3 and 7.
    if (!IsCompleted() || !GetColorModel()) return GemsOfProgressText();
    Gameplay::Vorlin::GemPlacements gems;
    for (const auto& step : GetColorModel()->GetSteps().steps) {
        for (const int slot : step.placements) gems.Set(slot, step.key);
    }
    return gems;
}

Gameplay::Vorlin::GemPlacements Creation::GemsOfProgressText() const {
    auto [gems, malformed] = Gameplay::Vorlin::ProgressText::Read(progress, *GetDrawingModel());
    if (malformed > 0) Log::Warning("Creation '{}': skipped {} malformed entries of its progress", id, malformed);
    // A name from a structured binding isn't moved on return by itself, so without this the
    // placements would be copied.
    return std::move(gems);
}

int Creation::GemProgress(std::string_view key) const {
    // Read as the board reads it, so that a step whose every slot shows a gem is over, whatever form the save has.
    return Gameplay::Vorlin::ProgressText::CountGem(progress, *GetDrawingModel(), key);
}

void Creation::MapColumns(Engine::ColumnMap& columns) {
    // The two insertion flags are left out, as they describe this object and not the row.
    columns.Map("id", id);
    columns.Map("vorlin", vorlin);
    columns.Map("type", type);
    columns.Map("category", category);
    columns.Map("creation_date", creation_date);
    columns.Map("progress_date", progress_date);
    columns.Map("progress", progress);
}

Gameplay::Vorlin::DrawingModelPtr Creation::FetchDrawingModel() const {
    return Drawing::Require(GetDrawing(), vorlin).Model();
}

Gameplay::Vorlin::ColorModelPtr Creation::FetchColorModel() const {
    // The model is found by the creation's own id, so no column has to refer to it.
    return VorlinDB::GetByNumbers(id);
}

}  // namespace Pelmar::Vorlin
