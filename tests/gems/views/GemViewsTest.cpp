/*
 * Checks that a gem looks and moves alike whether it is drawn batched, blurred, as a scene sprite
 * or as an interface image. The tests create gems under the board or the canvas, let frames pass,
 * then compare pixels of a screenshot or read what the renderers hold for the gem, its shadow and
 * its sparkle. The gems turn by one shared turn kept in the shader globals, to which each adds its
 * own offset. Transform changes are read back after a step or a forced update of the manager.
 */
#include <gmock/gmock.h>

#include "engine/rendering/Camera.hpp"
#include "gems/GemTest.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "gems/views/GPUGemImpl.hpp"
#include "gems/views/GemManager.hpp"
#include "gems/views/SceneGemImpl.hpp"
#include "gems/views/UIGemImpl.hpp"

namespace Pelmar::Gems {
namespace {

using Testing::LooksLike;

class GemViews : public GemTest {
protected:
    /// A batched gem, a blurred one, a scene one and an interface one, 200 points apart and turning in step.
    std::array<Gem*, 4> EveryVariant(std::string_view id) {
        const std::array<Gem*, 4> gems{&Gem::Instantiate(id, &board), &GPUGemImpl::Instantiate(id, &board, true),
                                       &SceneGemImpl::Instantiate(id, &board), &Gem::Instantiate(id, &canvas)};
        for (std::size_t index = 0; index < gems.size(); ++index) {
            // The four centres lie at y = 300, 100, -100 and -300.
            gems[index]->GetTransform().SetPosition({0, 300.f - 200 * index});
            gems[index]->SetSize({148, 148});
            // Every gem takes its aspect from the first, which keeps the four turning together.
            // Without it their frames could differ and the pictures could not be compared.
            gems[index]->CopyAspectFrom(*gems[0]);
        }
        return gems;
    }

    /// The mean difference, of 255, between the green of the screen round two points.
    double Difference(Vec2 a, Vec2 b) {
        const Engine::Bitmap& screen = Screenshot();
        const auto greenAt = [&](Vec2 world) {
            const glm::ivec2 pixel = Engine::Camera::Main().WorldToScreen(world);
            return screen.At(pixel.x, pixel.y).g;
        };
        // The window runs 90 points each way, so it holds a whole gem of 148 with some margin. It
        // is 180 high while the gems stand 200 apart, so two windows never overlap. The sum is
        // over 180 * 180 = 32400 samples, which is 4 * 90 * 90.
        constexpr int kReach = 90;
        double sum = 0;
        for (int y = -kReach; y < kReach; ++y) {
            for (int x = -kReach; x < kReach; ++x) sum += std::abs(greenAt(a + Vec2(x, y)) - greenAt(b + Vec2(x, y)));
        }
        return sum / (4 * kReach * kReach);
    }

    // Despite its key, the value is a fraction of a full turn, from 0 up to but not including 1,
    // and not the number of a frame.
    static float SharedTurn() { return Engine::Shader::Globals().GetFloat("frameIndex"); }
};

TEST_F(GemViews, EveryVariantDrawsTheSamePicture) {
    const auto gems = EveryVariant("emeraude-101");
    for (Gem* gem : gems) {
        gem->SetEnableSparkle(false);
        gem->GetTransform().SetAngle(30);
        gem->SetAlpha(0.8f);
    }
    GemManager::Instance().NotifyShadowUpdateIsNeeded();
    Advance(0.4f);

    const Vec2 batched = gems[0]->GetTransform().Position();
    // Compared with a place that has no gem, the picture must differ clearly. Otherwise four blank
    // pictures would pass the next check.
    EXPECT_GT(Difference(batched, {0, 2000}), 20);
    for (const Gem* gem : gems) EXPECT_LT(Difference(batched, gem->GetTransform().Position()), 0.5);
    // Half a turn on one gem must show up in the difference, which proves that the 0.5 above is
    // strict enough to notice a gem on another frame.
    gems[3]->AddAngleOffset(180);
    EXPECT_GT(Difference(batched, gems[3]->GetTransform().Position()), 3);
}

TEST_F(GemViews, GemsOfOneCutKeepTheirOwnColours) {
    Gem& ruby = Gem::Instantiate("brillant-002", &board);
    Gem& changed = Gem::Instantiate("brillant-002", &board);
    changed.GetTransform().SetPosition({100, 0});
    // Both gems start from the same catalogue entry, so this also shows that changing one leaves
    // the colour of the other alone.
    changed.SetGemData("brillant-017");
    // At this size a whole gem shrinks to a few pixels, so the one at its centre comes near the
    // average colour of the cut.
    for (Gem* gem : {&ruby, &changed}) gem->SetSize({4, 4});
    Step();
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(ruby.GetGemInfos().avgColor, 40));
    EXPECT_THAT(PixelAt({100, 0}), LooksLike(changed.GetGemInfos().avgColor, 40));
}

TEST_F(GemViews, ABatchedGemIsDrawnWhereItIsOnlyInsideTheMaskAndWhileEnabled) {
    Gem& gem = Gem::Instantiate("carre-024", &board);
    const auto isDrawn = [&] {
        // The step comes first, so that each change made before the call has reached the screen
        // when the pixel is read.
        Step();
        return PixelAt({100, 0}).g < 200;
    };
    EXPECT_FALSE(isDrawn());
    board.SetPosition({100, 0});
    gem.SetSortingLayer("Vorlin Board");
    EXPECT_TRUE(isDrawn());

    gem.Owner().SetActive(false);
    // A gem created under an inactive parent must stay hidden as well, and it appears only when
    // the parent is enabled again.
    Gem::Instantiate("carre-024", &gem.GetTransform());
    EXPECT_FALSE(isDrawn());
    gem.Owner().SetActive(true);
    EXPECT_TRUE(isDrawn());
    mask.SetSize({100, 100});
    EXPECT_FALSE(isDrawn());
    // The mask is opened again so that the next check can fail only because of the gem and not
    // because of the mask. Destroying the parent takes its child along, hence the count of 0.
    mask.SetSize({400, 400});
    gem.Owner().Destroy();
    EXPECT_FALSE(isDrawn());
    EXPECT_EQ(GemManager::Instance().GemCount(), 0u);
}

TEST_F(GemViews, TheBlurFlagWaitsForTheNextLayerChange) {
    GPUGemImpl& gem = GPUGemImpl::Instantiate("ovale-003", &board, false);
    gem.SetBlurFlagForNextLayerChange(true);
    // Setting the flag alone changes nothing yet; the change of sorting layer below is what
    // applies it.
    EXPECT_FALSE(gem.GemSprite().Renderer->IsUsingBlur());
    board.SetPosition({80, 0});
    gem.SetSortingLayer("Vorlin Front");
    Step();
    ASSERT_TRUE(gem.GemSprite().Renderer->IsUsingBlur());
    EXPECT_EQ(gem.GemSprite().Renderer->GetMeshRenderer()->Properties().GetVector("_BlurData_GemBlur"), Vec4(0));
}

TEST_F(GemViews, TheShadowFallsDownAndLeftHoweverTheBoardIsTurned) {
    GPUGemImpl& gem = GPUGemImpl::Instantiate("poire-002", &board, false);
    gem.SetSize({148, 100});
    Step();
    board.SetAngle(70);
    GemManager::Instance().NotifyShadowUpdateIsNeeded();
    // Brings the sprites up to date at once, without a frame passing.
    GemManager::Instance().ForceUpdateTransforms();
    // The expected offset is not rotated by the board's 70 degrees: the shadow has to stay put on
    // the screen while the board turns.
    EXPECT_LT(Distance(GPURendererBasic::GetPRS(gem.ShadowSprite()), -2.f * gem.GetGemInfos().shadowOffset), 1e-3);

    gem.SetEnableShadow(false);
    // A new alpha must not bring back a shadow that has been switched off.
    gem.SetAlpha(0.5f);
    EXPECT_EQ(GPURendererBasic::GetAlpha(gem.ShadowSprite()), 0);
}

TEST_F(GemViews, TheShadowOfATurnedGemFollowsEachTurnOfTheBoard) {
    GPUGemImpl& gem = GPUGemImpl::Instantiate("poire-002", &board, false);
    gem.SetSize({148, 100});
    gem.GetTransform().SetLocalAngle(35);
    // 70 comes twice, reached from 0 and from -120, so a result that depended on the previous
    // angle would show.
    for (const float boardAngle : {0.f, 70.f, 190.f, -120.f, 70.f}) {
        board.SetAngle(boardAngle);
        GemManager::Instance().NotifyShadowUpdateIsNeeded();
        Step();
        const Vec4 shadow = GPURendererBasic::GetPRS(gem.ShadowSprite());
        EXPECT_LT(Distance(Vec2(shadow), -2.f * gem.GetGemInfos().shadowOffset), 1e-3) << boardAngle;
        EXPECT_NEAR(shadow.z, GPURendererGemBlur::GetPRS(gem.GemSprite()).z, 1e-6) << boardAngle;
    }
}

TEST_F(GemViews, EachVariantSparklesOnEveryCatalogueFrameAtItsHighlight) {
    const auto gems = EveryVariant("brillant-011");
    const auto& batched = static_cast<GPUGemImpl&>(*gems[0]);
    const auto& sceneSparkle = *gems[2]->GraphicComponents()[2]->GetComponent<Engine::SpriteRenderer>();
    const auto& imageSparkle = *gems[3]->GraphicComponents()[2]->GetComponent<Engine::Image>();
    const auto isLit = [&] { return GPURendererSparkle::IsBlinking(batched.SparkleSprite()); };

    for (int flash = 0; flash < 3; ++flash) {
        ASSERT_TRUE(StepUntil(isLit));
        const Vec2 place = batched.TryGetSparklePosAt(batched.FrameIndex()).value() * 2.f;
        // The batched sparkle is placed in the world, so the gem's own position of (0, 300) is
        // added. The other two are children of their gems and are compared in local coordinates.
        EXPECT_LT(Distance(GPURendererSparkle::GetPRS(batched.SparkleSprite()), Vec2(0, 300) + place), 1e-3);
        EXPECT_LT(Distance(sceneSparkle.GetTransform().LocalPosition(), place), 1e-3);
        EXPECT_LT(Distance(imageSparkle.GetTransform().LocalPosition(), place), 1e-3);
        EXPECT_EQ(imageSparkle.Alpha(), 1);
        Advance(0.55f);
        EXPECT_FALSE(isLit());
        EXPECT_EQ(sceneSparkle.GetColor().a, 0);
    }
}

TEST_F(GemViews, ALayeredGemsSparkleTakesItsColourAndFadesInItsTime) {
    constexpr Color kAmber{1, 0.75f, 0.25f, 1};
    std::array<Gem*, 2> gems{&SceneGemImpl::Instantiate("brillant-011", &board),
                             &Gem::Instantiate("brillant-011", &canvas)};
    for (Gem* gem : gems) {
        gem->sparkleColor = kAmber;
        gem->sparkleAnimationDuration = 1;
        // Keeps both gems in step, so that waiting for the flash of the scene gem is enough for
        // the interface one too.
        gem->CopyAspectFrom(*gems[0]);
        gem->SetAlpha(0.5f);
    }
    const auto& sceneSparkle = *gems[0]->GraphicComponents()[2]->GetComponent<Engine::SpriteRenderer>();
    const auto& imageSparkle = *gems[1]->GraphicComponents()[2]->GetComponent<Engine::Image>();

    ASSERT_TRUE(StepUntil([&] { return sceneSparkle.GetColor().a > 0; }));
    for (const Color lit : {sceneSparkle.GetColor(), imageSparkle.GetColor()}) {
        EXPECT_EQ(lit.WithAlpha(1), kAmber);
        EXPECT_LE(lit.a, 0.5f);
    }
    // With a duration of 1 second, the sparkle is still fading after 0.6 and has gone out after
    // 0.6 + 0.5 = 1.1.
    Advance(0.6f);
    EXPECT_GT(sceneSparkle.GetColor().a, 0);
    EXPECT_GT(imageSparkle.GetColor().a, 0);
    Advance(0.5f);
    EXPECT_EQ(sceneSparkle.GetColor().a, 0);
    EXPECT_EQ(imageSparkle.GetColor().a, 0);
}

TEST_F(GemViews, TheFirstTurnTakesFiveSecondsAndEachGemKeepsItsOffset) {
    Gem& gem = Gem::Instantiate("coeur-003", &board);
    // Cancels the gem's random rotation and leaves an offset of exactly -90 degrees. After half a
    // shared turn, 180 - 90 leaves a quarter turn, where frame 4 is expected.
    gem.AddAngleOffset(-90 - 360 * gem.RandomVirtualRotation());
    Advance(2.5f);
    EXPECT_NEAR(SharedTurn(), 0.5, 1e-3);
    EXPECT_NEAR(gem.FrameIndex(), 4, 0.02);
}

TEST_F(GemViews, TurningTheDeviceBackwardsNeverMakesTheSharedTurnNegative) {
    // No gem is created in this test, so the manager is asked for by hand.
    GemManager::Instance();
    Fakes().gyroscope.isEnabled = true;
    Fakes().gyroscope.rate = {2, -9, 5};
    Step();
    // The turn starts at 0 and goes back by 0.9 radians, about 0.143 of a turn, so it wraps to
    // about 0.857. The last term is the frame's share of the usual five-second turn.
    EXPECT_NEAR(SharedTurn(), 1 - 0.9 / (2 * kPi) + kFrameSeconds / 5, 1e-4);
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        ASSERT_TRUE(SharedTurn() >= 0 && SharedTurn() < 1) << SharedTurn();
    }
}

TEST_F(GemViews, AnUnknownIdLeavesNothingBehind) {
    EXPECT_THROW(Gem::Instantiate("brillant-999", &board), std::out_of_range);
    // The failed creation must not leave a half-made child under the board.
    EXPECT_TRUE(board.Children().empty());
}

}  // namespace
}  // namespace Pelmar::Gems
