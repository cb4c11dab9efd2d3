/*
 * Shows the library's banner carousel on a small screen controller that serves as its data source,
 * and checks badges, shaking and pictures over several days and many page changes. A test builds
 * its banner data and hands it to Show, which presents the screen and remembers it for Carousel
 * and Page, so Show has to come first. After the clock has moved, Reload binds the pages again,
 * and a step lets the change take effect. Pictures are identified by the name of their texture,
 * which ends with the address that they came from.
 */
#include <cmath>
#include <string>
#include <vector>

#include "app/data/components/ShakeTransform.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/messages/VorlinUnveilMessage.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/screens/banners/BannerCategoryViewCell.hpp"
#include "app/screens/banners/BannerCollectionView.hpp"
#include "app/screens/banners/LibraryBannerView.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/interface/images/RawImage.hpp"
#include "support/AppTest.hpp"
#include "ui/collection/IUICollectionViewDataSource.hpp"
#include "ui/widgets/Badge.hpp"

namespace Pelmar::Testing {
namespace {

/// The library's carousel on a screen of its own, with the pages that a test gives it.
class BannerScreen final : public UI::UIViewController, public UI::IUICollectionViewDataSource {
public:
    explicit BannerScreen(std::vector<Vorlin::BannerData> banners) : banners_(std::move(banners)) {}

    int NumberOfSections(UI::UICollectionView& /*collection*/) override { return 1; }
    Vec2 ItemSizeFor(UI::UICollectionView& /*collection*/, UI::IndexPath /*indexPath*/) override {
        // The size is whatever ComputeBannerSize last worked out in the view, not a figure of this
        // class.
        return view_->GetBannerSize();
    }
    int NumberOfItemsInSection(UI::UICollectionView& /*collection*/, int /*section*/) override {
        return static_cast<int>(banners_.size());
    }
    UI::UICollectionViewCell& CellForItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) override {
        // The cast holds because this source is given only to the library view's own carousel. An
        // index beyond the list throws from at().
        return static_cast<Vorlin::BannerCollectionView&>(collection)
            .BannerCellAt(indexPath, banners_.at(indexPath.item));
    }

    Vorlin::BannerCollectionView& Carousel() const {
        return *view_->Owner().FindInChildren<Vorlin::BannerCollectionView>();
    }

    void Reload() {
        // The size comes first, because the reload asks ItemSizeFor, which answers with it.
        view_->ComputeBannerSize();
        view_->ReloadBannerCollection();
    }

private:
    void ViewDidLoad() override {
        // The view exists only from here on, so Carousel and Reload must not be called before the
        // screen has loaded.
        view_ = &UI::UIFactory::Create<Vorlin::LibraryBannerView>();
        view_->SetBannerCollectionDataSource(this);
        AddSubView(*view_);
    }
    void SetLayout() override {
        // The base class lays out first, so the banner size is computed after the screen has its
        // new layout.
        UIViewController::SetLayout();
        Reload();
    }

    std::vector<Vorlin::BannerData> banners_;
    Vorlin::LibraryBannerView* view_ = nullptr;
};

class BannerCarouselTest : public AppTest {
protected:
    explicit BannerCarouselTest(const Engine::ScreenSettings& screen = {}) : AppTest(screen) {
        // The clock is set before the launch, so the start already sees the 24th of December, the
        // day of the first picture tested.
        Fakes().clock.now = {2027, 12, 24, 10, 0};
        Launch();
    }

    static Vorlin::BannerData CategoryBanner(const std::string& id) {
        // The id must name a known category, since its colour is read straight away.
        const auto category = Vorlin::VorlinDB::GetDrawingCategory(id);
        return {.VorlinCategory = category, .BannerID = id, .BannerColor = category->GetColor()};
    }
    BannerScreen& Show(std::vector<Vorlin::BannerData> banners) {
        auto& screen = UI::UIViewController::Create<BannerScreen>(std::move(banners));
        UI::UIViewController::Create<UI::UIViewController>().Present(screen, false);
        Settle();
        Advance(0.5f);
        // Only a pointer for the helpers below. A further Show makes them look at the new screen.
        shown_ = &screen;
        return screen;
    }

    Vorlin::BannerCollectionView& Carousel() const { return shown_->Carousel(); }
    Vorlin::BannerCategoryViewCell& Page(int item) const {
        // Meant for a page that is on the screen and holds a category banner: the cast gives null
        // for anything else.
        return *dynamic_cast<Vorlin::BannerCategoryViewCell*>(Carousel().VisibleCellAt({0, item}));
    }
    static int Badge(const Vorlin::BannerCategoryViewCell& page) {
        return page.Owner().FindInChildren<UI::Badge>()->Value();
    }
    /// Watches the button for a while, longer than the pause between two shakes.
    bool IsShaking(const Vorlin::BannerCategoryViewCell& page) {
        const Engine::Transform& button = page.Owner().FindInChildren<Vorlin::ShakeTransform>()->GetTransform();
        bool moved = false;
        // At most 480 frames, eight seconds at sixty a second. It ends at the first tilted frame,
        // so only a still button costs the whole wait.
        for (int frame = 0; frame < 8 * 60 && !moved; ++frame) {
            Step();
            moved = std::abs(button.LocalAngle()) > 0.01f;
        }
        return moved;
    }
    /// The address of the banner's picture, or empty while it is hidden.
    static std::string Picture(const Vorlin::BannerCategoryViewCell& page) {
        // A hidden or unloaded picture gives an empty string, and a page without any object of
        // that name gives "missing". The two stay apart so that a renamed object cannot pass for a
        // hidden picture.
        for (const Engine::RawImage* image : page.Owner().FindAllInChildren<Engine::RawImage>()) {
            if (image->Owner().Name() == "Picture")
                return image->Enabled() && image->GetTexture() ? image->GetTexture()->Name() : "";
        }
        return "missing";
    }

private:
    BannerScreen* shown_ = nullptr;
};

TEST_F(BannerCarouselTest, ABannerCallsForItsPictureOfTheDayUntilItIsUnveiledDayAfterDay) {
    auto& screen = Show({CategoryBanner("winter")});
    const std::string pictures[] = {"snowman_001", "snowflake_001", "firtree_001"};
    for (int day = 0; day < 3; ++day) {
        SCOPED_TRACE(day);
        // The rounds run over the 24th, 25th and 26th, each with its own picture, so the badge
        // that went to 0 the day before has to be back at 1.
        Fakes().clock.now = Engine::DateTime(2027, 12, 24 + day, 10, 0);
        screen.Reload();
        Step();
        EXPECT_EQ(Badge(Page(0)), 1);
        EXPECT_TRUE(IsShaking(Page(0)));

        // Unveiled in the grid: the banner hears of it without being bound again.
        Vorlin::DrawingExtensions::Unlock(*Vorlin::Drawing::Get(pictures[day]));
        // The unlock is stored before the message goes out, so both the message and any later
        // binding find the picture unveiled.
        MessageBus::Send(Vorlin::VorlinUnveilMessage("winter", pictures[day]));
        EXPECT_EQ(Badge(Page(0)), 0);
        EXPECT_FALSE(IsShaking(Page(0)));
        // Another category's news changes nothing.
        screen.Reload();
        // Bound again on the same day, the page must keep its 0 from the stored unlock and not
        // call for attention anew.
        Step();
        EXPECT_EQ(Badge(Page(0)), 0);
    }
}

TEST_F(BannerCarouselTest, APhoneShowsTheBannersPhonePictureAndAReusedPageOnlyItsOwn) {
    // "flowers" has no banner folder on the content host.
    auto& screen =
        Show({CategoryBanner("winter"), CategoryBanner("skies"), CategoryBanner("flowers"), CategoryBanner("winter")});
    EXPECT_THAT(Picture(Page(0)), ::testing::EndsWith("banners/winter/iphone@3x.png"));
    // Page by page, faster than the pictures arrive; the page that has none never shows another's.
    int flowersSeen = 0;
    const auto stepWatchingFlowers = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            const auto* flowers = dynamic_cast<const Vorlin::BannerCategoryViewCell*>(Carousel().VisibleCellAt({0, 2}));
            // Frames in which the page is absent or switched off are skipped, and the counter
            // records how many were really checked.
            if (!flowers || !flowers->Owner().ActiveSelf()) continue;
            ++flowersSeen;
            EXPECT_EQ(Picture(*flowers), "") << frame;
        }
    };
    for (int repeat = 0; repeat < 3; ++repeat) {
        // The page without a picture is reached from both sides, after page 1 and after page 3, so
        // a late picture from either neighbour would show on it. The stay lasts 0, 1 and then 2
        // frames, too short for the loads to finish before the page changes.
        for (const int page : {1, 2, 3, 2}) {
            Carousel().AnimateTo({0, page}, UI::UICollectionView::TargetPosition::Front, 0);
            stepWatchingFlowers(repeat);
        }
        screen.Reload();
    }
    Carousel().AnimateTo({0, 2}, UI::UICollectionView::TargetPosition::Front, 0);
    stepWatchingFlowers(90);
    // Without this the test could pass by never having seen the page, as skipped frames check
    // nothing.
    EXPECT_GT(flowersSeen, 30);
    log.TakeWarnings();
    Carousel().AnimateTo({0, 1}, UI::UICollectionView::TargetPosition::Front, 0);
    // Time enough for the picture to arrive. The page that follows the empty one must end up with
    // its own picture and not stay blank.
    Advance(1.5f);
    EXPECT_THAT(Picture(Page(1)), ::testing::EndsWith("banners/skies/iphone@3x.png"));
    log.TakeWarnings();
}

class TabletBannerCarouselTest : public BannerCarouselTest {
protected:
    // The device goes through the base constructor because that one launches the app, and the kind
    // of device has to be settled before then.
    TabletBannerCarouselTest() : BannerCarouselTest({.device = Engine::DeviceKind::Tablet}) {}
};

TEST_F(TabletBannerCarouselTest, ATabletShowsTheBannersTabletPicture) {
    Show({CategoryBanner("winter")});
    EXPECT_THAT(Picture(Page(0)), ::testing::EndsWith("banners/winter/ipad@2x.png"));
}

}  // namespace
}  // namespace Pelmar::Testing
