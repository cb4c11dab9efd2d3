// The queries of the content database.

#include <stdexcept>

#include "app/data/database/DBExtensions.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Drawing.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/data/Deflate.hpp"

namespace Pelmar::Vorlin {
namespace {

// Makes a LIKE pattern: `ab` becomes `%ab%`. Since `%` also matches nothing at all, the text is
// found at the start and the end of a column as well.
std::string PatternContaining(std::string_view text) {
    return '%' + std::string(text) + '%';
}

DrawingPtr FirstDrawingOf(const std::vector<DrawingPtr>& drawings) {
    return drawings.empty() ? nullptr : drawings.front();
}

std::set<std::string> IdSetOf(const std::vector<Engine::SqlRow>& rows) {
    std::set<std::string> ids;
    // The id must be the first column of the query. The end is only a hint, which makes inserting
    // cheap when the rows come in ascending order; in another order the set is still right.
    for (const Engine::SqlRow& row : rows) ids.insert(ids.end(), row.front().As<std::string>());
    return ids;
}

}  // namespace

std::string VorlinDB::LimitDateForTodayDrawing() {
    // The year comes first and the minute last, so comparing such dates as text compares them in
    // time. If today is the 5th, a release at any hour of the 5th is within the limit and one on
    // the 6th is not.
    return DBExtensions::GetFormattedTime(Engine::Clock::Now(), "yyyy-MM-dd 23:59");
}

std::vector<VorlinCategory> VorlinDB::Categories() {
    return DBExtensions::Categories(Content());
}

std::optional<VorlinCategory> VorlinDB::GetDrawingCategory(std::string_view category) {
    return Content().QueryFirstRecord<VorlinCategory>("SELECT * FROM VorlinCategory WHERE id = ?", {category});
}

int VorlinDB::NumByNumbersAvailableForCategory(const VorlinCategory& category) {
    return DBExtensions::NumByNumbersAvailableForCategory(Content(), category);
}

int VorlinDB::NumByNumbersAvailableForCategory(std::string_view categoryID) {
    const auto category = GetDrawingCategory(categoryID);
    return category ? NumByNumbersAvailableForCategory(*category) : 0;
}

std::optional<int> VorlinDB::GetBannerDiffusionCountForDrawingID(std::string_view drawingID) {
    // Only `startEndDate` is read, so nothing else in this record reflects the category's row. The
    // join finds no row for a picture whose category is not a banner.
    const auto banner = Content().QueryFirstRecord<VorlinCategory>(
        "SELECT dc.startEndDate FROM Drawing d, VorlinCategory dc "
        "WHERE d.category = dc.id AND dc.banner = 1 AND d.id = ?",
        {drawingID});
    if (!banner) return std::nullopt;
    return banner->AlreadyDisplayedCount();
}

std::vector<DrawingPtr> VorlinDB::AllAvailableDrawingsWithout(std::span<const std::string> excludedCategoryIds) {
    return DBExtensions::AllAvailableDrawingsWithout(Content(), excludedCategoryIds);
}

std::vector<DrawingPtr> VorlinDB::AllDrawings() {
    return DBExtensions::AllDrawings(Content());
}

std::set<std::string> VorlinDB::AllDrawingIds() {
    return IdSetOf(Content().QueryRows("SELECT id FROM Drawing"));
}

DrawingPtr VorlinDB::GetDrawing(std::string_view drawing) {
    return FirstDrawingOf(DBExtensions::QueryDrawings(Content(), "WHERE id = ?", {drawing}));
}

std::vector<DrawingPtr> VorlinDB::GetCategoryDrawings(std::string_view category) {
    return DBExtensions::QueryDrawings(
        Content(), "WHERE category = ? AND releaseDate <= ? ORDER BY releaseDate DESC, bannerOrder ASC",
        {category, LimitDateForTodayDrawing()});
}

DrawingPtr VorlinDB::GetCategoryDrawing(std::string_view category, int index) {
    // SQLite takes a negative OFFSET as 0, so without this check -1 would give the first picture.
    if (index < 0) return nullptr;
    // Index 2 skips two rows and gives the third picture; an index past the end finds no row and
    // gives null.
    return FirstDrawingOf(DBExtensions::QueryDrawings(
        Content(), "WHERE category = ? ORDER BY bannerOrder ASC LIMIT 1 OFFSET ?", {category, index}));
}

std::string VorlinDB::GetDrawingModel(std::string_view drawing) {
    const auto packed = Content().QueryValue("SELECT model FROM Drawing WHERE id = ?", {drawing}).As<Engine::Bytes>();
    std::optional<std::string> model = Engine::Deflate::Inflate(packed);
    if (!model) throw std::runtime_error("The picture '" + std::string(drawing) + "' is missing or damaged");
    // The text lies inside the optional, so without the move it would be copied on return.
    return std::move(*model);
}

std::vector<DrawingPtr> VorlinDB::GetDrawings(std::string_view gemID) {
    std::vector<DrawingPtr> drawings;
    // There is one entry for each model, so a picture with two models that use the gem appears
    // twice. `GetGemByNumbers` has already dropped the models that have no picture.
    for (const ByNumbersPtr& model : GetGemByNumbers(gemID)) drawings.push_back(model->GetDrawing());
    return drawings;
}

std::vector<ByNumbersPtr> VorlinDB::GetDrawingByNumbers(std::string_view drawing) {
    return Content().Query<ByNumbersPtr>("SELECT * FROM ByNumber WHERE drawingID = ? ORDER BY isDefault DESC, id ASC",
                                         {drawing});
}

std::set<std::string> VorlinDB::AllByNumbersIds() {
    return IdSetOf(Content().QueryRows("SELECT id FROM ByNumber"));
}

ByNumbersPtr VorlinDB::GetByNumbers(std::string_view id) {
    // The query gives an optional that holds a pointer; both levels are folded into one, so an
    // unknown id is simply null.
    return Content()
        .QueryFirstRecord<ByNumbersPtr>("SELECT * FROM ByNumber WHERE id = ? LIMIT 1", {id})
        .value_or(nullptr);
}

std::vector<ByNumbersPtr> VorlinDB::GetDrawingIDs(std::string_view gemID) {
    return Content().Query<ByNumbersPtr>("SELECT * FROM ByNumber WHERE gemKeys LIKE ?", {PatternContaining(gemID)});
}

std::vector<ByNumbersPtr> VorlinDB::GetGemByNumbers(std::string_view gemID) {
    std::vector<ByNumbersPtr> models = GetDrawingIDs(gemID);
    // Today is taken once, so that all models are measured against the same moment. A picture
    // released at 10:00 today is later than the start of the day and is dropped, though the
    // queries that use `LimitDateForTodayDrawing` already count it as released.
    std::erase_if(models, [today = Engine::Clock::Today()](const ByNumbersPtr& model) {
        return !model->GetDrawing() || model->GetDrawing()->GetReleaseDate() > today;
    });
    return models;
}

std::vector<ByNumbersPtr> VorlinDB::GetDefaultsByNumbersWithGem(std::string_view gemID) {
    // The columns are named because both tables have an `id`, and the record needs that of the
    // model. The limit is the end of today, so unlike `GetGemByNumbers` this includes pictures
    // released in the course of the day.
    return Content().Query<ByNumbersPtr>(
        "SELECT b.id, b.drawingID, b.data, b.isDefault, b.gemKeys FROM ByNumber b, Drawing d "
        "WHERE b.drawingID = d.id AND b.isDefault = 1 AND b.gemKeys LIKE ? AND d.releaseDate <= ?",
        {PatternContaining(gemID), LimitDateForTodayDrawing()});
}

int VorlinDB::GetDrawingByNumbersCount(std::string_view drawing, std::string_view categoryID) {
    const auto category = GetDrawingCategory(categoryID);
    // Answers without looking at the picture's models, so a picture with three still counts as 1
    // here. An unknown category falls through to the full count.
    if (category && category->OffersOneModelPerDrawing()) return 1;
    return Content().QueryValue("SELECT COUNT(id) FROM ByNumber WHERE drawingID = ?", {drawing}).As<int>();
}

}  // namespace Pelmar::Vorlin
