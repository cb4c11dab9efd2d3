/*
 * Tests the gem catalogue twice over. The first fixture replaces the database, and where needed
 * the order list, with a few entries written by hand, to pin down how entries are read, sorted,
 * rejected and matched with their art. The second reads the shipped data and checks that it is
 * complete and consistent. In the handwritten tests the entries are added before the catalogue is
 * first asked for anything.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "engine/storage/Resources.hpp"
#include "gems/GemTest.hpp"
#include "gems/catalogue/GemDB.hpp"

namespace Pelmar::Gems {
namespace {

using Engine::Json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class HandWrittenCatalogue : public Testing::GameTest {
protected:
    /// `changes` is a JSON object of the members that differ from a sound entry.
    void Add(const std::string& id, std::string_view changes = "{}") {
        Json entry = *Json::Parse(R"({"name":"ruby","pack":"vorlin","primary_for_date":true,"date":"29/02",
            "color_text":"#F00","color_oblong1":"#00FF00","color_oblong2":"blue","computed_avg_color":"#808080",
            "symbolism":"love","shadowOffset":[3,3],"size":[50,74],"sparkles":{}})");
        entry.Set("key", id);
        const Json changed = *Json::Parse(changes);
        // A changed member replaces the whole value and is not merged: new sparkles drop the
        // default ones altogether.
        for (const auto& [name, value] : changed.Members()) entry.Set(name, value);
        database_.Set(id, entry);
        // The override takes the complete text, so it is set again after each entry and holds all
        // those added so far.
        Engine::Resources::Override("gems_database", database_.Dump());
    }

    static std::vector<std::string> Ids(const std::vector<const GemInfos*>& gems) {
        std::vector<std::string> ids;
        for (const GemInfos* gem : gems) ids.push_back(gem->key);
        return ids;
    }

private:
    Json database_;
};

TEST_F(HandWrittenCatalogue, ReadsAnEntry) {
    // The key "x" is not a number and is read as frame 0. Frames match within a tolerance: 0.2
    // still finds frame 0 and 2.8 finds frame 3, while 2.7 and 3.3 are too far off. A negative
    // frame finds nothing, even -0.1, which lies close to 0.
    Add("poire-026", R"({"sparkles":{"x":[1,2],"3":[4,5],"-1":[9,9]}})");
    const GemInfos& gem = GemDB::GetGemInfos("poire-026");

    EXPECT_EQ(gem.version, "026");
    EXPECT_EQ(gem.GetShapeTypeValue(), 9);
    EXPECT_EQ(gem.colors.text, Color::Hex(0xFF0000));
    EXPECT_EQ(gem.colors.topOblong, Color::Hex(0x00FF00));
    // The entry gives only a day and a month. They are placed in 2020, a leap year, in which 29
    // February exists.
    EXPECT_EQ(gem.birthday, Engine::DateTime(2020, 2, 29));
    EXPECT_EQ(gem.MonthKey(), "geminfo.month.february");
    EXPECT_EQ(gem.OriginKey(), "geminfo.origin.myanmar");
    EXPECT_EQ(gem.sparklesInfos.IsSparkleOnFrame(0.2f), Vec2(1, 2));
    EXPECT_EQ(gem.sparklesInfos.IsSparkleOnFrame(2.8f), Vec2(4, 5));
    for (const float frame : {-0.1f, 1.f, 2.7f, 3.3f, 4.f})
        EXPECT_FALSE(gem.sparklesInfos.IsSparkleOnFrame(frame)) << frame;
    EXPECT_THROW(GemDB::GetGemInfos("poire-027"), std::out_of_range);
}

TEST_F(HandWrittenCatalogue, PacksFollowTheOrderAndBirthstonesTheDatabase) {
    Add("ovale-001", R"({"primary_for_date":false})");
    Add("poire-001");
    Add("poire-002");
    Add("carre-001", R"({"pack":"vorlinSpecial"})");
    Engine::Resources::Override("gems_order", R"(["poire-002","carre-001","ovale-001","poire-001"])");

    // Shapes come in the order in which the list first names them: poire, then ovale. carre-001
    // stands between them but belongs to the other pack.
    const auto shapes = PackExtensions::PerShape(PACK::vorlin);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_THAT(Ids(shapes[0].second), ElementsAre("poire-002", "poire-001"));
    EXPECT_EQ(shapes[1].first, "ovale");
    EXPECT_THAT(GemDB::Instance().GemIDsInPack("vorlin"), ElementsAre("ovale-001", "poire-001", "poire-002"));
    // All four gems carry 29/02. ovale-001 is not primary for its date, and poire-001 comes before
    // poire-002 in the database, although the order list has them the other way round.
    EXPECT_EQ(GemDB::Instance().BirthdateGem(2, 29)->key, "poire-001");
    EXPECT_EQ(GemDB::Instance().BirthdateGem(3, 1), nullptr);
}

TEST_F(HandWrittenCatalogue, AMalformedEntryIsReportedByItsIdAndSkipped) {
    // This id has no version after its shape. The entries that follow have an unknown shape, a
    // size of one number, a sparkle of one coordinate and a day that does not exist.
    Add("poire");
    Add("blob-001");
    Add("poire-001", R"({"size":[74]})");
    Add("poire-002", R"({"sparkles":{"1":[2]}})");
    Add("poire-003", R"({"date":"31/02"})");
    Add("poire-004");
    Engine::Resources::Override("gems_order", R"(["poire-001","poire-004"])");

    EXPECT_THAT(Ids(PackExtensions::Gems(PACK::vorlin)), ElementsAre("poire-004"));
    // The space in "poire " tells the bare id from the numbered ones. Exactly five errors are
    // allowed, so the order list may name the rejected poire-001 without causing a sixth.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("poire "), HasSubstr("blob-001"), HasSubstr("poire-001"),
                                              HasSubstr("poire-002"), HasSubstr("poire-003")));
}

TEST_F(HandWrittenCatalogue, ArtAskedForTooEarlyIsFoundOnceItsBundleHasLoaded) {
    Add("poire-001");
    // An early miss must not be remembered, or the sprite would still be missing after the bundle
    // has loaded.
    EXPECT_FALSE(GemDB::GetShadowSprite("poire-001"));
    EXPECT_FALSE(GemDB::GetGemEmbossSprite("poire-001"));
    const auto material = GemDB::GetGemMaterial("poire-001", false);

    Testing::LoadGemBundles(*this);
    EXPECT_TRUE(GemDB::GetShadowSprite("poire-001"));
    EXPECT_TRUE(GemDB::GetGemEmbossSprite("poire-001"));
    // The material handed out early has to remain the same object and receive its texture later,
    // since whoever asked for it still holds it.
    EXPECT_EQ(GemDB::GetGemMaterial("poire-001", false), material);
    EXPECT_NE(GemDB::GetGemMaterial("poire-001", true), material);
    EXPECT_TRUE(material->GetTexture("_DataTex"));
}

class ShippedCatalogue : public GemTest {
protected:
    static std::vector<const GemInfos*> AllGems() {
        auto gems = PackExtensions::Gems(PACK::vorlin);
        for (const GemInfos* special : PackExtensions::Gems(PACK::vorlinSpecial)) gems.push_back(special);
        return gems;
    }
};

TEST_F(ShippedCatalogue, HasABirthstoneForEveryDayAndTwelveSpecialGems) {
    EXPECT_EQ(PackExtensions::Gems(PACK::vorlin).size(), 366u);
    EXPECT_EQ(PackExtensions::Gems(PACK::vorlinSpecial).size(), 12u);
    EXPECT_EQ(PackExtensions::PerShape(PACK::vorlin).size(), 12u);
    // 2020 is a leap year, so the loop visits 366 days, as many as the pack has gems.
    for (Engine::DateTime day(2020, 1, 1); day.Year() == 2020; day = day.AddDays(1)) {
        const GemInfos* gem = GemDB::Instance().BirthdateGem(day.Month(), day.Day());
        EXPECT_TRUE(gem && gem->InPack(PACK::vorlin)) << day.ToString();
    }
}

TEST_F(ShippedCatalogue, EveryGemHasItsTextsAndATextColourThatReadsOnWhiteAndBlack) {
    for (const std::string language : {"en", "fr"}) {
        const Json texts = Engine::Resources::LoadJson("LocalisationTextResources/" + language).value();
        for (const GemInfos* gem : AllGems()) {
            for (const std::string& key : {gem->name, gem->shape, gem->symbolism, gem->symbolism + ".sentence"}) {
                EXPECT_TRUE(texts.Contains(key)) << language << " lacks " << key;
            }
        }
    }
    for (const GemInfos* gem : AllGems()) {
        const Color text = gem->colors.text;
        const double luminance =
            0.2126 * std::pow(text.r, 2.2) + 0.7152 * std::pow(text.g, 2.2) + 0.0722 * std::pow(text.b, 2.2);
        // The two terms are the contrast with white and with black. Their product is always 21, so
        // the smaller one can reach 4.58 at best. Asking for more than 3.5 keeps the luminance
        // between about 0.125 and 0.25.
        EXPECT_GT(std::min(1.05 / (luminance + 0.05), (luminance + 0.05) / 0.05), 3.5) << gem->key;
    }
}

TEST_F(ShippedCatalogue, AGemsEmbossIsTheOneThatItsSlotsPressIntoTheBoard) {
    // poire is shape 9, and a gem takes variant 0 of its shape's embosses.
    EXPECT_EQ(GemDB::GetGemEmbossSprite("poire-026"), GemDB::GetEmbossSprite("9_0"));
    for (const GemInfos* gem : AllGems()) {
        const auto emboss = GemDB::GetGemEmbossSprite(gem->key);
        EXPECT_TRUE(emboss) << gem->key;
        EXPECT_EQ(emboss, GemDB::GetEmbossSprite(fmt::format("{}_0", gem->GetShapeTypeValue()))) << gem->key;
    }
}

TEST_F(ShippedCatalogue, AllGemsShareTwelveTexturesAndTheEmbossesOne) {
    std::set<Engine::TexturePtr> frames, embossTextures;
    for (const GemInfos* gem : AllGems()) {
        // The set holds pointers, so its size counts the distinct textures, however many gems
        // share them.
        frames.insert(GemDB::GetGemTexture2DArray(gem->key));
        EXPECT_EQ(std::max(gem->size.x, gem->size.y), 74);
    }
    EXPECT_EQ(frames.size(), 12u);
    // A gem without a texture would add a null, which the count above could mistake for one of the
    // twelve.
    EXPECT_FALSE(frames.contains(nullptr));

    int embosses = 0;
    for (int shape = 0; shape < GemInfos::kShapeCount; ++shape) {
        const Vec2 extent = GemDB::GetShapeMesh(static_cast<GemInfos::shape_type>(shape))->Bounds().Size();
        EXPECT_NEAR(std::max(extent.x, extent.y), 1, 0.03);
        for (int variant = 0; variant < 12; ++variant) {
            const auto sprite = GemDB::GetEmbossSprite(fmt::format("{}_{}", shape, variant));
            // Not every shape has all twelve variants; the total of 60 below catches one that goes
            // missing.
            if (!sprite) continue;
            ++embosses;
            embossTextures.insert(sprite->GetTexture());
        }
    }
    EXPECT_EQ(embosses, 60);
    EXPECT_EQ(embossTextures.size(), 1u);
}

}  // namespace
}  // namespace Pelmar::Gems
