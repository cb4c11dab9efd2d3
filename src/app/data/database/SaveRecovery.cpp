#include "app/data/database/SaveRecovery.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <utility>

#include "app/data/records/Creation.hpp"
#include "app/data/records/UnlockedAsset.hpp"
#include "engine/data/Strings.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Paths.hpp"

namespace Pelmar::Vorlin::SaveRecovery {
namespace {

/// A copy is read, so that the journal that it may need is played back into the copy and not into the kept file.
constexpr std::string_view kCopyName = "SaveDB.recovering";
constexpr std::string_view kJournal = "-journal";
constexpr std::string_view kAsideMark = ".damaged";

/// A row of the save's table of the kept saves that it has taken in, by file name. Only a repair makes the table.
struct TakenSave {
    static constexpr std::string_view kTable = "kept_damaged_save";

    void MapColumns(Engine::ColumnMap& columns) { columns.Map("name", name); }

    std::string name;
};

template <class Record>
struct NumberedRow {
    void MapColumns(Engine::ColumnMap& columns) {
        columns.Map("rowid", rowid);
        record.MapColumns(columns);
    }

    std::int64_t rowid = 0;
    Record record;
};

/// What could be read of one kept save.
struct KeptRows {
    std::string name;
    std::map<std::int64_t, Creation> creations;
    std::map<std::int64_t, UnlockedAsset> assets;
    std::map<std::int64_t, TakenSave> taken;
    bool whole = true;
};

/// The table's rows by their number: from the first on and from the last back, each way up to the first page that
/// cannot be read. The table is read without its indexes, which may be the damaged part.
template <class Record>
std::map<std::int64_t, Record> ReadableRows(Engine::Database& damaged, std::string_view table, bool& whole) {
    std::map<std::int64_t, Record> rows;
    for (const std::string_view order : {"ASC", "DESC"}) {
        try {
            damaged.ForEachRow(fmt::format("SELECT rowid, * FROM {} NOT INDEXED ORDER BY rowid {}", table, order), {},
                               [&](Engine::ColumnMap& columns) {
                                   NumberedRow<Record> row;
                                   row.MapColumns(columns);
                                   // Backwards, the reading stops where the rows read forwards end.
                                   return rows.try_emplace(row.rowid, std::move(row.record)).second;
                               });
            return rows;
        } catch (const Engine::DatabaseError&) {
            whole = false;
        }
    }
    return rows;
}

bool HasTable(Engine::Database& db, std::string_view table) {
    return !db.QueryValue("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE", {table}).IsNull();
}

void DeleteCopy(const std::string& copy) {
    Engine::Files::Delete(copy).OrLog();
    Engine::Files::Delete(copy + std::string(kJournal)).OrLog();
}

KeptRows Read(const std::string& keptPath) {
    KeptRows kept{.name = std::filesystem::path(keptPath).filename().string()};
    const std::string copy = Engine::Paths::Join(Engine::Paths::Persistent(), kCopyName);
    DeleteCopy(copy);
    try {
        Engine::Files::Copy(keptPath, copy).OrThrow();
        const std::string journal = keptPath + std::string(kJournal);
        if (Engine::Files::Exists(journal)) Engine::Files::Copy(journal, copy + std::string(kJournal)).OrThrow();
        Engine::Database damaged;
        damaged.workingName = kCopyName;
        damaged.Initialize();
        kept.creations = ReadableRows<Creation>(damaged, Creation::kTable, kept.whole);
        kept.assets = ReadableRows<UnlockedAsset>(damaged, UnlockedAsset::kTable, kept.whole);
        if (HasTable(damaged, TakenSave::kTable)) {
            kept.taken = ReadableRows<TakenSave>(damaged, TakenSave::kTable, kept.whole);
        }
    } catch (const std::exception&) {
        kept.whole = false;
    }
    DeleteCopy(copy);
    return kept;
}

/// The number in the name of a save set aside beside `saveName`: 1 for the first, which has none.
std::optional<int> AsideNumber(std::string_view name, std::string_view saveName) {
    const std::string first = std::string(saveName) + std::string(kAsideMark);
    if (!name.starts_with(first)) return std::nullopt;
    const std::string_view number = name.substr(first.size());
    if (number.empty()) return 1;
    if (number.size() > 9 || !std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(std::string(number));
}

/// Newest first: each is set aside under the first free number.
std::vector<std::string> KeptSaves(const std::string& savePath) {
    const std::filesystem::path save(savePath);
    std::vector<std::pair<int, std::string>> kept;
    for (const std::string& path : Engine::Files::List(save.parent_path().string())) {
        const auto number = AsideNumber(std::filesystem::path(path).filename().string(), save.filename().string());
        if (number) kept.emplace_back(*number, path);
    }
    std::ranges::sort(kept, std::greater{});
    std::vector<std::string> paths;
    for (auto& [number, path] : kept) paths.push_back(std::move(path));
    return paths;
}

std::set<std::string> TakenBy(Engine::Database& save) {
    std::set<std::string> names;
    if (!HasTable(save, TakenSave::kTable)) return names;
    for (TakenSave& taken : save.Query<TakenSave>("SELECT name FROM kept_damaged_save")) {
        names.insert(std::move(taken.name));
    }
    return names;
}

/// Those kept saves of which neither `save` nor a newer kept save has taken in the rows, newest first.
std::vector<KeptRows> ReadUntaken(Engine::Database& save) {
    std::set<std::string> taken = TakenBy(save);
    std::vector<KeptRows> untaken;
    for (const std::string& path : KeptSaves(save.WorkingPath())) {
        if (taken.contains(std::filesystem::path(path).filename().string())) continue;
        KeptRows kept = Read(path);
        taken.insert(kept.name);
        // A save that names the file that it was set aside as took in an older one of that name, gone by then.
        std::erase_if(kept.taken, [&](const auto& row) { return row.second.name == kept.name; });
        for (const TakenSave& older : kept.taken | std::views::values) taken.insert(older.name);
        untaken.push_back(std::move(kept));
    }
    return untaken;
}

}  // namespace

std::string SetAside(const std::string& savePath) {
    const std::string aside = Engine::Files::FreeName(savePath + std::string(kAsideMark));
    const std::string journal = savePath + std::string(kJournal);
    // The journal goes first: the save cannot be read without it, and it is nothing without the save.
    if (Engine::Files::Exists(journal)) Engine::Files::Move(journal, aside + std::string(kJournal)).OrThrow();
    Engine::Files::Move(savePath, aside).OrThrow();
    return aside;
}

Outcome TakeInKeptSaves(Engine::Database& save) {
    std::vector<KeptRows> untaken = ReadUntaken(save);
    Outcome outcome;
    if (untaken.empty()) return outcome;
    try {
        save.RunInTransaction([&] {
            save.Execute("CREATE TABLE IF NOT EXISTS kept_damaged_save(name TEXT NOT NULL PRIMARY KEY)");
            for (KeptRows& kept : untaken) {
                // What the save holds already is newer, or was the player's own choice since.
                for (Creation& creation : kept.creations | std::views::values) {
                    outcome.creations += save.Insert(creation, Engine::OnConflict::Ignore);
                }
                for (UnlockedAsset& asset : kept.assets | std::views::values) {
                    outcome.unlockedAssets += save.Insert(asset, Engine::OnConflict::Ignore);
                }
                for (TakenSave& older : kept.taken | std::views::values) save.Insert(older, Engine::OnConflict::Ignore);
                TakenSave itself{kept.name};
                save.Insert(itself, Engine::OnConflict::Ignore);
                outcome.taken.push_back(kept.name);
                outcome.whole = outcome.whole && kept.whole;
            }
        });
    } catch (const Engine::DatabaseError&) {
        // As on a full disk: the save is as it was, and the next start tries again.
        outcome = {.whole = false};
    }
    return outcome;
}

}  // namespace Pelmar::Vorlin::SaveRecovery
