/*
 * Checks two kinds of banner: the category banner that asks for attention until its picture is
 * unveiled, and the one that counts down to midnight. The first test uses the carousel of the
 * launched app and speaks to it through the message bus, then reads the badge and watches the
 * button frame by frame. The second builds a cell by itself and moves the fake clock under it.
 */
#include <string>
#include <vector>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/messages/VorlinUnveilMessage.hpp"
#include "app/screens/banners/BannerCategoryViewCell.hpp"
#include "app/screens/banners/BannerCollectionView.hpp"
#include "app/screens/banners/BannerData.hpp"
#include "app/screens/banners/BannerNewViewCell.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/scene/Transform.hpp"
#include "support/AppTest.hpp"
#include "ui/views/UIFactory.hpp"
#include "ui/widgets/Badge.hpp"

namespace Pelmar::Testing {
namespace {

class BannersTest : public AppTest {
protected:
    BannersTest() { Launch(); }

    /// The shipped content's banner of a category whose picture of the day waits to be unveiled.
    static Vorlin::BannerCategoryViewCell& WaitingBanner() {
        auto* banner = Find<Vorlin::BannerCategoryViewCell>();
        // Fails with words of its own, because the callers take a reference and could not be
        // handed a null.
        if (!banner) throw std::runtime_error("The carousel shows no category banner");
        return *banner;
    }
    static std::string WaitingCategory() {
        for (const Vorlin::VorlinCategory& category : Vorlin::VorlinDB::Categories()) {
            // The first category that has an active banner and a pending picture. The test relies
            // on this being the one shown by WaitingBanner.
            if (category.IsActiveBanner() && category.GetBannerStatusInfo().pending) return category.id;
        }
        throw std::runtime_error("No banner's picture waits");
    }
    static UI::Badge& BadgeOf(const Vorlin::Banner& banner) { return *banner.Owner().FindInChildren<UI::Badge>(); }

    /// Whether the banner's button leaves the upright at any moment of the next seconds.
    bool ButtonShakesWithin(const Vorlin::Banner& banner, float seconds) {
        // The badge sits directly on the button, so its parent is what shakes.
        const Engine::Transform& button = *BadgeOf(banner).GetTransform().Parent();
        bool shook = false;
        for (float waited = 0; waited < seconds; waited += kFrameSeconds) {
            Step();
            // One tilted frame is enough and is remembered to the end. The loop never stops early,
            // so the full time passes whatever the answer.
            shook = shook || std::abs(button.LocalAngle()) > 0.01f;
        }
        return shook;
    }
};

TEST_F(BannersTest, ABannerCallsForAttentionUntilItsOwnCategoryIsUnveiled) {
    auto& banner = WaitingBanner();
    ASSERT_TRUE(BadgeOf(banner).Displayed());
    EXPECT_TRUE(ButtonShakesWithin(banner, 7));

    // News of another category must leave the badge at 1. For its own category the banner goes
    // quiet whatever picture the message names.
    MessageBus::Send(Vorlin::VorlinUnveilMessage("another-category", "another-picture"));
    EXPECT_EQ(BadgeOf(banner).Value(), 1);

    MessageBus::Send(Vorlin::VorlinUnveilMessage(WaitingCategory(), "any-picture"));
    EXPECT_FALSE(BadgeOf(banner).Displayed());
    EXPECT_FALSE(ButtonShakesWithin(banner, 7));
}

TEST_F(BannersTest, TheNewPicturesBannerCountsDownToTheNextMidnight) {
    auto& banner = UI::UIFactory::Create<Vorlin::BannerNewViewCell>();
    banner.SetBannerData({.BannerType = Vorlin::BannerType::NEW, .BannerColor = Color::White()});
    const auto countdown = [&] {
        // The label follows the clock only when a frame runs, so each reading takes a step first.
        Step();
        std::vector<std::string> texts;
        for (const Engine::Label* label : banner.Owner().FindAllInChildren<Engine::Label>()) {
            texts.push_back(label->Text());
        }
        return texts;
    };

    Fakes().clock.now = Engine::DateTime{2027, 3, 15, 23, 59, 30};
    EXPECT_THAT(countdown(), ::testing::Contains("00:00:30"));
    // One second past midnight the target is the next day's midnight, 86,399 seconds away or
    // 23:59:59, although the cell was bound just once.
    Fakes().clock.now = Engine::DateTime{2027, 3, 16, 0, 0, 1};
    EXPECT_THAT(countdown(), ::testing::Contains("23:59:59"));
}

}  // namespace
}  // namespace Pelmar::Testing
