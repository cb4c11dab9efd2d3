#include <cmath>
#include <optional>

#include "engine/gpu/Gpu.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/rendering/DrawingTest.hpp"
#include "engine/rendering/FrameRecorder.hpp"
#include "engine/rendering/MeshRenderer.hpp"
#include "engine/rendering/SpriteMask.hpp"

namespace Pelmar::Engine {
namespace {

/// Moves its vertices by `_Offset`, which the draw list does not see in them.
constexpr const char* kShiftedShader = R"(
#pragma vertex
uniform vec2 _Offset;
vec2 Place() {
    v_color = Premultiply(a_color);
    return a_position + _Offset;
}
#pragma fragment
vec4 Shade() { return v_color; }
)";

/// Tints by a global value.
constexpr const char* kGlowShader = R"(
uniform float glow;
#pragma vertex
#pragma inplace
vec2 Place() {
    v_color = Premultiply(a_color) * glow;
    return a_position;
}
#pragma fragment
vec4 Shade() { return v_color; }
)";

MeshPtr TwoQuadMesh() {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t slot = 0; slot < 2; ++slot) {
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            vertices.push_back({corner * 20.f - 10.f, corner, Color32(Color{0.2f, 0.6f, 0.9f}), Vec4(slot)});
        }
        for (const std::uint32_t index : kQuadIndices) indices.push_back(slot * 4 + index);
    }
    return Mesh::Create(vertices, indices, Rect::FromCenter({0, 0}, {10000, 10000}));
}

constexpr const char* kTwoQuadShader = R"(
#pragma vertex
uniform vec4 _Places[2];
vec2 Place() {
    v_color = Premultiply(a_color);
    return a_position + _Places[int(a_extra.x)].xy;
}
#pragma fragment
vec4 Shade() { return v_color; }
)";

class PartialRedrawTest : public DrawingTest {
protected:
    /// Steps a frame and brings the kept picture up to it from the last one, as the window does; gives the share of
    /// pixels redrawn. The kept picture must then be the frame drawn whole, to the last bit.
    float RedrawChanges() {
        Step();
        const FrameRecorder& recorder = FrameRecorder::Current();
        const float share =
            Gpu::Current().DrawKeptFrame(recorder.Frame(), recorder.FrameSize(), recorder.ChangedSince(shown_));
        shown_ = recorder.Revision();
        ExpectSamePixels(Gpu::Current().ReadKeptFrame(),
                         Texture::FromDrawing(recorder.Frame(), recorder.FrameSize())->ReadPixels());
        return share;
    }

    static void ExpectSamePixels(const Bitmap& kept, const Bitmap& whole) {
        ASSERT_EQ(kept.Size(), whole.Size());
        int differing = 0;
        std::optional<Vec2> first;
        for (int y = 0; y < whole.Height(); ++y) {
            for (int x = 0; x < whole.Width(); ++x) {
                if (kept.At(x, y) == whole.At(x, y)) continue;
                ++differing;
                if (!first) first = Vec2(x, y);
            }
        }
        EXPECT_EQ(differing, 0) << "first at pixel " << first->x << ", " << first->y;
    }

    std::optional<std::uint64_t> shown_;
};

TEST_F(PartialRedrawTest, ARedrawOfWhatChangedLeavesTheFrameAsAWholeRedrawWould) {
    // Layers that overlap, some translucent, some clipped, some placed by their shaders, each a draw of its own.
    const auto addDraw = [&](Color color, Vec2 center, float side, int order) -> SpriteRenderer& {
        auto& square = AddSquare(color, center, side, {SortingLayer::Default, order});
        square.SetSprite(Sprite::Create(Texture::Create(Bitmap::Filled(1, 1, Color::White()))));
        return square;
    };
    auto& back = addDraw(kRed, {-60, 100}, 80, 0);
    auto& middle = addDraw(kGreen.WithAlpha(0.5f), {-30, 120}, 60, 1);
    auto& front = addDraw(kBlue, {60, -100}, 50, 2);
    const TexturePtr picture = Texture::Create(Bitmap::Filled(4, 4, kRed));
    auto& pictured = AddSquare(kPaper, {100, 200}, 40, {SortingLayer::Default, 5});
    pictured.SetSprite(Sprite::Create(picture));

    const MaterialPtr shifted = MaterialOf("Shifted", kShiftedShader);
    auto& shiftedSquare = AddSquare(kGreen, {0, -250}, 30, {SortingLayer::VorlinBoard, 0});
    shiftedSquare.SetMaterial(shifted);
    shiftedSquare.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    auto& mask = SceneObject::Create("Mask").AddComponent<SpriteMask>();
    mask.SetSize({200, 100});
    mask.GetTransform().SetPosition({0, -250});
    mask.SetRange({SortingLayer::VorlinBoard, 0}, {SortingLayer::VorlinBoard, 10});

    auto& batch = SceneObject::Create("Batch").AddComponent<MeshRenderer>();
    batch.SetMesh(TwoQuadMesh());
    batch.SetMaterial(MaterialOf("Batch", kTwoQuadShader));
    batch.SetSorting({SortingLayer::VorlinBoard, 5});
    batch.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    const auto placeBatch = [&](float x) {
        batch.Properties().SetVectorArray("_Places", std::vector{Vec4{x, -240, 0, 0}, Vec4{-x, -260, 0, 0}});
    };
    placeBatch(40);

    auto& glowing = AddSquare(kPaper, {-120, -50}, 30, {SortingLayer::Default, 6});
    glowing.SetMaterial(MaterialOf("GlowInPlace", kGlowShader));
    Shader::Globals().SetFloat("glow", 0.5f);

    // Draws of their own, as many as asked for, each in a clip of its own.
    int crowd = 3;
    int shaded = -1;
    AddDrawing([&](DrawContext& context) {
        for (int index = 0; index < crowd; ++index) {
            const int column = index % 40, row = index / 40;
            const Rect cell{-180.f + 8 * static_cast<float>(column), 300.f + 8 * static_cast<float>(row), 7, 7};
            context.PushClip(cell);
            context.AddRect({}, {}, cell, Color32(Color{index == shaded ? 0 : 0.9f, 0.3f, 0.5f}));
            context.PopClip();
        }
    }).SetSorting({SortingLayer::Default, 3});

    EXPECT_EQ(RedrawChanges(), 1) << "the first frame";

    struct Change {
        const char* what;
        std::function<void()> make;
        bool partial = true;
    };
    const std::vector<Change> changes{
        {"a square moves",
         [&] {
             back.GetTransform().SetPosition({-50, 90});
         }},
        {"a square goes behind another", [&] { middle.SetSortingOrder(-1); }},
        {"a translucent square changes colour over another", [&] { middle.SetColor(kBlue.WithAlpha(0.3f)); }},
        {"a square goes", [&] { front.Owner().Destroy(); }},
        {"a texture changes under the same name", [&] { picture->Update(1, 1, Bitmap::Filled(2, 2, kGreen)); }},
        {"a shader moves its vertices",
         [&] {
             shifted->SetVector("_Offset", {50, 10, 0, 0});
         }},
        {"a batch moves its quads", [&] { placeBatch(-60); }},
        {"a mask moves",
         [&] {
             mask.GetTransform().SetPosition({20, -240});
         }},
        {"a global value changes", [&] { Shader::Globals().SetFloat("glow", 0.8f); }},
        {"a few draws come", [&] { crowd = 10; }},
        {"a few draws go", [&] { crowd = 5; }},
        {"many draws come", [&] { crowd = 90; }},
        {"one of many draws changes", [&] { shaded = 45; }},
        {"many draws go", [&] { crowd = 3; }},
        {"a square comes",
         [&] {
             AddSquare(kGreen, {150, 0}, 20, {SortingLayer::Default, 2});
         }},
        {"the background changes", [&] { Camera::Main().SetBackgroundColor(kGreen); }, false},
        {"a square moves again",
         [&] {
             back.GetTransform().SetPosition({-70, 90});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        const float share = RedrawChanges();
        if (change.partial) {
            EXPECT_GT(share, 0);
            EXPECT_LT(share, 0.2f);
        } else {
            EXPECT_EQ(share, 1);
        }
    }
}

TEST_F(PartialRedrawTest, MostOfTheScreenChangingOrAnotherSizeIsDrawnWhole) {
    auto& small = AddSquare(kRed, {0, 0}, 20);
    auto& large = AddSquare(kBlue, {0, -900}, 600);
    RedrawChanges();

    small.GetTransform().SetPosition({10, 0});
    EXPECT_LT(RedrawChanges(), 0.01f);
    large.GetTransform().SetPosition({0, 0});
    EXPECT_EQ(RedrawChanges(), 1);
    EXPECT_EQ(RedrawChanges(), 0) << "nothing changed";

    small.GetTransform().SetPosition({20, 0});
    Step();
    const FrameRecorder& recorder = FrameRecorder::Current();
    EXPECT_TRUE(recorder.ChangedSince(std::nullopt).IsEverything());
    EXPECT_TRUE(recorder.ChangedSince(recorder.Revision() - 2).IsEverything());
    EXPECT_TRUE(recorder.ChangedSince(recorder.Revision()).IsEmpty());
    EXPECT_EQ(
        Gpu::Current().DrawKeptFrame(recorder.Frame(), {100, 200}, recorder.ChangedSince(recorder.Revision() - 1)), 1);
}

TEST(ChangedPartsTest, PartsMergeUntilTheyAreFewThenBecomeEverything) {
    ChangedParts changed;
    EXPECT_TRUE(changed.IsEmpty());
    changed.Add({-2, -2, 0.5f, 0.5f});
    changed.Add({0.8f, 0.8f, 1, 1});
    ASSERT_EQ(changed.Parts().size(), 1u) << "only what lies in the target counts";
    EXPECT_EQ(changed.Parts()[0], Rect::FromCorners({0.8f, 0.8f}, {1, 1}));

    changed.Add({0.7f, 0.7f, 0.2f, 0.2f});
    ASSERT_EQ(changed.Parts().size(), 1u) << "overlapping parts merge";
    EXPECT_EQ(changed.Parts()[0], Rect::FromCorners({0.7f, 0.7f}, {1, 1}));

    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 4; ++column) {
            changed.Add({-1 + 0.4f * static_cast<float>(column), -1 + 0.2f * static_cast<float>(row), 0.05f, 0.05f});
        }
    }
    EXPECT_EQ(changed.Parts().size(), ChangedParts::kMaxParts);
    EXPECT_FALSE(changed.IsEverything());
    EXPECT_LT(changed.Share(), ChangedParts::kMostOfTheTarget);

    ChangedParts nowhere;
    nowhere.Add({std::nanf(""), 0, 1, 1});
    EXPECT_TRUE(nowhere.IsEverything()) << "a part without a place";
    changed.Add({-1, -1, 2, 1.2f});
    EXPECT_TRUE(changed.IsEverything());
    EXPECT_EQ(changed.Share(), 1);
}

}  // namespace
}  // namespace Pelmar::Engine
