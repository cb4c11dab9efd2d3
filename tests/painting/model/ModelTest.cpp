/*
 * Checks how drawings, slots and colour models are read from their stored forms, and that corrupt
 * ones raise a ModelError naming the fault. A drawing lists slots, and a colour model assigns
 * those slots to steps, one gem for each step. The two must therefore agree on the number of
 * slots. The models are built in memory, and some tests then replace or shorten the stored bytes.
 */
#include <gmock/gmock.h>

#include "gems/catalogue/GemDB.hpp"
#include "painting/model/ModelError.hpp"
#include "support/Pictures.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::MemoryColorModel;
using ::testing::ThrowsMessage;

class ModelTest : public Testing::RuntimeTest {
protected:
    ModelTest() { RegisterTemplates(); }

    // The slots are default ones, which is enough where only their number matters.
    static DrawingModelPtr DrawingOf(std::size_t slotCount) {
        return std::make_shared<DrawingModel>(Vec2(800), std::vector<Slot>(slotCount));
    }
};

TEST_F(ModelTest, ReadsADrawing) {
    // The second slot leaves out e and t and carries an extra x, and is still accepted. Its
    // missing shape does not turn into 0, as the last expectation shows, and its Index comes from
    // its place in the list.
    const std::string json =
        R"({"viewBox":[600,800],"slots":[{"e":9,"p":[1.5,-2],"t":-3,"s":2},{"p":[0,0],"s":1,"x":0}]})";
    const DrawingModelPtr drawing = DrawingModel::FromDeflatedJson(Engine::Deflate::Compress(Engine::AsBytes(json)));

    EXPECT_EQ(drawing->MaxViewBoxSize(), 800);
    ASSERT_EQ(drawing->slots.size(), 2u);
    const Slot& first = drawing->slots[0];
    EXPECT_EQ(std::tuple(first.e, first.p, first.t, first.s), std::tuple(9, Vec2(1.5f, -2), -3, 2));
    EXPECT_EQ(drawing->slots[1].Index, 1);
    EXPECT_TRUE(drawing->HasShape(Slot::kBrillant));
    EXPECT_FALSE(drawing->HasShape(0));
}

TEST_F(ModelTest, ACorruptDrawingSaysWhatIsWrong) {
    const auto withSlot = [](const std::string& slot) { return R"({"viewBox":[800,800],"slots":[)" + slot + "]}"; };
    // Each text is paired with a fragment that its message must contain. 1e300 is a valid JSON
    // number but overflows a float, and 1e-44 is above zero yet too small for a normal float, so
    // testing a scale for "greater than zero" is not enough.
    const std::pair<std::string, std::string> cases[]{
        {R"({"viewBox":[800,)", "not JSON"},
        {"[]", "view box"},
        {R"({"viewBox":[0,800],"slots":[]})", "view box"},
        {R"({"viewBox":[800,800]})", "list of slots"},
        {withSlot(R"({"e":12,"p":[0,0],"s":1})"), "slot 0 has no valid shape"},
        {withSlot(R"({"e":-1,"p":[0,0],"s":1})"), "shape"},
        {withSlot(R"({"s":1})"), "position"},
        {withSlot(R"({"p":[1e300,0],"s":1})"), "position"},
        {withSlot(R"({"p":[0,0],"t":"up","s":1})"), "angle"},
        {withSlot(R"({"p":[0,0]})"), "scale"},
        {withSlot(R"({"p":[0,0],"s":0})"), "scale"},
        {withSlot(R"({"p":[0,0],"s":1e-44})"), "scale"},
        {withSlot(R"({"p":[0,0],"s":1e300})"), "scale"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { DrawingModel::FromJson(entry.first); }, ThrowsMessage<ModelError>(HasSubstr(entry.second)))
            << entry.first;
    }

    // Seventeen mebibytes of spaces compress to very little and would otherwise read as an empty
    // list of slots. Only a limit on the inflated size can refuse them.
    const Engine::Bytes bomb = Engine::Deflate::Compress(Engine::AsBytes(withSlot(std::string(17 << 20, ' '))));
    EXPECT_THROW(DrawingModel::FromDeflatedJson(bomb), ModelError);
    EXPECT_THROW(DrawingModel::FromDeflatedJson(Engine::Bytes{0xff, 0xff}), ModelError);
}

TEST_F(ModelTest, TheEmbossFollowsTheShapeAndTheAngle) {
    // The expected value is an emboss name and a mirror sign for each axis. Shape 10 at a half
    // turn reuses 10_0 with both signs at -1, because flipping both axes equals a half turn. A
    // full turn and a slight 0.1 both give the same result as angle 0.
    const std::tuple<std::uint16_t, float, EmbossType> cases[]{
        {9, 0, {"9_0", 1, 1}},       {9, kPi / 2, {"9_9", 1, 1}},  {9, -kPi / 2, {"9_1", -1, 1}},
        {9, 2 * kPi, {"9_0", 1, 1}}, {9, 0.1f, {"9_0", 1, 1}},     {10, kPi, {"10_0", -1, -1}},
        {3, kPi, {"3_10", -1, 1}},   {0, kPi / 2, {"0_1", 1, -1}}, {1, 2, {"1_0", 1, 1}},
    };
    for (const auto& [shape, angle, expected] : cases) {
        EXPECT_EQ(Slot(shape, {0, 0}, angle, 1).GetEmbosseType(), expected) << shape << " at " << angle;
    }
}

TEST_F(ModelTest, TheHitAreaFollowsTheCutTheAngleAndTheCreationsFactor) {
    Slot navette(7, {10, 0}, kPi / 2, 1);
    EXPECT_NEAR(navette.GetEnvelope().MaxX, 10 + 18.09, 0.01);
    EXPECT_NEAR(navette.GetEnvelope().MinY, -36.5, 0.01);

    // The envelope has already been read once, so the new factor must reach it afterwards. It
    // scales about the slot's centre: y is 0, and -36.5 becomes -73.
    navette.SetSlotScaleFactor(2);
    EXPECT_NEAR(navette.GetEnvelope().MinY, -73, 0.01);
}

TEST_F(ModelTest, ReadsStepsAndColoursFromTheStoredForm) {
    // The suffixes are not part of the gem ids. M marks a step as a magic fill, and C marks the
    // gem that gives the model its colours; of the two with a C, the first, navette-018, is used.
    MemoryColorModel model(DrawingOf(43), {}, "poire-013,brillant-041M,navette-018CM,brillant-028C");
    model.data = {0x53, 0x54, 0x44, 0x01, 0x4A, 0xA8, 0x40, 0x19, 0x09, 0xA8, 0x00, 0x00};
    const AColorModel::Steps& steps = model.GetSteps();

    EXPECT_THAT(steps.GetGemIds(), ElementsAre("poire-013", "brillant-041", "navette-018", "brillant-028"));
    std::vector<std::tuple<int, std::size_t, bool>> walked;
    // Next gives the first step for null and null after the last. The steps tile the 43 slots: 15
    // from 0, 15 from 15, 12 from 30 and 1 at 42.
    for (const auto* step = steps.Next(nullptr); step; step = steps.Next(step)) {
        walked.emplace_back(step->placements.front(), step->placements.size(), step->magicFill);
    }
    EXPECT_EQ(walked, (decltype(walked){{0, 15, false}, {15, 15, true}, {30, 12, true}, {42, 1, false}}));
    const AColorModel::Step stranger{"coeur-001", false, {}};
    // A step that is not in the list restarts the walk at the front.
    EXPECT_EQ(steps.Next(&stranger), &steps.steps.front());

    EXPECT_EQ(model.GetColors(), AColorModel::ModelColors(Gems::GemDB::GetGemInfos("navette-018").colors));
    // No gem has a C here, so the default colours apply, and the missing drawing does not matter
    // for that.
    EXPECT_EQ(MemoryColorModel(nullptr, {}, "poire-013M").GetColors(), AColorModel::ModelColors::Default());
}

TEST_F(ModelTest, AStepBeyondTheKeysIsOneCharacterAndNoStep) {
    // There is one gem, so 300 names no step and slot 1 is left out. It must still count as a
    // single slot, or the last placement would move from 2 to 3.
    const MemoryColorModel model(DrawingOf(3), {0, 300, 0}, "poire-013");
    EXPECT_THAT(model.GetSteps().steps.at(0).placements, ElementsAre(0, 2));
}

TEST_F(ModelTest, ACorruptColourModelSaysWhatIsWrong) {
    // One byte is left of the compressed data, so this model fails before its steps can be read.
    MemoryColorModel cutShort(DrawingOf(2), {0, 1}, "a,b");
    cutShort.data.resize(1);
    // In "a,aM" the suffix hides a repeated gem, and in "a," the second step has an empty name.
    // With {0, 0} nothing points to the second step, so b has no slot.
    const std::pair<MemoryColorModel, std::string> cases[]{
        {cutShort, "inflate"},
        {{DrawingOf(2), std::vector<int>(2 << 20), "a"}, "too large"},
        {{DrawingOf(3), {0, 1}, "a,b"}, "has 2 slots and its picture 3"},
        {{DrawingOf(2), {0, 1}, "a,aM"}, "two steps"},
        {{DrawingOf(2), {0, 1}, "a,"}, "no gem"},
        {{DrawingOf(2), {0, 0}, "a,b"}, "no slot"},
        {{nullptr, {0}, "a"}, "missing"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { entry.first.GetSteps(); }, ThrowsMessage<ModelError>(HasSubstr(entry.second)));
    }
}

TEST_F(ModelTest, ASlotThatIsSetAgainKeepsItsPlaceInTheOrder) {
    // Slot 5 is set twice: it keeps its first place ahead of slot 2 but takes the later gem, c.
    const GemPlacements gems{{5, "a"}, {2, "b"}, {5, "c"}};
    EXPECT_THAT(gems.InOrder(), ElementsAre(std::pair(5, "c"), std::pair(2, "b")));
}

}  // namespace
}  // namespace Pelmar::Gameplay::Vorlin
