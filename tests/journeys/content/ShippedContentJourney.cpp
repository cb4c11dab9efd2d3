#include <set>
#include <string>
#include <vector>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/records/ByNumbers.hpp"
#include "painting/session/GameManager.hpp"
#include "support/GameScreenTest.hpp"

namespace Pelmar::Testing {

/// The models are dealt out into this many shares.
constexpr int kShares = 12;
/// The optimised build paints every model; the sanitizers, many times slower, one in this many, which still runs
/// every path of the game that the others take.
#ifdef __SANITIZE_ADDRESS__
constexpr int kSampling = 4;
#else
constexpr int kSampling = 1;
#endif

/// Every colour model that the game ships, painted to its end in the real game. The models are dealt out into shares
/// that run side by side, so that the whole content takes a few seconds of each core.
class ShippedContentJourney : public GameScreenTest, public ::testing::WithParamInterface<int> {
protected:
    ShippedContentJourney() {
        Launch();
        Vorlin::PlayerProps::SetAutoZoom(false);
    }

    /// Those of this share, in a fixed order.
    static std::vector<std::string> ColourModelsOfThisShare() {
        std::vector<std::string> share;
        int index = 0;
        for (const std::string& id : Vorlin::VorlinDB::AllByNumbersIds()) {
            if (index % kShares == GetParam() && index / kShares % kSampling == 0) share.push_back(id);
            ++index;
        }
        return share;
    }

    /// Hands all the empty slots of the current step to the game at once, as one long stroke would, and waits until
    /// the next step can be painted or the picture is finished.
    void PaintStepThroughTheGame() {
        const Player::Slots slots = Player::PaintableSlots();
        auto* gem = Player::Bar().GetShop().GetFirstSelectedItem();
        ASSERT_TRUE(gem) << "The tray holds no gem for the current step";
        Player::Game().Manager().PaintSlots(slots, *gem);
        const int target = Player::GemCount() + static_cast<int>(slots.size());
        WaitUntil("the step's gems to land", [target] { return Player::GemCount() >= target; });
        if (Player::Board().IsCompleted()) return;
        player.SkipMessages();
        WaitUntil("the next step", [] { return !Player::PaintableSlots().empty(); });
    }
};

TEST_P(ShippedContentJourney, EveryColourModelOpensAndIsPaintedToTheEnd) {
    const std::vector<std::string> models = ColourModelsOfThisShare();
    ASSERT_FALSE(models.empty());
    for (const std::string& id : models) {
        SCOPED_TRACE(id);
        const Vorlin::ByNumbersPtr model = Vorlin::VorlinDB::GetByNumbers(id);
        Open(Vorlin::Creation::GetOrCreate(*model));
        EXPECT_EQ(Player::Board().Slots().size(), model->GetDrawingModel()->slots.size());
        while (!Player::Board().IsCompleted() && !HasFatalFailure()) PaintStepThroughTheGame();
        ASSERT_FALSE(HasFatalFailure());

        player.Validate();
        const Vorlin::CreationPtr saved = Vorlin::Creation::Get(id);
        EXPECT_TRUE(saved->IsCompleted());
        EXPECT_EQ(saved->ComputeTotalProgress(), static_cast<int>(model->GetDrawingModel()->slots.size()));
        EXPECT_TRUE(Engine::Files::Exists(saved->SavePath())) << "The finished picture has no preview";
    }
}

INSTANTIATE_TEST_SUITE_P(Share, ShippedContentJourney, ::testing::Range(0, kShares));

using ShippedPictures = GameScreenTest;

TEST_F(ShippedPictures, EachHasAColourModelToPaint) {
    Launch();
    std::set<std::string> painted;
    for (const std::string& id : Vorlin::VorlinDB::AllByNumbersIds())
        painted.insert(Vorlin::VorlinDB::GetByNumbers(id)->drawingID);
    EXPECT_EQ(painted, Vorlin::VorlinDB::AllDrawingIds());
}

}  // namespace Pelmar::Testing
