/*
 * Runs SQL against a database file through the typed and the raw calls, and checks what is stored
 * after success, failure and a new start. The fixture names the file, initializes the database and
 * creates the table, in that order, before each test. StoneRecord links its fields to columns
 * through one mapping.
 */
#include <gtest/gtest.h>

#include "engine/database/Database.hpp"
#include "support/FullDisk.hpp"
#include "support/ServicesTest.hpp"

namespace Pelmar::Engine {
namespace {

struct StoneRecord {
    enum class Cut { Round, Pear };
    static constexpr std::string_view kTable = "Stone";

    std::string id;
    Cut cut = Cut::Round;
    bool rare = false;
    Bytes data;
    // The default is not empty, so a column that was not selected can be told from one that held
    // NULL.
    std::optional<std::string> note = "unread";

    void MapColumns(ColumnMap& columns) {
        columns.Map("id", id);
        columns.Map("cut", cut);
        columns.Map("rare", rare);
        columns.Map("data", data);
        columns.Map("note", note);
    }
    bool operator==(const StoneRecord&) const = default;
};

class DatabaseTest : public Testing::ServicesTest {
protected:
    DatabaseTest() {
        db.workingName = "stones";
        db.Initialize();
        // The names differ in case from those of the record, and one column has no field; neither
        // may disturb the mapping.
        db.Execute("CREATE TABLE STONE(ID TEXT PRIMARY KEY, Cut, Rare, Data, Note, Unmapped)");
    }

    int Add(const char* id) { return db.Execute("INSERT INTO Stone(id) VALUES (?)", {id}); }
    int Count() { return db.QueryValue("SELECT COUNT(*) FROM Stone").As<int>(); }

    Database db;
};

TEST_F(DatabaseTest, ARecordComesBackAsItWasInserted) {
    // The quote and the SQL in the id must arrive as plain text, which holds only if values are
    // bound and not pasted into the statement.
    StoneRecord stone{"'); DROP TABLE Stone; --é", StoneRecord::Cut::Pear, true, {0, 255, 0}, std::nullopt};
    EXPECT_EQ(db.Insert(stone), 1);

    EXPECT_EQ(db.QueryFirstRecord<StoneRecord>("SELECT * FROM Stone WHERE id = ?", {stone.id}), stone);
    EXPECT_EQ(db.Query<StoneRecord>("SELECT id FROM Stone"), std::vector{StoneRecord{.id = stone.id}});
    EXPECT_FALSE(db.QueryFirstRecord<StoneRecord>("SELECT * FROM Stone WHERE id = ?", {"other"}));
    // Empty bytes are stored as a blob of length 0, not as NULL.
    EXPECT_EQ(db.QueryRows("SELECT ?, typeof(?)", {1.5, Bytes()}).at(0).at(1).As<std::string>(), "blob");
}

TEST_F(DatabaseTest, RefusedStatementsThrowAndLeaveTheConnectionUsable) {
    Add("a");
    EXPECT_THROW(Add("a"), ConstraintError) << "a key refuses the row";
    EXPECT_THROW(db.Execute("SELEC 1"), DatabaseError);
    EXPECT_THROW(db.Execute("SELECT ?"), DatabaseError);
    EXPECT_THROW(db.Execute("SELECT 1; DELETE FROM Stone"), DatabaseError);
    // The temporary lives until the end of the whole expression, so the disk is full during this
    // Add and no longer.
    EXPECT_THROW((Testing::FullDisk(), Add("b")), DatabaseError);
    EXPECT_EQ(Add("b"), 1);
    // Only "a" and the later "b" are there, so the DELETE after the semicolon never ran.
    EXPECT_EQ(Count(), 2);
}

TEST_F(DatabaseTest, AFailedTransactionStoresNothing) {
    const auto addTwice = [&] { Add("a"), Add("a"); };
    EXPECT_THROW(db.RunInTransaction(addTwice), DatabaseError);
    EXPECT_EQ(Count(), 0);

    db.RunInTransaction([&] { Add("a"), Add("b"); });
    db.Initialize();
    EXPECT_EQ(Count(), 2);
}

TEST_F(DatabaseTest, AStatementCanRunInsideItsOwnRows) {
    Add("a"), Add("b");
    std::size_t pairs = 0;
    db.ForEachRow("SELECT id FROM Stone", {}, [&](ColumnMap&) {
        // Two outer rows times two inner rows make 4; a cursor shared by both queries would upset
        // the count.
        pairs += db.QueryRows("SELECT id FROM Stone").size();
        return true;
    });
    EXPECT_EQ(pairs, 4u);
}

TEST_F(DatabaseTest, TheShippedFileReplacesTheInstalledOneOnlyWhenAsked) {
    // Taken before the row is added, so this copy holds the table but no rows.
    const Bytes shipped = *Files::ReadBytes(db.WorkingPath());
    Add("a");

    db.databaseFile = shipped;
    db.Initialize();
    EXPECT_EQ(Count(), 1);

    db.databaseFile = shipped;
    db.overwriteIfExists = true;
    db.Initialize();
    EXPECT_EQ(Count(), 0);
}

}  // namespace
}  // namespace Pelmar::Engine
