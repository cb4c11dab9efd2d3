#include <malloc.h>

#include "engine/rendering/Camera.hpp"
#include "engine/rendering/DrawingTest.hpp"
#include "engine/rendering/FrameRecorder.hpp"
#include "engine/rendering/SpriteMask.hpp"
#include "engine/runtime/FreedMemory.hpp"

namespace Pelmar::Engine {
namespace {

using RendererTest = DrawingTest;

TEST_F(RendererTest, DrawsByLayerThenOrderThenAge) {
    auto& red = AddSquare(kRed, {0, 0}, 20, {SortingLayer::UI, -5});
    auto& green = AddSquare(kGreen, {0, 0}, 20, {SortingLayer::VorlinBoard, 100});
    auto& blue = AddSquare(kBlue, {0, 0}, 20, {SortingLayer::VorlinBoard, 1});
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(kRed));

    red.Owner().Destroy();
    Step();
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(kGreen));

    blue.SetSortingOrder(100);
    green.SetEnabled(false);
    green.SetEnabled(true);
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(kBlue));

    blue.Owner().SetActive(false);
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(kGreen));
}

TEST_F(RendererTest, KeepsItsOrderThroughThousandsOfChangesBetweenFrames) {
    auto& back = AddSquare(kRed, {0, 0}, 20);
    AddSquare(kGreen, {0, 0}, 20);
    for (int change = 0; change < 5000; ++change) back.SetSortingOrder(1 - change % 2);
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(kGreen));
    EXPECT_EQ(RecordFrame().vertices.size(), 8u);
}

TEST_F(RendererTest, QuadsThatShareStateAreOneDrawAndHiddenOnesNone) {
    for (float x = -1000; x < 1000; x += 10) AddSquare(kRed, {x, 0}, 4);
    EXPECT_EQ(RecordFrame().commands.size(), 1u);
    EXPECT_EQ(RecordFrame().vertices.size(), 39u * 4);

    auto& cover = AddSquare(kBlue, {0, 0}, 900);
    EXPECT_EQ(RecordFrame().vertices.size(), 4u);
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(kBlue));

    cover.SetColor(kBlue.WithAlpha(0.5f));
    EXPECT_THAT(PixelAt({0, 0}), LooksLike({128, 0, 128}));
    cover.SetColor(kBlue);
    cover.GetTransform().SetAngle(45);
    EXPECT_THAT(PixelAt({-194, 421}), LooksLike(kBlue));
    cover.SetSize({700, 700});
    EXPECT_THAT(PixelAt({-194, 421}), LooksLike(kPaper));
}

TEST_F(RendererTest, AMaskConfinesOnlyItsRange) {
    auto& mask = SceneObject::Create("Mask").AddComponent<SpriteMask>();
    mask.SetSize({100, 1000});
    mask.SetRange({SortingLayer::VorlinBoard, -10}, {SortingLayer::VorlinVFX, 100});
    AddSquare(kRed, {0, 0}, 1000, {SortingLayer::VorlinBoard, -2})
        .SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    AddSquare(kGreen, {100, 100}, 20, {SortingLayer::VorlinBoard, 0});
    AddSquare(kBlue, {0, -100}, 20, {SortingLayer::UI, 0}).SetMaskInteraction(MaskInteraction::VisibleInsideMask);

    EXPECT_THAT(PixelAt({49.6f, 0}), LooksLike(kRed));
    EXPECT_THAT(PixelAt({50.1f, 0}), LooksLike(kPaper));
    EXPECT_THAT(PixelAt({100, 100}), LooksLike(kGreen));
    EXPECT_THAT(PixelAt({0, -100}), LooksLike(kRed));
}

TEST_F(RendererTest, ClipsNestAndRoundTheirCorners) {
    AddDrawing([](DrawContext& context) {
        context.PushClip({0, 0, 100, 100}, 30);
        context.PushClip({-50, -50, 100, 300});
        context.AddRect({}, {}, {-500, -500, 1000, 1000}, kRed);
        context.PopClip();
        context.PushClip({200, 0, 10, 10});
        context.AddRect({}, {}, {-500, -500, 1000, 1000}, kBlue);
        context.PopClip();
        context.PopClip();
        context.AddRect({}, {}, {-20, -20, 10, 10}, kGreen);
    });
    EXPECT_THAT(PixelAt({0.2f, 50}), LooksLike(kRed));
    EXPECT_THAT(PixelAt({10, 10}), LooksLike(kRed));
    for (const Vec2 outside : {Vec2{7, 7}, Vec2{7, 93}, Vec2{-0.2f, 50}, Vec2{51, 50}}) {
        EXPECT_THAT(PixelAt(outside), LooksLike(kPaper));
    }
    EXPECT_THAT(PixelAt({-15, -15}), LooksLike(kGreen));
}

TEST_F(RendererTest, SlicedSpritesKeepTheirBorderAndTiledOnesRepeat) {
    Bitmap framed = Bitmap::Filled(3, 3, kRed);
    framed.Set(1, 1, kGreen);
    framed.Set(0, 2, kBlue);
    const TexturePtr texture = Texture::Create(framed, {TextureFilter::Nearest});
    auto& renderer = AddSquare(Color::White(), {0, 0}, 100);
    renderer.SetSprite(Sprite::Create(texture, {0, 0, 3, 3}, 0.1f, Insets::All(10)));

    renderer.SetMode(SpriteMode::Sliced);
    EXPECT_THAT(PixelAt({-41, 41}), LooksLike(kBlue));
    EXPECT_THAT(PixelAt({-39, 39}), LooksLike(kGreen));
    EXPECT_THAT(PixelAt({41, 0}), LooksLike(kRed));
    renderer.SetSize({100, 10});
    EXPECT_THAT(PixelAt({-46, 1}), LooksLike(kBlue));
    EXPECT_THAT(PixelAt({-44, 1}), LooksLike(kRed));

    renderer.SetMode(SpriteMode::Tiled);
    renderer.SetSize({100, 100});
    const Bitmap tileByTile = Screenshot();
    EXPECT_THAT(PixelAt({25, -5}), LooksLike(kGreen));
    EXPECT_THAT(PixelAt({45, 5}), LooksLike(kBlue));
    renderer.SetSprite(Sprite::Create(Texture::Create(framed, {TextureFilter::Nearest, TextureWrap::Repeat}), 0.1f));
    EXPECT_TRUE(Screenshot() == tileByTile);
    EXPECT_EQ(RecordFrame().vertices.size(), 4u);
}

TEST_F(RendererTest, ACameraOnDemandFramesItsOwnViewOfItsOwnLayers) {
    AddSquare(kRed, {1000, 20}, 10, {SortingLayer::VorlinBoard}).SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    AddSquare(kBlue, {1000, 0}, 500, {SortingLayer::UI});
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.SetEnabled(false);
    camera.SetCullingMask(SortingLayers::MaskOf({SortingLayer::VorlinBoard}));
    camera.SetIgnoresSpriteMasks(true);
    camera.SetBackgroundColor(kGreen);
    camera.SetOrthographicSize(211);
    camera.GetTransform().SetPosition({1000, 0});
    camera.GetTransform().SetAngle(90);

    const Bitmap picture = camera.Render()->ReadPixels();
    EXPECT_EQ(picture.Size(), (PixelSize{780, 1688}));
    EXPECT_THAT(picture.At(390 + 80, 844), LooksLike(kRed));
    EXPECT_THAT(picture.At(390, 844), LooksLike(kGreen));
    EXPECT_LT(Distance(camera.WorldToScreen({1000, 20}), {470, 844}), 0.01f);
    EXPECT_LT(Distance(camera.ScreenToWorld({470, 844}), {1000, 20}), 0.01f);
}

TEST_F(RendererTest, ACaptureIsTheLastShownFrame) {
    auto& square = AddSquare(kRed, {0, 100}, 20);
    Step();
    square.SetColor(kGreen);
    const TexturePtr capture = Screen::Capture();
    square.Owner().Destroy();
    Step(2);
    EXPECT_THAT(capture->ReadPixels().At(390, 844 + 200), LooksLike(kRed));
}

TEST_F(RendererTest, OnlyAChangeThatShowsMakesANewFrame) {
    auto& square = AddSquare(kRed, {0, 0}, 20);
    auto& offScreen = AddSquare(kRed, {900, 0}, 20);
    SetDrawing(true);
    const auto redrawsAfter = [&](const std::function<void()>& change) {
        Step(2);
        const std::uint64_t before = FrameRecorder::Current().Revision();
        change();
        Step();
        return FrameRecorder::Current().Revision() != before;
    };

    EXPECT_FALSE(redrawsAfter([&] { offScreen.SetColor(kBlue); }));
    EXPECT_FALSE(redrawsAfter([&] { Shader::Globals().SetFloat("glow", 0.1f); }));
    EXPECT_TRUE(redrawsAfter([&] { square.GetTransform().SetAngle(1); }));
    EXPECT_TRUE(redrawsAfter([&] { square.GetSprite()->GetTexture()->Update(0, 0, Bitmap::Filled(1, 1, kGreen)); }));
    square.SetMaterial(
        MaterialOf("Glow", "#pragma fragment\nuniform float glow;\nvec4 Shade() { return vec4(glow); }"));
    EXPECT_TRUE(redrawsAfter([&] { Shader::Globals().SetFloat("glow", 0.2f); }));
}

TEST_F(RendererTest, ATextureThatWentGivesItsMemoryBackThoughNothingIsDrawnAfterIt) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed blocks for a while";
#endif
    // Large blocks are mapped apart, so what the renderer holds of the picture shows whole.
    const auto mappedMegabytes = [] { return static_cast<double>(mallinfo2().hblkhd) / (1024 * 1024); };
    SetDrawing(true);
    SpriteRenderer& square = AddSquare(Color::White(), {0, 0}, 200);
    // Read once before, as the picture that a read draws into stays.
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(Color::White()));
    const double before = mappedMegabytes();
    square.SetSprite(Sprite::Create(Texture::Create(Bitmap::Filled(2048, 2048, kBlue))));
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(kBlue));
    EXPECT_GT(mappedMegabytes() - before, 16);

    // The screen is left bare, as a still screen is once a game has gone, and the freed memory goes back.
    square.Owner().Destroy();
    FreedMemory::Current().GiveBackSoon();
    Step(4);
    EXPECT_LT(mappedMegabytes() - before, 1) << "megabytes still held";
}

TEST_F(RendererTest, OnlyAnUnlockedTabletTurns) {
    Screen::Turn();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);

    Restart({.device = DeviceKind::Tablet, .scale = 1});
    AddSquare(kRed, {500, 0}, 20);
    int widthWhenTold = 0;
    Screen::Rotated().Subscribe([&] { widthWhenTold = Screen::Width(); });
    Screen::Turn();
    EXPECT_EQ(widthWhenTold, 1024);
    EXPECT_THAT(Screenshot().At(1012, 384), LooksLike(kRed));

    Screen::SetAutoRotation(false);
    Screen::Turn();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);
}

}  // namespace
}  // namespace Pelmar::Engine
