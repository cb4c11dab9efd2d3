/*
 * Turns the library of pictures, colour models and categories into bytes: two SQLite images and
 * one JSON text. A DatabaseImage applies its schema when it is constructed, takes rows one at a
 * time through Insert, and copies the finished database out through Bytes. ContentDatabase walks
 * the categories, then the pictures and their models, and stores the texts made by
 * DrawingModelJson, StepMap and GemKeys, the first two deflated. The schemas, the order of the
 * values handed to Insert and the text formats belong together, so a change to one has to be
 * carried into the others.
 */
#include "pictures/output/Databases.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>
#include <variant>

namespace Pelmar::Tools::Pictures {
namespace {

// Insert names no columns, so ContentDatabase must list each row's values in the column order
// given here. A repeated id breaks the primary key, and the insert then throws.
constexpr const char* kContentSchema = R"(
    CREATE TABLE Drawing(id TEXT NOT NULL PRIMARY KEY, category TEXT NOT NULL, releaseDate TEXT NOT NULL,
                         bannerOrder INTEGER NOT NULL, model BLOB NOT NULL);
    CREATE INDEX Drawing_by_release ON Drawing(releaseDate);
    CREATE INDEX Drawing_by_category_and_release ON Drawing(category, releaseDate DESC, bannerOrder);
    CREATE INDEX Drawing_by_category_and_order ON Drawing(category, bannerOrder);
    CREATE TABLE ByNumber(id TEXT NOT NULL PRIMARY KEY, drawingID TEXT NOT NULL, isDefault INTEGER NOT NULL,
                          data BLOB NOT NULL, gemKeys TEXT NOT NULL);
    CREATE INDEX ByNumber_by_drawing ON ByNumber(drawingID, isDefault DESC, id);
    CREATE TABLE VorlinCategory(id TEXT NOT NULL PRIMARY KEY, banner INTEGER NOT NULL, hexColor TEXT NOT NULL,
                                numToUnlock INTEGER NOT NULL, catOrder INTEGER NOT NULL,
                                calendarMode INTEGER NOT NULL, startEndDate TEXT NOT NULL);
    CREATE INDEX VorlinCategory_by_order ON VorlinCategory(catOrder);
)";

constexpr const char* kSaveSchema = R"(
    CREATE TABLE Creation(id TEXT NOT NULL PRIMARY KEY, vorlin TEXT, type INTEGER, category TEXT, creation_date TEXT,
                          progress_date TEXT, progress TEXT);
    CREATE INDEX Creation_by_picture ON Creation(vorlin, type);
    CREATE INDEX Creation_by_category ON Creation(category, type);
    CREATE TABLE UNLOCKED_ASSET(asset_id TEXT NOT NULL, asset_type INTEGER NOT NULL, date TEXT NOT NULL);
)";

// A type of its own, so that the variant picks the Bind overload that passes a length and keeps
// zero bytes. A plain string is bound as text, up to its first zero byte.
struct Blob {
    std::string bytes;
};

/// An SQLite database that is built in memory.
class DatabaseImage {
public:
    using Value = std::variant<int, std::string, Blob>;

    explicit DatabaseImage(const char* schema) {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open(":memory:", &opened);
        // Owned before the status is checked, so that a failed opening still releases the handle
        // and Expect can read its message.
        database_.reset(opened);
        Expect(status, SQLITE_OK);
        Expect(sqlite3_exec(opened, schema, nullptr, nullptr, nullptr), SQLITE_OK);
    }

    void Insert(std::string_view table, const std::vector<Value>& row) {
        // Joins one question mark a value, so a row of three gives VALUES(?,?,?). The table's name
        // is pasted in, because SQLite cannot bind names.
        const std::string sql =
            fmt::format("INSERT INTO {} VALUES({})", table, fmt::join(std::string(row.size(), '?'), ","));
        sqlite3_stmt* prepared = nullptr;
        Expect(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &prepared, nullptr), SQLITE_OK);
        // Finalised whether Insert returns or throws, because sqlite3_close refuses a database
        // that still has open statements.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
        int column = 0;
        for (const Value& value : row) {
            // SQLite numbers its parameters from 1, hence the increment before the call.
            Expect(std::visit([&](const auto& held) { return Bind(prepared, ++column, held); }, value), SQLITE_OK);
        }
        Expect(sqlite3_step(prepared), SQLITE_DONE);
    }

    std::string Bytes() const {
        sqlite3_int64 size = 0;
        // Without flags SQLite hands over an allocation of its own, which has to go back through
        // sqlite3_free after the string has copied it.
        const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
            sqlite3_serialize(database_.get(), "main", &size, 0), sqlite3_free);
        if (!bytes) throw std::runtime_error("cannot serialise the database");
        return {bytes.get(), bytes.get() + size};
    }

private:
    static int Bind(sqlite3_stmt* statement, int column, int value) {
        return sqlite3_bind_int(statement, column, value);
    }
    static int Bind(sqlite3_stmt* statement, int column, const std::string& text) {
        // The null destructor means that SQLite keeps a pointer instead of a copy, here and for
        // blobs. The row must therefore outlive the statement, as it does within Insert.
        return sqlite3_bind_text(statement, column, text.c_str(), -1, nullptr);
    }
    static int Bind(sqlite3_stmt* statement, int column, const Blob& blob) {
        return sqlite3_bind_blob64(statement, column, blob.bytes.data(), blob.bytes.size(), nullptr);
    }

    // The message describes the latest call on this database, so the status has to come straight
    // from that call.
    void Expect(int status, int wanted) const {
        if (status != wanted) throw std::runtime_error(sqlite3_errmsg(database_.get()));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
};

/// Raw DEFLATE: a zlib stream without its header and checksum.
Blob Deflated(std::string_view text) {
    constexpr std::size_t kHeader = 2;
    constexpr std::size_t kChecksum = 4;
    // The size goes in as the buffer's capacity, large enough for the worst case, and comes back
    // as the stream's length. A stream of 20 bytes leaves 14 after the 2 of the header and the 4
    // of the checksum are cut off.
    uLongf size = compressBound(text.size());
    std::string stream(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                 text.size()) != Z_OK) {
        throw std::runtime_error("cannot deflate");
    }
    return {stream.substr(kHeader, size - kHeader - kChecksum)};
}

std::string IntervalsText(const Banner& banner) {
    std::vector<std::string> intervals;
    for (const Showing& showing : banner.showings) {
        // The last day counts in full, up to 23:59. A banner without showings gives an empty text.
        intervals.push_back(DayText(showing.first) + " 00:00->" + DayText(showing.last) + " 23:59");
    }
    return fmt::format("{}", fmt::join(intervals, ","));
}

}  // namespace

std::string DrawingModelJson(const Picture& picture) {
    std::vector<std::string> slots;
    for (const Slot& slot : picture.slots) {
        // Subtracting from 0 turns the bearing's sign round and prints a bearing of zero as 0.000,
        // where a plain minus would give -0.000. A slot of kSlotSize has the scale 1.0000.
        slots.push_back(fmt::format(R"({{"e":{},"p":[{:.2f},{:.2f}],"t":{:.3f},"s":{:.4f}}})",
                                    static_cast<int>(slot.cut), slot.centre.x, slot.centre.y, 0 - Bearing(slot.up),
                                    slot.size / kSlotSize));
    }
    return fmt::format(R"({{"viewBox":[{0:.0f},{0:.0f}],"slots":[{1}]}})", kViewBox, fmt::join(slots, ","));
}

std::string StepMap(const Picture& picture, const ColorModel& model) {
    // A slot that no step claims stays a space. The marks follow the character codes, so the first
    // three steps get '!', '"' and '#'.
    std::string map(picture.slots.size(), ' ');
    char mark = '!';
    for (const Step& step : model.steps) {
        for (const std::size_t index : step.slots) map[index] = mark;
        ++mark;
    }
    return map;
}

std::string GemKeys(const ColorModel& model) {
    std::vector<std::string> keys;
    // A step with both flags ends in "CM", always in that order.
    for (const Step& step : model.steps)
        keys.push_back(step.gem->id + (step.givesColors ? "C" : "") + (step.magic ? "M" : ""));
    return fmt::format("{}", fmt::join(keys, ","));
}

std::string ContentDatabase(const Library& library) {
    DatabaseImage database(kContentSchema);
    int order = 0;
    for (const Category& category : library.categories) {
        // A category without a banner still needs a value in each column, so it takes those of a
        // default Banner, and the banner column holds 0.
        const Banner banner = category.banner.value_or(Banner{});
        database.Insert("VorlinCategory", {category.id, category.banner.has_value(), category.hexColor,
                                           banner.numToUnlock, order++, banner.calendarMode, IntervalsText(banner)});
    }
    for (const Picture& picture : library.pictures) {
        database.Insert("Drawing", {picture.id, picture.category, picture.releaseDate, picture.bannerOrder,
                                    Deflated(DrawingModelJson(picture))});
        for (const ColorModel& model : picture.models) {
            // The comparison of addresses marks the picture's first model as the default one, the
            // same model that Illustrator draws.
            database.Insert("ByNumber", {model.id, picture.id, &model == &picture.models.front(),
                                         Deflated(StepMap(picture, model)), GemKeys(model)});
        }
    }
    return database.Bytes();
}

std::string EmptySaveDatabase() {
    return DatabaseImage(kSaveSchema).Bytes();
}

std::string LevelsJson(const Library& library) {
    // Made an array explicitly, so that a library without levels gives [] and not null.
    nlohmann::json levels = nlohmann::json::array();
    for (const Level& level : library.levels) {
        levels.push_back({{"count", level.count}, {"gem", level.gem}, {"vorlin", level.pictures}});
    }
    return nlohmann::json{{"levels", levels}}.dump(2);
}

}  // namespace Pelmar::Tools::Pictures
