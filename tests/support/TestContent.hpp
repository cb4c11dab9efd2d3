#pragma once

#include <string>

#include "app/data/database/VorlinDB.hpp"
#include "engine/data/Deflate.hpp"

/// Changes the installed content database of the running app; the changes outlast a restart once they are kept. Put
/// many of them into one `Database().RunInTransaction`.
namespace Pelmar::Testing::TestContent {

inline Engine::Database& Database() {
    return Vorlin::VorlinDB::Instance().vorlinDB;
}

/// Else the next start installs the shipped content again.
inline void Keep() {
    Vorlin::VorlinDB::KeepInstalledContent();
}

inline void Clear() {
    for (const std::string table : {"Drawing", "ByNumber", "VorlinCategory"})
        Database().Execute("DELETE FROM " + table);
}

inline void AddCategory(const Vorlin::VorlinCategory& category) {
    Database().Execute(
        "INSERT OR REPLACE INTO VorlinCategory (id, banner, hexColor, numToUnlock, catOrder, calendarMode, "
        "startEndDate) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {category.id, category.banner, category.hexColor, category.numToUnlock, category.catOrder,
         category.calendarMode, category.startEndDate});
}

/// A picture of three slots (a pear, an oval, a pear) with no colour model and no preview.
inline void AddDrawing(const std::string& id, const std::string& category,
                       const std::string& releaseDate = "2020-01-01 00:00", int bannerOrder = 0) {
    constexpr std::string_view kModel = R"({"viewBox": [800, 800], "slots": [{"e": 9, "p": [-200, 0], "t": 0, "s": 2},
        {"e": 8, "p": [0, 0], "t": 0, "s": 2}, {"e": 9, "p": [200, 0], "t": 0, "s": 2}]})";
    Database().Execute(
        "INSERT OR REPLACE INTO Drawing (id, category, releaseDate, bannerOrder, model) VALUES (?, ?, ?, ?, ?)",
        {id, category, releaseDate, bannerOrder, Engine::Deflate::Compress(Engine::ToBytes(kModel))});
}

/// For a picture of `AddDrawing`: the first step holds the pears, the second the oval.
inline void AddColorModel(const std::string& id, const std::string& drawingID, bool isDefault = true,
                          const std::string& gemKeys = "poire-001C,ovale-002") {
    Database().Execute(
        "INSERT OR REPLACE INTO ByNumber (id, drawingID, isDefault, data, gemKeys) VALUES (?, ?, ?, ?, ?)",
        {id, drawingID, isDefault, Engine::Deflate::Compress(Engine::ToBytes("!\"!")), gemKeys});
}

}  // namespace Pelmar::Testing::TestContent
