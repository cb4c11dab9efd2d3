/*
 * Writes small bundles with entries left out, added or damaged and checks which of them count as
 * whole, then asks the same of the bundle that ships with the game. Each content names its own
 * cut, which lets the damage test find it among the archive's bytes.
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Bundle.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Paths.hpp"
#include "gems/catalogue/GemArtFiles.hpp"
#include "support/BundleFile.hpp"
#include "support/ServicesTest.hpp"

namespace Pelmar::Gems {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;
using GemArtFilesTest = Testing::ServicesTest;

/// The frames and the shadow of every cut, with a content that only has to read whole.
Entries EveryCut() {
    Entries entries;
    // Goes by the enumeration itself, so a new shape adds its two entries here without a change to
    // the test.
    for (int value = 0; value < GemInfos::kShapeCount; ++value) {
        const std::string name(GemInfos::ShapeName(static_cast<GemInfos::shape_type>(value)));
        entries.emplace_back(name + ".frames", "frames of " + name);
        entries.emplace_back(name + "_shadow.png", "shadow of " + name);
    }
    return entries;
}

TEST_F(GemArtFilesTest, TheGemsAreWholeOnlyWithTheFramesAndTheShadowOfEveryCutReadingWhole) {
    const Entries whole = EveryCut();
    Entries withoutAShadow = whole;
    std::erase_if(withoutAShadow, [](const auto& entry) { return entry.first == "trillion_shadow.png"; });
    Entries withoutFrames = whole;
    std::erase_if(withoutFrames, [](const auto& entry) { return entry.first == "assher.frames"; });
    Entries withMore = whole;
    // Unknown entries are allowed, so a bundle that has gained files is still whole.
    withMore.emplace_back("notes.txt", "what a later build may add");
    const struct {
        const char* name;
        Entries entries;
        bool isWhole;
    } cases[] = {{"whole", whole, true},
                 {"without a shadow", withoutAShadow, false},
                 {"without frames", withoutFrames, false},
                 {"with more", withMore, true}};

    for (const auto& [name, entries, isWhole] : cases) {
        Testing::WriteBundleFile(folder / "gems", entries);
        EXPECT_EQ(GemArtFiles::IsWhole(*Engine::Bundle::LoadFromFile(folder / "gems")), isWhole) << name;
    }

    // The content of any file, the extra one too, is checked against its checksum.
    for (const char* damaged : {"frames of poire", "shadow of carre", "what a later build may add"}) {
        // Written anew for each round, so that only one content is damaged at a time.
        Testing::WriteBundleFile(folder / "gems", withMore);
        std::string archive = *Engine::Files::ReadText(folder / "gems");
        // Flips one bit of the first letter, so "frames" becomes "Frames": the length and the
        // layout of the archive stay as they were and only the checksum can tell. The text has to
        // stand uncompressed in the archive for find to locate it.
        archive[archive.find(damaged)] ^= 0x20;
        ASSERT_TRUE(Engine::Files::WriteText(folder / "gems", archive));
        EXPECT_FALSE(GemArtFiles::IsWhole(*Engine::Bundle::LoadFromFile(folder / "gems"))) << damaged;
    }
    EXPECT_TRUE(GemArtFiles::IsWhole(*Engine::Bundle::LoadFromFile(Engine::Paths::Streaming() + "/Bundles/gems")));
}

}  // namespace
}  // namespace Pelmar::Gems
