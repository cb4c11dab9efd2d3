/*
 * Checks the queries that list pictures and colour models: what counts as released, in which order
 * results come and how ids are matched. The fixture sets release dates around the fixed clock of
 * 15 March 2027, 10:30, and gives one picture several colour models. Tests compare lists of ids,
 * in order where the order is part of the rule.
 */
#include "app/data/records/DataTest.hpp"
#include "app/data/records/LibraryModel.hpp"

namespace Pelmar::Vorlin {
namespace {

namespace TestContent = Testing::TestContent;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class ContentQueriesTest : public DataTest {
protected:
    ContentQueriesTest() {
        TestContent::AddCategory({.id = "sea", .catOrder = 2});
        // Added second but with the lower order, so it has to come first in the list of
        // categories.
        TestContent::AddCategory({.id = "l'eau", .catOrder = 1});
        TestContent::AddDrawing("old", "sea", "2020-01-01 00:00", 3);
        // This one comes out later today and the next one at midnight, so the pair marks the limit
        // of what the lists hold.
        TestContent::AddDrawing("tonight", "sea", "2027-03-15 23:30", 2);
        TestContent::AddDrawing("tomorrow", "sea", "2027-03-16 00:00", 1);
        TestContent::AddDrawing("lake", "l'eau", "2027-03-15 00:00");
        for (const std::string id : {"old", "tonight", "tomorrow", "lake"}) TestContent::AddColorModel(id + "_z", id);
        TestContent::AddColorModel("old_b", "old", false);
        // Added after "old_b" and with other gems, so neither the order of insertion nor a search
        // for "poire-001" can find it by luck.
        TestContent::AddColorModel("old_a", "old", false, "poire-007,ovale-002");
    }
};

TEST_F(ContentQueriesTest, ListsHoldWhatIsReleasedByTonightNewestFirst) {
    EXPECT_EQ(VorlinDB::Categories().front().id, "l'eau");
    EXPECT_THAT(Ids(VorlinDB::AllAvailableDrawingsWithout({})), ElementsAre("tonight", "lake", "old"));
    EXPECT_THAT(Ids(VorlinDB::GetCategoryDrawings("sea")), ElementsAre("tonight", "old"));

    const LibraryModel row(*VorlinDB::GetDrawingCategory("sea"), VorlinDB::GetCategoryDrawings("sea"));
    EXPECT_THAT(row.drawingIds, ElementsAre("tonight", "old"));
    // Three colour models of "old" and one of "tonight" make 4; that of "tomorrow" does not count
    // yet.
    EXPECT_EQ(row.numAvailableByNumbers, 4);
    EXPECT_EQ(VorlinDB::NumByNumbersAvailableForCategory("gone"), 0);
}

TEST_F(ContentQueriesTest, BannerOrderAlsoCountsUnreleasedPictures) {
    // The orders 1, 2 and 3 become the indices 0, 1 and 2. An index outside them gives null.
    EXPECT_EQ(VorlinDB::GetCategoryDrawing("sea", 0)->id, "tomorrow");
    EXPECT_EQ(VorlinDB::GetCategoryDrawing("sea", 2)->id, "old");
    EXPECT_EQ(VorlinDB::GetCategoryDrawing("sea", 3), nullptr);
    EXPECT_EQ(VorlinDB::GetCategoryDrawing("sea", -1), nullptr);
}

TEST_F(ContentQueriesTest, AnIdWithAQuoteIsOnlyAnId) {
    // Both texts are compared as whole category ids: the first takes out "lake", the second
    // matches nothing and leaves the query as it is.
    const std::vector<std::string> excluded{"l'eau", "x') OR 1 = 1 --"};
    EXPECT_THAT(Ids(VorlinDB::AllAvailableDrawingsWithout(excluded)), ElementsAre("tonight", "old"));

    TestContent::AddDrawing("l'onde", "l'eau");
    EXPECT_THAT(VorlinDB::UnlockDrawing("l'onde"), ElementsAre("l'onde"));
    EXPECT_THAT(VorlinDB::UnlockDrawing("l'onde"), IsEmpty());
    EXPECT_EQ(VorlinDB::GetNonCalendarBannerProgression("l'eau").reached, 1);
}

TEST_F(ContentQueriesTest, TheDefaultColourModelComesFirstAndThenTheLowestId) {
    EXPECT_THAT(Ids(VorlinDB::GetDrawingByNumbers("old")), ElementsAre("old_z", "old_a", "old_b"));
    // Stored again without the default mark, "old_z" loses its lead and the lowest id comes first.
    TestContent::AddColorModel("old_z", "old", false);
    EXPECT_EQ(Drawing::Get("old")->GetFirstByNumbers()->id, "old_a");
}

TEST_F(ContentQueriesTest, TheTwoSearchesByGemDifferOnTodayAndOnDefaults) {
    TestContent::AddColorModel("orphan", "gone");
    // This search takes models that are not defaults but leaves out "tonight_z", whose picture
    // comes out at 23:30. The other does the reverse. Both drop "orphan", which has no picture.
    EXPECT_THAT(Ids(VorlinDB::GetGemByNumbers("poire-001")), UnorderedElementsAre("old_z", "old_b", "lake_z"));
    EXPECT_THAT(Ids(VorlinDB::GetDefaultsByNumbersWithGem("poire-001")),
                UnorderedElementsAre("old_z", "tonight_z", "lake_z"));
}

TEST_F(ContentQueriesTest, EachUpdateReplacesTheNewPictures) {
    EXPECT_FALSE(Drawing::IsNew("old"));
    // The given list alone decides what is new: a picture released in 2020 becomes new by being in
    // it.
    Drawing::UpdateNewDrawings(VorlinDB::GetCategoryDrawings("sea"));
    EXPECT_TRUE(Drawing::IsNew("old"));
    Drawing::UpdateNewDrawings(VorlinDB::GetCategoryDrawings("l'eau"));
    EXPECT_FALSE(Drawing::IsNew("old"));
    EXPECT_TRUE(Drawing::Get("lake")->IsNew());
}

}  // namespace
}  // namespace Pelmar::Vorlin
