/*
 * Checks the record of recent frames that tells what must be redrawn into a back buffer. Add
 * enters a window size and the areas a frame changed, or nullopt for a frame drawn whole, and
 * MissingFrom joins the lists of as many of the newest frames as the buffer's age says. It answers
 * nullopt when no such list can be given, which is not the same as an empty list.
 */
#include <gmock/gmock.h>

#include "engine/gpu/WindowFrames.hpp"

namespace Pelmar::Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;
using ::testing::UnorderedElementsAre;

constexpr PixelSize kWindow{390, 844};
constexpr Viewport kA{10, 20, {30, 40}}, kB{100, 200, {5, 5}}, kC{0, 0, {1, 1}};

TEST(WindowFramesTest, ABackBufferLacksWhatEachFrameSinceItsOwnChanged) {
    WindowFrames frames;
    EXPECT_EQ(frames.MissingFrom(1), std::nullopt) << "no frame yet";
    frames.Add(kWindow, std::nullopt);
    frames.Add(kWindow, std::vector{kA});
    frames.Add(kWindow, std::vector{kB, kC});
    EXPECT_THAT(frames.Latest(), ElementsAre(kB, kC));

    EXPECT_THAT(frames.MissingFrom(1), Optional(UnorderedElementsAre(kB, kC)));
    EXPECT_THAT(frames.MissingFrom(2), Optional(UnorderedElementsAre(kA, kB, kC)));
    EXPECT_EQ(frames.MissingFrom(3), std::nullopt) << "behind a frame drawn whole";
    EXPECT_EQ(frames.MissingFrom(0), std::nullopt) << "an age that nobody knows";
    EXPECT_EQ(frames.MissingFrom(9), std::nullopt) << "older than any frame kept";

    // This Add makes the older buffers one frame older: kB and kC, missing at age 1 before, are
    // now missing at age 2.
    frames.Add(kWindow, std::vector<Viewport>{});
    EXPECT_THAT(frames.MissingFrom(1), Optional(IsEmpty())) << "a frame that changed nothing";
    EXPECT_THAT(frames.MissingFrom(2), Optional(UnorderedElementsAre(kB, kC)));
}

TEST(WindowFramesTest, OnlyTheLastFewFramesOfTheSameSizeCount) {
    WindowFrames frames;
    for (std::size_t frame = 0; frame < WindowFrames::kKeptFrames + 2; ++frame) frames.Add(kWindow, std::vector{kA});
    EXPECT_TRUE(frames.MissingFrom(WindowFrames::kKeptFrames));
    // The loop added kKeptFrames + 2 frames, so this nullopt comes from the limit and not from a
    // short history.
    EXPECT_EQ(frames.MissingFrom(WindowFrames::kKeptFrames + 1), std::nullopt);

    frames.Add({844, 390}, std::vector{kB});
    EXPECT_THAT(frames.MissingFrom(1), Optional(ElementsAre(kB)));
    EXPECT_EQ(frames.MissingFrom(2), std::nullopt) << "the window has another size";

    frames.Add({844, 390}, std::nullopt);
    EXPECT_THAT(frames.Latest(), IsEmpty());
    EXPECT_EQ(frames.MissingFrom(1), std::nullopt);
}

}  // namespace
}  // namespace Pelmar::Engine
