/*
 * Feeds damaged input to the readers of drawings and of step data and accepts just two outcomes: a
 * result that can be used, or a ModelError. The two helpers hold that contract, and an exception
 * of another type leaves them and fails the test. Drawings are tried from fixed edge cases and
 * from mutated samples. Step data is damaged in its key list and, by turns, beneath or within its
 * compressed form.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "painting/model/ModelError.hpp"
#include "support/Mutations.hpp"
#include "support/Pictures.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

class ReadersFuzzTest : public Testing::RuntimeTest {
protected:
    ReadersFuzzTest() { RegisterTemplates(); }

    /// A model, or a `ModelError`; nothing else. Every slot of a model can be placed, boxed and embossed.
    static void ExpectDrawingOrModelError(const std::string& json) {
        DrawingModelPtr drawing;
        try {
            drawing = DrawingModel::FromJson(json);
        } catch (const ModelError&) {
            // A refusal is a good outcome, so the test goes on with the next text. The checks
            // below stand outside the try block because they concern an accepted drawing.
            return;
        }
        EXPECT_GT(drawing->MaxViewBoxSize(), 0) << json;
        for (const Slot& slot : drawing->slots) {
            const auto box = slot.GetEnvelope();
            // A NaN in MaxX fails as well, since a comparison with NaN is false.
            EXPECT_TRUE(std::isfinite(box.MinX) && std::isfinite(box.MaxY) && box.MinX <= box.MaxX) << json;
            EXPECT_FALSE(slot.GetEmbosseType().key.empty()) << json;
        }
    }

    /// Steps whose slots all belong to the picture, or a `ModelError`.
    static void ExpectStepsOrModelError(Testing::MemoryColorModel& model, std::size_t slotCount) {
        try {
            // Steps are requested inside the try block, so data that is refused while the steps
            // are being built counts as a proper answer.
            for (const AColorModel::Step& step : model.GetSteps().steps) {
                EXPECT_FALSE(step.placements.empty());
                // The cast turns a negative slot into a huge unsigned number, so this one
                // comparison checks both ends of the range.
                for (const int slot : step.placements) EXPECT_LT(static_cast<std::size_t>(slot), slotCount);
            }
        } catch (const ModelError&) {
        }
    }
};

TEST_F(ReadersFuzzTest, AnyDrawingTextGivesAModelOrSaysWhatIsWrong) {
    const std::string samples[] = {
        R"({"viewBox":[800,800],"slots":[{"e":9,"p":[1.21,266.57],"t":-3.14,"s":2.06},{"p":[-108.6,243.2],"s":0.79}]})",
        R"({"viewBox":[600,400],"slots":[{"e":7,"p":[0,0],"t":1.57,"s":1.18},{"e":11,"p":[5,5],"t":0,"s":1}]})",
    };
    // The edges that a reader most easily gets wrong, tried in every build beside the random ones.
    const std::string edges[] = {
        R"({"viewBox":[800,800],"slots":[{"e":9,"p":[1e38,1e38],"t":1e38,"s":1e38}]})",
        R"({"viewBox":[1e-39,800],"slots":[]})",
        R"({"viewBox":[800,800],"slots":[{"e":12,"p":[0,0],"s":1}]})",
        R"({"viewBox":[800,800],"slots":[{"e":-1,"p":[0,0],"s":1}]})",
        R"({"viewBox":[800,800],"slots":[{"e":4294967297,"p":[0,0],"s":1}]})",
        R"({"viewBox":[800,800],"slots":[{"e":1.5,"p":[0],"s":1}]})",
        R"({"viewBox":[800,800],"slots":[{"p":[0,0],"t":"1","s":1}]})",
        R"({"viewBox":"800","slots":{}})",
        R"([[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[)",
        "",
        "null",
        "{\"viewBox\":[800,800],\"slots\":[{\"p\":[0,0],\"s\":1e-300}]}",
    };
    // The edges lean on the limits of number types: 1e38 fits a float but its square does not,
    // 1e-300 is too small for a float and becomes zero, and 4294967297 wraps to 1 in 32 bits.
    // These run whatever number of random runs is set.
    for (const std::string& text : edges) ExpectDrawingOrModelError(text);

    Testing::Mutations mutations({std::begin(samples), std::end(samples)},
                                 {"1e39", "-0", "NaN", "null", "[", "]", "{", "}", ",", "\"e\":", "\"s\":0", "\\u0000",
                                  "99999999999999999999", "\"slots\":[]"});
    for (int run = Testing::Mutations::Runs(); run > 0; --run) ExpectDrawingOrModelError(mutations.Next());
}

TEST_F(ReadersFuzzTest, AnyStepMapOrKeyListGivesStepsOrSaysWhatIsWrong) {
    constexpr std::size_t kSlots = 43;
    const auto drawing = std::make_shared<DrawingModel>(Vec2(800), std::vector<Slot>(kSlots));
    std::vector<int> stepOfSlot(kSlots, 0);
    // Gives the four keys below steps of uneven size: slots 0 to 14 are step 0, 15 to 29 step 1,
    // 30 to 41 step 2, and slot 42 alone is step 3.
    for (std::size_t slot = 15; slot < kSlots; ++slot) stepOfSlot[slot] = slot < 30 ? 1 : slot < 42 ? 2 : 3;
    const Testing::MemoryColorModel example(drawing, stepOfSlot, "poire-013C,brillant-041,navette-018,brillant-028");

    const std::string keys[] = {example.gemKeys, "a,b,cM,dCM", "poire-013CCMM,MC,C"};
    // The example's data is inflated first so that the mutations hit the step map itself. Changing
    // compressed bytes would mostly test the decompressor and seldom reach the code that reads the
    // map.
    const std::string stepMaps[] = {*Engine::Deflate::Inflate(example.data, 1 << 20), std::string(kSlots, '~')};
    Testing::Mutations keyMutations({std::begin(keys), std::end(keys)}, {",", "M", "C", "CM", "", ",,"});
    Testing::Mutations mapMutations({std::begin(stepMaps), std::end(stepMaps)}, {"\xf4\x8f\xbf\xbf", "\xc0", " "}, 2);
    const std::string deflated(example.data.begin(), example.data.end());
    // The compressed bytes are damaged separately, to cover streams that may not inflate at all.
    Testing::Mutations streamMutations({deflated}, {std::string(1, '\0'), "\xff"}, 3);

    for (int run = Testing::Mutations::Runs(); run > 0; --run) {
        // Each run starts from a fresh copy, so damage does not pile up from one run to the next.
        Testing::MemoryColorModel model = example;
        model.gemKeys = keyMutations.Next();
        const std::string stream = streamMutations.Next();
        // Odd runs wrap a mutated map in a valid stream, and even runs use a mutated stream. The
        // keys are mutated in both, so a bad key list also meets a sound stream.
        model.data = run % 2 ? Engine::Deflate::Compress(Engine::AsBytes(mapMutations.Next()))
                             : Engine::Bytes(stream.begin(), stream.end());
        ExpectStepsOrModelError(model, kSlots);
    }
}

}  // namespace
}  // namespace Pelmar::Gameplay::Vorlin
