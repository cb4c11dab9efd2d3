#include "app/data/database/SaveRecovery.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <map>
#include <ranges>

#include "app/data/records/Creation.hpp"
#include "app/data/records/UnlockedAsset.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Paths.hpp"

namespace Pelmar::Vorlin::SaveRecovery {
namespace {

/// A copy is read, so that the journal that it may need is played back into the copy and not into the kept file.
constexpr std::string_view kCopyName = "SaveDB.recovering";
constexpr std::string_view kJournal = "-journal";

template <class Record>
struct NumberedRow {
    void MapColumns(Engine::ColumnMap& columns) {
        columns.Map("rowid", rowid);
        record.MapColumns(columns);
    }

    std::int64_t rowid = 0;
    Record record;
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

void DeleteCopy(const std::string& copy) {
    Engine::Files::Delete(copy).OrLog();
    Engine::Files::Delete(copy + std::string(kJournal)).OrLog();
}

}  // namespace

Outcome CopyReadableRows(Engine::Database& save, const std::string& damagedPath) {
    Outcome outcome;
    const std::string copy = Engine::Paths::Join(Engine::Paths::Persistent(), kCopyName);
    DeleteCopy(copy);
    std::map<std::int64_t, Creation> creations;
    std::map<std::int64_t, UnlockedAsset> assets;
    try {
        Engine::Files::Copy(damagedPath, copy).OrThrow();
        const std::string journal = damagedPath + std::string(kJournal);
        if (Engine::Files::Exists(journal)) Engine::Files::Copy(journal, copy + std::string(kJournal)).OrThrow();
        Engine::Database damaged;
        damaged.workingName = kCopyName;
        damaged.Initialize();
        creations = ReadableRows<Creation>(damaged, "Creation", outcome.whole);
        assets = ReadableRows<UnlockedAsset>(damaged, "unlocked_asset", outcome.whole);
    } catch (const std::exception&) {
        outcome.whole = false;
    }
    DeleteCopy(copy);

    try {
        save.RunInTransaction([&] {
            for (const Creation& creation : creations | std::views::values) {
                outcome.creations += save.Execute(
                    "INSERT OR IGNORE INTO Creation (id, vorlin, type, category, creation_date, progress_date, "
                    "progress) VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {creation.id, creation.vorlin, creation.type, creation.category, creation.creation_date,
                     creation.progress_date, creation.progress});
            }
            for (const UnlockedAsset& asset : assets | std::views::values) {
                outcome.unlockedAssets +=
                    save.Execute("INSERT INTO unlocked_asset (asset_id, asset_type, date) VALUES (?, ?, ?)",
                                 {asset.asset_id, asset.asset_type, asset.date});
            }
        });
    } catch (const Engine::DatabaseError&) {
        // As on a full disk: the new save stays empty, and the kept one holds every row still.
        outcome = {.whole = false};
    }
    return outcome;
}

}  // namespace Pelmar::Vorlin::SaveRecovery
