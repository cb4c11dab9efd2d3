/*
 * Checks the life of a creation, from its first gem to completion, restart and deletion, together
 * with its preview file. Tests begin or fetch a creation, save painted entries through it and then
 * read the result back through new queries, the save's rows or the preview folder. Entries are
 * texts of a slot, a comma and a gem, joined by colons in the stored progress. Other tests feed in
 * damaged progress texts, or make the save refuse writes and check that the answers still follow
 * what the player did.
 */
#include <fstream>

#include "app/data/records/DataTest.hpp"
#include "engine/network/Uri.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "support/Mutations.hpp"

namespace Pelmar::Vorlin {
namespace {

namespace TestContent = Testing::TestContent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::SizeIs;

class CreationTest : public DataTest {
protected:
    CreationTest() {
        TestContent::AddCategory({.id = "sea"});
        TestContent::AddDrawing("fish", "sea");
        TestContent::AddColorModel("fish_a", "fish");
        TestContent::AddColorModel("fish_b", "fish", false);
    }

    static CreationPtr Begin(const std::string& modelID = "fish_a") {
        // A second call for the same colour model gives the creation already begun, so tests also
        // use this to read back what was saved.
        return Creation::GetOrCreate(*VorlinDB::GetByNumbers(modelID));
    }
    static void Paint(Creation& creation, const std::vector<std::string>& entries) {
        // The number of placed gems goes along with the entries, and completion depends on all
        // slots being filled.
        creation.Save(entries, static_cast<int>(entries.size()));
    }

    // The picture has the slots 0 to 2. These gems differ from those of the colour model, so a
    // test can tell which of the two is shown.
    const std::vector<std::string> allSlots{"1,ovale-009", "0,poire-009", "2,poire-009"};
    // The bytes are no real picture; saving a preview stores them without decoding.
    const Engine::Bytes image = Engine::ToBytes("image");
};

TEST_F(CreationTest, ItIsCompleteWithItsLastSlotAndThenShowsItsColourModel) {
    const CreationPtr creation = Begin();
    // The clock moves between the start and the first gem, so that the two stored dates must
    // differ.
    SetNow({2027, 3, 16, 8, 5});
    Paint(*creation, {"2,poire-001", "0,poire-001"});

    CreationPtr stored = Begin();
    EXPECT_EQ(stored->type, CreationStatus::PROGRESS);
    EXPECT_EQ(stored->progress, "2,poire-001:0,poire-001");
    EXPECT_EQ(stored->creation_date, "03/15/2027 10:30");
    EXPECT_EQ(stored->progress_date, "03/16/2027 08:05");
    EXPECT_EQ(stored->ComputeTotalProgress(), 2);

    Paint(*creation, allSlots);
    stored = Begin();
    // A finished creation is stored as type 0; with another number, saves already written would be
    // read wrongly.
    EXPECT_EQ(Save().QueryValue("SELECT type FROM Creation").As<std::string>(), "0");
    // The painted -009 gems have given way to those of the colour model, grouped by gem: slots 0
    // and 2, then slot 1.
    EXPECT_THAT(stored->GemsProgress().InOrder(),
                ElementsAre(Pair(0, "poire-001"), Pair(2, "poire-001"), Pair(1, "ovale-002")));
    // One of the picture's two colour models is finished.
    EXPECT_EQ(Drawing::Get("fish")->Progress(), (Drawing::ProgressCounts{1, 2}));
    EXPECT_EQ(VorlinDB::CompletedByNumbersCount("sea"), 1);
    EXPECT_EQ(VorlinDB::CountCompletedByNumbersFor(VorlinDB::GetCategoryDrawings("sea")), 1);
}

TEST_F(CreationTest, FreeCreationsAreDistinctAndNeverComplete) {
    const CreationPtr first = Creation::CreateNewFreeCreation("fish");
    const CreationPtr second = Creation::CreateNewFreeCreation("fish");
    Paint(*first, allSlots);

    // Both stay STATIC, although the first has a gem in all three slots.
    EXPECT_THAT(Creation::CreationsIdsWithType(CreationStatus::STATIC),
                ElementsAre(CreationIds{first->id, "fish"}, CreationIds{second->id, "fish"}));
    EXPECT_EQ(first->GetColorModel(), nullptr);
    EXPECT_LT(first->GetSlotScaleFactor(), Begin("fish_b")->GetSlotScaleFactor());
}

TEST_F(CreationTest, ThePreviewShowsUntilARestartOrADeletion) {
    const CreationPtr creation = Begin();
    const std::string remote = Drawing::ImageUriForID("fish");
    const std::string local = Engine::Uri::FromPath(Creation::PreviewFolder() + "/fish_a.jpg");
    Paint(*creation, allSlots);
    // Being complete is not enough: until a preview is saved, the picture's own image is shown.
    EXPECT_EQ(Drawing::Get("fish")->LastImageURI(), remote);
    creation->SaveImage(image);
    EXPECT_EQ(Drawing::Get("fish")->LastImageURI(), local);

    // A restart drops the preview and the gems but keeps the creation, which is in progress again.
    creation->Restart();
    EXPECT_EQ(creation->URI(), remote);
    EXPECT_EQ(Begin()->type, CreationStatus::PROGRESS);
    EXPECT_FALSE(Begin()->HasProgress());

    // A preview is saved once more so that the deletion has a file to remove.
    creation->SaveImage(image);
    creation->Delete();
    EXPECT_FALSE(Drawing::Get("fish")->HasCreation());
    EXPECT_THAT(Engine::Files::List(Creation::PreviewFolder()), IsEmpty());
}

TEST_F(CreationTest, TheLatestIsFoundByDateAndNotByText) {
    // The "a" pair is the later one, on 2 January 2028. As text, "01/02/2028" sorts before
    // "12/31/2027", so comparing the stored strings would pick "b".
    for (const auto& [suffix, now] : {std::pair("a", Engine::DateTime(2028, 1, 2)), {"b", {2027, 12, 31}}}) {
        SetNow(now);
        Begin(std::string("fish_") + suffix);
        Creation::CreateNewFreeCreation("fish", std::string("free_") + suffix);
    }
    // This row has a date that cannot be read and no progress at all. It must neither win the
    // search for the latest nor break the reading of gems.
    Save().Execute("INSERT INTO Creation (id, vorlin, type, progress_date) VALUES ('undated', 'fish', 1, 'soon')");

    EXPECT_EQ(VorlinDB::LastCreationIDForVorlinID("fish"), "fish_a");
    EXPECT_EQ(VorlinDB::GetDrawingFreeCreation("fish")->id, "free_a");
    EXPECT_EQ(Creation::Get("undated")->GemsProgress().Count(), 0u);
}

TEST_F(CreationTest, MalformedProgressEntriesAreSkippedAndTheRestKept) {
    const CreationPtr creation = Begin();
    creation->progress =
        "0,poire-003::7:x,poire-001:,poire-001:2x,poire-001:-1,poire-001:3,poire-001:99999999999,poire-001:2,nothing:"
        "1,<SHAPE>-026:0,poire-026";

    // Slot 0 is named twice and the last entry wins. The <SHAPE> mark takes the shape of its slot,
    // so slot 1 gets an ovale.
    EXPECT_THAT(creation->GemsProgress().InOrder(), ElementsAre(Pair(0, "poire-026"), Pair(1, "ovale-026")));
    // The eight run from "7" to "2,nothing"; the empty entry between the two colons is passed over
    // without being counted.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("skipped 8 malformed")));
}

TEST_F(CreationTest, AnyProgressTextPutsOnlyKnownGemsOnThePicturesSlots) {
    const CreationPtr creation = Begin();
    // The first list holds the texts to start from, the second the fragments that are likely to
    // upset the parser, such as a number one above the largest 32-bit int.
    Testing::Mutations mutations({"0,poire-001:1,ovale-002:2,poire-001", "2,<SHAPE>-026:1,<SHAPE>-001", ""},
                                 {":", ",", "<SHAPE>", "-", "2147483648", "0x1", " 1", "\xff", "poire-001"});
    for (int run = Testing::Mutations::Runs(); run > 0; --run) {
        creation->progress = mutations.Next();
        const auto gems = creation->GemsProgress().InOrder();
        for (const auto& [slot, gem] : gems) {
            EXPECT_TRUE(slot >= 0 && slot < 3 && Gems::GemDB::FindGemInfos(gem)) << creation->progress;
        }
        // The total may exceed the gems that can be placed, but it must not fall below them.
        EXPECT_GE(creation->ComputeTotalProgress(), std::ssize(gems)) << creation->progress;
        // The count per gem has to agree with the gems actually placed, however the text was
        // changed.
        const auto poires =
            std::ranges::count_if(gems, [](const auto& placed) { return placed.second == "poire-001"; });
        EXPECT_EQ(creation->GemProgress("poire-001"), poires) << creation->progress;
        log.TakeWarnings();
    }
}

TEST_F(CreationTest, AGemIsCountedAsPlainText) {
    const CreationPtr creation = Begin();
    creation->progress = "0,poire-001:1,ovale-002:2,poire-001";
    EXPECT_EQ(creation->GemProgress("poire-001"), 2);
    // Read as a regular expression, the first would match both poires and the second would not
    // even compile; here they are text that does not occur. An empty text counts as 0 too.
    for (const char* pattern : {"poire-00.", "(", ""}) EXPECT_EQ(creation->GemProgress(pattern), 0) << pattern;
}

TEST_F(CreationTest, NoIdLeadsOutOfThePreviewFolder) {
    // If the id were joined to the preview folder as it stands, it could lead to a file like this
    // one in a folder above.
    const std::string outside = Engine::Paths::Join(Engine::Paths::Persistent(), "photo.jpg");
    Engine::Files::WriteText(outside, "mine").OrThrow();
    const CreationPtr creation = Creation::CreateNewFreeCreation("fish", "../photo");

    // The file outside is not taken for the creation's preview, so the picture's own image is
    // given.
    EXPECT_EQ(creation->URI(), Drawing::ImageUriForID("fish"));
    EXPECT_TRUE(creation->SaveImage(image));
    EXPECT_THAT(Engine::Files::List(Creation::PreviewFolder()), ElementsAre(creation->SavePath()));
    creation->Delete();
    EXPECT_EQ(Engine::Files::ReadText(outside), "mine");
}

TEST_F(CreationTest, APreviewIsReplacedWithoutTouchingTheOldFile) {
    const CreationPtr creation = Begin();
    creation->SaveImage(image);
    // The stream is opened before the second save and read after it. It still gives the old bytes,
    // which needs the new preview to be a separate file that takes over the name.
    std::ifstream reader(creation->SavePath());

    creation->SaveImage(Engine::ToBytes("other"));
    std::string seen;
    reader >> seen;
    EXPECT_EQ(seen, "image");
    EXPECT_EQ(Engine::Files::ReadText(creation->SavePath()), "other");
}

TEST_F(CreationTest, PlayGoesOnWhileTheSaveRefusesAndTheNextSaveCatchesUp) {
    // SQLite then refuses writes while reads still work, which stands in for a disk that takes no
    // more data.
    Save().Execute("PRAGMA query_only = ON");
    const CreationPtr creation = Begin();
    Paint(*creation, {"0,poire-001"});
    // One error comes from beginning the creation and one from saving its gem; neither reaches the
    // player as an exception.
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));

    Save().Execute("PRAGMA query_only = OFF");
    Paint(*creation, {"0,poire-001", "2,poire-001"});
    EXPECT_EQ(Creation::Get("fish_a")->ComputeTotalProgress(), 2);
}

TEST_F(CreationTest, EveryQueryReadsWhatTheSaveRefusedAsThePlayerLeftIt) {
    const CreationPtr begun = Begin("fish_a");
    const CreationPtr painted = Creation::CreateNewFreeCreation("fish", "painted");
    const CreationPtr deleted = Creation::CreateNewFreeCreation("fish", "deleted");
    // What follows is dated half an hour after the creations above, so "fish_b" is the latest.
    SetNow({2027, 3, 15, 11, 0});
    Save().Execute("PRAGMA query_only = ON");
    const CreationPtr finished = Begin("fish_b");
    Paint(*finished, allSlots);
    Paint(*painted, {"0,poire-001"});
    deleted->Delete();
    // Four writes were refused: beginning "fish_b", filling it, painting the free creation and
    // deleting the other.
    EXPECT_THAT(log.TakeErrors(), SizeIs(4));

    // The rows in the save still show the old state while writes are refused, so these queries
    // have to take the unsaved changes into account, the deletion included.
    const auto expectAsLeft = [] {
        EXPECT_TRUE(Creation::Get("fish_b")->IsCompleted());
        EXPECT_FALSE(Creation::Get("deleted"));
        EXPECT_THAT(Creation::CreationsIdsWithType(CreationStatus::COMPLETED),
                    ElementsAre(CreationIds{"fish_b", "fish"}));
        EXPECT_THAT(Creation::CreationsIdsWithType(CreationStatus::PROGRESS),
                    ElementsAre(CreationIds{"fish_a", "fish"}));
        EXPECT_THAT(Creation::CreationsIdsWithType(CreationStatus::STATIC),
                    ElementsAre(CreationIds{"painted", "fish"}));
        EXPECT_EQ(VorlinDB::LastCreationIDForVorlinID("fish"), "fish_b");
        EXPECT_EQ(VorlinDB::GetDrawingFreeCreation("fish")->ComputeTotalProgress(), 1);
        EXPECT_EQ(VorlinDB::CompletedByNumbersCount("sea"), 1);
        EXPECT_EQ(VorlinDB::CountCompletedByNumbersFor("fish"), 1);
        EXPECT_EQ(VorlinDB::CountCompletedByNumbersFor(std::vector{Drawing::Get("fish")}), 1);
    };
    expectAsLeft();

    // The next save that the disk takes writes them all as they were read.
    Save().Execute("PRAGMA query_only = OFF");
    Paint(*begun, {"0,poire-001"});
    expectAsLeft();
    // "fish_a", "fish_b" and "painted" remain; the deletion has reached the save as well.
    EXPECT_EQ(Save().QueryValue("SELECT COUNT(*) FROM Creation").As<int>(), 3);
    EXPECT_EQ(Save().QueryValue("SELECT progress FROM Creation WHERE id = 'painted'").As<std::string>(), "0,poire-001");
}

TEST_F(CreationTest, ItKnowsWhenItsContentHasGone) {
    Begin();
    Creation::CreateNewFreeCreation("fish", "free");
    // A creation by numbers needs its colour model, while a free one needs just its picture.
    TestContent::Database().Execute("DELETE FROM ByNumber");
    EXPECT_FALSE(Creation::Get("fish_a")->HasContent());
    EXPECT_TRUE(Creation::Get("free")->HasContent());

    TestContent::Clear();
    EXPECT_FALSE(Creation::Get("free")->HasContent());
    // Asking for the picture when it is gone throws instead of giving null, so callers have to ask
    // HasContent first.
    EXPECT_THROW(Creation::Get("free")->GetDrawingModel(), std::runtime_error);
}

}  // namespace
}  // namespace Pelmar::Vorlin
