/*
 * Puts the game screen up on a chosen creation, so that a test can act through `player` and then
 * read what was shown or saved. ByNumbersCreation turns a picture's name into the creation that
 * Show and Open take. Show leaves the greeting running, while Open goes on to wait through
 * `player`, so a test that paints starts with Open.
 */
#pragma once

#include <string>
#include <string_view>

#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/images/ImageCodec.hpp"
#include "engine/storage/Files.hpp"
#include "support/AppTest.hpp"
#include "support/Player.hpp"

namespace Pelmar::Testing {

/// The real app, with the game screen opened directly on a shipped picture.
class GameScreenTest : public AppTest {
protected:
    using AppTest::AppTest;

    static constexpr const char* kSmallPicture = "debugcreative_004";
    static constexpr const char* kMagicPicture = "fox_001";

    static Vorlin::CreationPtr ByNumbersCreation(std::string_view picture) {
        return Vorlin::Creation::GetOrCreate(*Vorlin::Drawing::Get(picture)->GetFirstByNumbers());
    }

    /// Returns as the greeting begins.
    static Vorlin::GameViewController& Show(const Vorlin::CreationPtr& creation, Vorlin::GameMode mode) {
        auto& game = UI::UIViewController::Create<Vorlin::GameViewController>(creation, mode);
        // A bare controller does the presenting, so the test need not reach the game through the
        // app's other screens.
        UI::UIViewController::Create<UI::UIViewController>().Present(game, true);
        return game;
    }

    /// Returns when the player can paint.
    Vorlin::GameViewController& Open(const Vorlin::CreationPtr& creation,
                                     Vorlin::GameMode mode = Vorlin::GameMode::ByNumbers) {
        Vorlin::GameViewController& game = Show(creation, mode);
        player.WaitForGame();
        return game;
    }

    static int SavedGemCount(const std::string& creationId) {
        return Vorlin::Creation::Get(creationId)->ComputeTotalProgress();
    }
    static bool IsShown(const Engine::Component& partOfBar) { return Player::Bar().IsShown(partOfBar.GetTransform()); }

    /// Whether the banner of that save notice comes down within its time, once it has gone.
    bool NoticeCame(std::string_view key) {
        constexpr float kBannerSeconds = 14;
        const std::string text = Loc::Localized(key);
        // A notice that never comes costs the whole 14 seconds, 840 frames, and gives false
        // without failing the test, so a caller can also expect its absence.
        const bool shown = StepUntil([&] { return FindLabel(text) != nullptr; }, kBannerSeconds);
        // Passes at once if the notice never came; one that stays up fails the test.
        EXPECT_TRUE(StepUntil([&] { return FindLabel(text) == nullptr; }, kBannerSeconds));
        return shown;
    }

    static Engine::Bitmap ReadPicture(const std::string& path) {
        return Engine::ImageCodec::Decode(Engine::Files::ReadBytes(path).value()).value();
    }

    Player player{*this};
};

}  // namespace Pelmar::Testing
