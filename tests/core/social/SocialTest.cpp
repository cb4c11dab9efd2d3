/*
 * Covers the paths between the game and other apps: deep links coming in, pictures shared, other
 * apps opened and movies recorded. Addresses enter through Engine::DeepLinks, and DeepLinkManager
 * cuts them into segments, keeps them and announces them. What goes out ends in fakes that record
 * files, addresses or encoder calls, so the tests compare those lists together with the log.
 */
#include <gmock/gmock.h>

#include "core/plugins/MovieCreatorAndroid.hpp"
#include "core/social/DeepLinkManager.hpp"
#include "core/social/PelmarSocial.hpp"
#include "core/social/ThirdPartyApp.hpp"
#include "engine/culture/DateTime.hpp"
#include "engine/data/Strings.hpp"
#include "engine/images/ImageCodec.hpp"
#include "engine/network/Uri.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/services/DeepLinks.hpp"
#include "support/GameTest.hpp"
#include "support/Mutations.hpp"

namespace Pelmar::Social {
namespace {

using Engine::SceneObject;
using ::testing::ElementsAre;
using SocialTest = Testing::GameTest;

TEST(DeepLinkManager, AnAddressIsCutAtEverySlashAfterItsScheme) {
    // What follows the scheme, "a//b?c=d/", is cut at its slashes only. Two in a row and one at
    // the end give empty segments, and the query stays in its segment.
    EXPECT_THAT(DeepLinkManager::PayLoadFromUrl("vorlin://a//b?c=d/"), ElementsAre("a", "", "b?c=d", ""));
    EXPECT_THAT(DeepLinkManager::PayLoadFromUrl("vorlin://"), ElementsAre(""));
    // Without "://" there is no payload, yet the result still holds one empty segment, so the
    // first one may always be read.
    EXPECT_THAT(DeepLinkManager::PayLoadFromUrl("a/b"), ElementsAre(""));
}

TEST(DeepLinkManager, AnyAddressIsCutWholeAndItsDateIsReadOrRefused) {
    Testing::Mutations mutations({"vorlin://kalderdala/15-03-2027", "vorlin://kalderdala/29-02-2028/", "vorlin://"},
                                 {"/", "://", "-", "00", "31", "13", "9999999999", "%2F", "\xc3\xa9", "?a=b#c"});
    // Changed addresses need no expected result of their own. The test holds them to two rules:
    // the segments joined again give all that follows the scheme, and a date that is read is a
    // real one.
    for (int run = Testing::Mutations::Runs(); run > 0; --run) {
        const std::string address = mutations.Next();
        const DeepLinkManager::Segments segments = DeepLinkManager::PayLoadFromUrl(address);
        ASSERT_FALSE(segments.empty()) << address;
        // The first "://" ends the scheme and 3 is its length, so a later one belongs to the
        // payload.
        const std::size_t scheme = address.find("://");
        if (scheme != std::string::npos) {
            EXPECT_EQ(Engine::Strings::Join(segments, "/"), address.substr(scheme + 3));
        }
        for (const std::string& segment : segments) {
            const auto date = Engine::DateTime::ParseExact(segment, "dd-MM-yyyy");
            if (!date) continue;
            EXPECT_TRUE(date->Month() >= 1 && date->Month() <= 12) << segment;
            // The limit depends on the year: 29-02-2028 is a date, while February 2027 ends with
            // the 28th.
            EXPECT_TRUE(date->Day() >= 1 && date->Day() <= Engine::DateTime::DaysInMonth(date->Year(), date->Month()))
                << segment;
        }
    }
}

TEST_F(SocialTest, TheLaunchAddressIsKeptAndLaterOnesAreAnnounced) {
    auto& links = Engine::Runtime::Get<Engine::DeepLinks>();
    // Set before the manager exists, since nothing is announced for the launch address and the
    // manager has to find it there.
    links.launchAddress = "vorlin://first";
    auto& manager = SceneObject::Create("links").AddComponent<DeepLinkManager>();
    EXPECT_THAT(manager.PayLoad().value(), ElementsAre("first"));

    std::vector<DeepLinkManager::Segments> heard;
    manager.OnDeepLinkEvent.Subscribe([&](const auto& segments) { heard.push_back(segments); });
    links.Activated.Raise("vorlin://kalderdala/01-02-2027");
    EXPECT_THAT(heard, ElementsAre(ElementsAre("kalderdala", "01-02-2027")));
    EXPECT_EQ(manager.Url(), "vorlin://kalderdala/01-02-2027");
}

TEST_F(SocialTest, ThereIsExactlyOneDeepLinkManager) {
    EXPECT_EQ(DeepLinkManager::Instance(), nullptr);
    EXPECT_EQ(log.TakeErrors().size(), 1u);

    auto& first = SceneObject::Create("first").AddComponent<DeepLinkManager>();
    // The handle turns empty when its component is destroyed, so it can be tested after the step,
    // where a plain reference would dangle.
    const Handle<DeepLinkManager> second = &SceneObject::Create("second").AddComponent<DeepLinkManager>();
    Step();
    EXPECT_EQ(log.TakeWarnings().size(), 1u);
    EXPECT_FALSE(second);
    EXPECT_EQ(DeepLinkManager::Instance(), &first);
    // No launch address was set, so there is no payload at all, which differs from one with an
    // empty segment.
    EXPECT_FALSE(first.PayLoad());
}

TEST_F(SocialTest, APictureIsSharedOnlyOnceItIsSaved) {
    auto& camera = SceneObject::Create("viewport").AddComponent<Engine::Camera>();
    camera.SetBackgroundColor(Color::Hex(0x2060C0));
    // Switched off to show that a capture works with such a camera and leaves it off.
    camera.SetEnabled(false);
    // Neither of these two can be saved, one for its missing folder and one for its width of zero.
    // Each logs an error, and the single shared file below shows that nothing was sent for them.
    PelmarSocial::ScreenCaptureAndShare("missing/Vorlin.jpg", camera, {0, 0, 8, 8});
    PelmarSocial::ScreenCaptureAndShare("Vorlin.jpg", camera, {0, 0, 0, 8});
    EXPECT_EQ(log.TakeErrors().size(), 2u);
    // The rectangle is position, then size; the width of 64.9 is cut to 64 pixels, not rounded to
    // 65.
    PelmarSocial::ScreenCaptureAndShare("Vorlin.jpg", camera, {10, 20, 64.9f, 32});

    const std::string path = DataFolder() / "cache/Vorlin.jpg";
    EXPECT_THAT(Fakes().shareSheet.files, ElementsAre(Engine::Uri::EscapePath(path)));
    const auto picture = Engine::ImageCodec::Decode(Engine::Files::ReadBytes(path).value()).value();
    EXPECT_EQ(picture.Size(), (Engine::PixelSize{64, 32}));
    // Compared loosely, because JPEG does not keep colours exactly.
    EXPECT_THAT(picture.At(5, 5), Testing::LooksLike({0x20, 0x60, 0xC0, 0xFF}));
    EXPECT_FALSE(camera.Enabled());
}

TEST_F(SocialTest, AnotherAppOpensOnlyThroughItsDeepLink) {
    ThirdPartyApp::VorlinKalder().OpenDeepLink();
    // The segments are joined with slashes behind the scheme. An app without a deep link, as the
    // next one, opens nothing and logs an error.
    ThirdPartyApp::Vorlin().OpenDeepLink({"a", "b"});
    ThirdPartyApp::WhatsApp().OpenDeepLink();

    EXPECT_THAT(Fakes().addressOpener.opened, ElementsAre("vorlinkalder://", "vorlin://a/b"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("No deepLink url set for app 'com.whatsapp'"));
}

TEST_F(SocialTest, AMovieTakesOnlyTexturesOfItsOwnSize) {
    Plugins::MovieCreatorAndroid movie("movie", 4, 2, 30);
    movie.StartRecording();
    movie.Append(*Engine::Texture::Create(Engine::Bitmap(4, 2)));
    // Has as many pixels as the movie's 4 by 2, but width and height are swapped. It is left out,
    // hence the single "frame" below.
    movie.Append(*Engine::Texture::Create(Engine::Bitmap(2, 4)));
    movie.FinishRecording("", "", "");

    EXPECT_THAT(Fakes().movieEncoder.calls, ElementsAre("init", "start", "frame", "finish"));
}

}  // namespace
}  // namespace Pelmar::Social
