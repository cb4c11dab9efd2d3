/*
 * Draws canvases in a window of 390 by 844 points, reads pixels back and asks HitTester which
 * object a touch would find. Test points are world points, with {0, 0} in the middle of the screen
 * until the camera moves; HitAt turns them into screen points through the main camera.
 * ExpectInFront makes both checks at one point, so drawing order and touch order can't drift apart
 * unnoticed.
 */
#include "engine/graphics/Sprite.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/interface/canvas/CanvasScaler.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "engine/interface/diagnostics/FrameRateMonitor.hpp"
#include "engine/interface/images/RawImage.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/text/labels/Label.hpp"
#include "support/CanvasTest.hpp"

namespace Pelmar::Engine {
namespace {

using Testing::LooksLike;

class CanvasDrawing : public Testing::CanvasTest {
protected:
    static constexpr Color kRed = Color::Hex(0xff0000);
    static constexpr Color kGreen = Color::Hex(0x00ff00);
    static constexpr Color kBlue = Color::Hex(0x0000ff);
    static constexpr Color kPaper = Color::White();

    /// 30 points a side: a red frame 10 points thick round a blue middle.
    static SpritePtr FramedSprite() {
        Bitmap pixels(30, 30);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) pixels.Set(x, y, x / 10 == 1 && y / 10 == 1 ? kBlue : kRed);
        }
        // The insets equal the thickness of the frame, so slicing keeps the red at 10 points and
        // stretches the blue alone. Nearest filtering keeps the two colors from mixing where they
        // meet.
        return Sprite::Create(Texture::Create(std::move(pixels), {TextureFilter::Nearest}), {0, 0, 30, 30}, 1,
                              Insets::All(10));
    }

    SceneObject* HitAt(Vec2 point) { return HitTester::ObjectAt(Camera::Main().WorldToScreen(point)); }

    /// What is seen at a point is also what a finger would touch there.
    void ExpectInFront(Vec2 point, SceneObject* object) {
        // A null object stands for bare paper: the background shows and no touch lands.
        EXPECT_THAT(PixelAt(point), LooksLike(object ? object->GetComponent<Graphic>()->GetColor() : kPaper));
        EXPECT_EQ(HitAt(point), object);
    }
};

TEST_F(CanvasDrawing, TheRootFollowsTheScreenItsScalerAndItsCamera) {
    const LayoutRect& root = screen.GetLayoutRect();
    EXPECT_EQ(root.WorldBounds(), Rect::FromCenter({0, 0}, {390, 844}));

    Screen::SetOrientation(ScreenOrientation::Landscape);
    EXPECT_EQ(root.Size(), Vec2(844, 390));

    screen.AddComponent<CanvasScaler>().SetScaleFactor(1);
    Camera::Main().GetTransform().SetPosition({10, 20});
    Step();
    // The root now measures twice the screen's points on each side, yet its world bounds stay at
    // 844 by 390, so one canvas unit covers half a point.
    EXPECT_EQ(root.Size(), Vec2(1688, 780));
    EXPECT_EQ(root.WorldBounds(), Rect::FromCenter({10, 20}, {844, 390}));
}

TEST_F(CanvasDrawing, SiblingsStackInOrderUnlessANestedCanvasSortsItself) {
    SceneObject& first = AddBlock(screen, {0, 0}, {100, 100}, kRed);
    SceneObject& second = AddBlock(screen, {0, 0}, {100, 100}, kGreen);
    auto& nested = first.AddComponent<Canvas>();
    // An order alone changes nothing: until the nested canvas overrides sorting, it is drawn at
    // its place among the siblings, below the later one.
    nested.SetSortingOrder(1);
    ExpectInFront({0, 0}, &second);

    nested.SetOverrideSorting(true);
    EXPECT_EQ(HitAt({0, 0}), &second) << "without a hit-tester, touches pass through";
    first.AddComponent<HitTester>();
    ExpectInFront({0, 0}, &first);

    // A layer outweighs an order: once the root is in UI, its blocks cover the nested canvas
    // although that still has order 1.
    screen.GetComponent<Canvas>()->SetSortingLayer(SortingLayer::UI);
    ExpectInFront({0, 0}, &second);

    second.SetActive(false);
    // A disabled nested canvas takes its graphics with it; they don't fall back to the root
    // canvas, so bare paper is left.
    nested.SetEnabled(false);
    ExpectInFront({0, 0}, nullptr);
}

TEST_F(CanvasDrawing, MasksCutDrawingAndTouchesAlike) {
    SceneObject& rounded = AddRect(screen, {0, 0}, {200, 200});
    auto& roundedMask = rounded.AddComponent<RectMask>(40.f);
    SceneObject& inner = AddRect(rounded, {0, 0}, {400, 400});
    // The left padding of 200 moves this mask's left edge from -200 to 0. Together with the outer
    // mask, which ends at 100, it leaves x from 0 to 100 visible.
    inner.AddComponent<RectMask>().SetPadding({.left = 200});
    SceneObject& block = AddBlock(inner, {0, 0}, {380, 380}, kBlue);

    ExpectInFront({95, 0}, &block);
    ExpectInFront({105, 0}, nullptr);
    ExpectInFront({-5, 0}, nullptr);
    // This point is inside the 200-point square but outside its round corner: the corner's arc has
    // its center at {60, 60}, and the distance of about 49.5 is more than the radius of 40.
    ExpectInFront({95, 95}, nullptr);

    roundedMask.SetEnabled(false);
    ExpectInFront({105, 105}, &block);

    // A canvas that sorts itself is freed from the masks above it, so the point at x = -5, cut off
    // before, now shows the block. It needs a HitTester of its own to be touched there.
    block.AddComponent<Canvas>().SortAt(SortingLayer::Default, 1);
    block.AddComponent<HitTester>();
    ExpectInFront({-5, 0}, &block);
}

TEST_F(CanvasDrawing, GroupsMultiplyAndReachIntoNestedCanvases) {
    SceneObject& outer = AddRect(screen, {0, 0}, {100, 100});
    auto& group = outer.AddComponent<CanvasGroup>();
    SceneObject& block = AddBlock(outer, {0, 0}, {100, 100}, Color::Black());
    block.AddComponent<Canvas>().SortAt(SortingLayer::UI, 0);
    block.AddComponent<HitTester>();
    block.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    group.SetAlpha(0.5f);
    // The two alphas give 0.5 * 0.5 = 0.25, and a quarter of black over white paper leaves 0.75.
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(Color{0.75f, 0.75f, 0.75f, 1}));

    group.SetAlpha(0);
    // Being invisible doesn't stop touches; only the flag set next does, and it reaches the block
    // through the block's own canvas.
    EXPECT_EQ(HitAt({0, 0}), &block);
    group.SetBlocksTouches(false);
    EXPECT_EQ(HitAt({0, 0}), nullptr);
}

TEST_F(CanvasDrawing, HitInsetsWidenTheTouchAreaOfAGraphicThatTakesTouches) {
    SceneObject& block = AddBlock(screen, {0, 0}, {20, 20});
    auto& image = *block.GetComponent<Image>();
    // Negative insets push an edge outwards: the right edge goes from 10 to 25, so 22 hits, while
    // the left edge stays at -10.
    image.SetHitInsets({.right = -15});
    EXPECT_EQ(HitAt({22, 0}), &block);
    EXPECT_EQ(HitAt({-12, 0}), nullptr);

    // A block scaled to nothing has no inverse to map a touch back with, so a point far outside
    // makes sure that it isn't hit everywhere.
    block.GetTransform().SetLocalScale(0);
    EXPECT_EQ(HitAt({100, 100}), nullptr);

    block.GetTransform().SetLocalScale(1);
    image.SetTakesTouches(false);
    EXPECT_EQ(HitAt({0, 0}), nullptr);
}

TEST_F(CanvasDrawing, AnImageIsSlicedTiledStretchedOrKeptInProportion) {
    auto& image = AddRect(screen, {0, 0}, {300, 90}).AddComponent<Image>(FramedSprite());
    EXPECT_THAT(PixelAt({-145, 0}), LooksLike(kRed));
    EXPECT_THAT(PixelAt({-135, 30}), LooksLike(kBlue));

    image.SetType(Image::Type::Tiled);
    // Tiles repeat the whole 30-point sprite, frame included. Counted from the left edge at -150,
    // this point is 45 points in, which is 15 into the second tile and so in its blue middle.
    EXPECT_THAT(PixelAt({-105, 0}), LooksLike(kBlue));
    EXPECT_THAT(PixelAt({-120, 0}), LooksLike(kRed));

    image.SetType(Image::Type::Simple);
    // Stretched to 300 points, the red frame is 100 wide on each side and ends at -50.
    EXPECT_THAT(PixelAt({-55, 0}), LooksLike(kRed));
    EXPECT_THAT(PixelAt({-45, 0}), LooksLike(kBlue));

    image.SetPreserveAspect(true);
    // In proportion the square sprite can be no larger than 90 by 90, so it spans -45 to 45 and
    // leaves paper at -55.
    EXPECT_THAT(PixelAt({-55, 0}), LooksLike(kPaper));
    EXPECT_THAT(PixelAt({-40, 0}), LooksLike(kRed));
}

TEST_F(CanvasDrawing, ARawImageShowsThePartOfItsTextureThatItIsTold) {
    auto& image = AddRect(screen, {0, 0}, {100, 100}).AddComponent<RawImage>();
    image.SetTexture(FramedSprite()->GetTexture());
    EXPECT_THAT(PixelAt({40, 40}), LooksLike(kRed));
    // The part from 0.4 to 0.6 lies within the blue middle third of the texture, so the point that
    // showed the frame before turns blue.
    image.SetUvRect({0.4f, 0.4f, 0.2f, 0.2f});
    EXPECT_THAT(PixelAt({40, 40}), LooksLike(kBlue));
}

TEST_F(CanvasDrawing, ARadialFillSweepsFromItsOriginEitherWay) {
    auto& image = *AddBlock(screen, {0, 0}, {100, 100}, kRed).GetComponent<Image>();
    image.SetType(Image::Type::Filled);
    // The sweep ends at 200 degrees, just past half a turn, so that 195 and 205 fall on either
    // side of its edge.
    image.SetFillAmount(200.f / 360);
    for (const bool clockwise : {true, false}) {
        image.SetFillClockwise(clockwise);
        for (const float degrees : {5.f, 45.f, 135.f, 195.f, 205.f, 270.f, 355.f}) {
            EXPECT_THAT(PixelAt(Rotated({0, 45}, clockwise ? -degrees : degrees)),
                        LooksLike(degrees < 200 ? kRed : kPaper))
                << degrees;
        }
    }
    // The corner is about 68 points from the middle, so the fill must reach the whole rectangle
    // and not just a disc of radius 50.
    EXPECT_THAT(PixelAt({-48, 48}), LooksLike(kRed));
}

TEST_F(CanvasDrawing, TheFrameRateMonitorIsFoundWhileOffAndReportsOnceOn) {
    EXPECT_EQ(FrameRateMonitor::Find(), nullptr);
    SceneObject& monitor = FrameRateMonitor::Build().Owner();
    EXPECT_EQ(&FrameRateMonitor::Find()->Owner(), &monitor);

    monitor.SetActive(true);
    Advance(1);
    const auto& label = *monitor.FindInChildren<Label>();
    // Frames of 1/60 second last 16.7 ms, which the label rounds to 17.
    EXPECT_EQ(label.Text(), "60 fps · max 17 ms");
    EXPECT_EQ(HitAt(label.GetTransform().Position()), nullptr);
}

}  // namespace
}  // namespace Pelmar::Engine
