/*
 * Checks the batched sprite renderers from two sides: which batch a sprite lands in, told by its
 * Renderer, and what appears on screen, told by pixels. Sprites added with the same material,
 * texture, layer and order compete for room in the same batches, and the tests fill, empty and
 * clean up those batches to see where the next sprite goes. Changes to a sprite are set first and
 * a Step follows before pixels are read. The emboss tests at the end bake whole lists of slots at
 * once and then move, hide or destroy them.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <vector>

#include "engine/gpu/Gpu.hpp"
#include "engine/rendering/FrameRecorder.hpp"
#include "engine/rendering/Screen.hpp"
#include "gems/GemTest.hpp"
#include "gems/batches/GPURendererBasic.hpp"
#include "gems/batches/GPURendererEmboss.hpp"
#include "gems/batches/GPURendererGemBlur.hpp"
#include "gems/batches/GPURendererSparkle.hpp"
#include "gems/batches/GPUSpriteManager.hpp"
#include "gems/catalogue/GemDB.hpp"

namespace Pelmar::Gems {
namespace {

using Basic = GPURendererBasic;
using Testing::LooksLike;

class SpriteBatch : public GemTest {
protected:
    static Engine::SpritePtr Square(Color color) {
        return Engine::Sprite::Create(Engine::Texture::Create(Engine::Bitmap::Filled(2, 2, color)), 0.1f);
    }
    // Material, layer 1 and order 40 are fixed here, so sprites of one texture are free to share a
    // batch.
    Basic::GPUSprite Add(const Engine::SpritePtr& sprite) {
        return Basic::CreateNewSprite(*sprite, material, board, 1, 40);
    }

    Engine::MaterialPtr material = Engine::Material::Create("Pelmar/GPUSprite/Basic");
    Engine::SpritePtr red = Square(Color::Hex(0xFF0000));
};

TEST_F(SpriteBatch, FreedSlotsAreReusedLastFirstAndTheTopShrinks) {
    SlotAllocator slots(10);
    for (int count = 0; count < 6; ++count) slots.Take();
    // Slots 0 to 5 are taken. Giving back 5 lowers the mark from 6 to 5, while 1 and 3 lie below
    // the top and wait to be reused. The next takes are therefore 3, then 1, then 5 and 6 from the
    // top.
    for (const int slot : {1, 3, 5}) slots.GiveBack(slot);
    EXPECT_EQ(slots.HighWaterMark(), 5);
    for (const int expected : {3, 1, 5, 6}) EXPECT_EQ(slots.Take(), expected);
}

TEST_F(SpriteBatch, TheOldestBatchWithRoomTakesTheSprite) {
    std::vector<Basic::GPUSprite> sprites;
    // A batch holds 250 sprites, so the one at index 250 opens a second batch.
    for (int count = 0; count < 251; ++count) sprites.push_back(Add(red));
    EXPECT_EQ(sprites[249].Renderer, sprites[0].Renderer);
    EXPECT_NE(sprites[250].Renderer, sprites[0].Renderer);

    // This leaves one free place in the first batch. The next sprite fills it, though the second
    // batch has far more room, and the one after that has to go to the second.
    Basic::DestroySprite(sprites[7]);
    EXPECT_EQ(Add(red).Renderer, sprites[0].Renderer);
    EXPECT_EQ(Add(red).Renderer, sprites[250].Renderer);
}

TEST_F(SpriteBatch, NoTwoPairsOfMaterialAndTextureShareACopy) {
    // Among these pairs are some whose checksum and texture id give the same exclusive or.
    std::vector<Engine::TexturePtr> textures;
    for (int count = 0; count < 256; ++count) textures.push_back(Square(Color::White())->GetTexture());
    std::map<std::uint32_t, Engine::MaterialPtr> byHighBits;
    std::array<Engine::MaterialPtr, 2> alike;
    // Looks for two materials whose checksums differ in the low seven bits at most. The exchange
    // stores the new copy under its high bits and hands back the earlier holder of that key, which
    // is null until two of them meet.
    for (int value = 0; !alike[0]; ++value) {
        alike[1] = material->Copy();
        alike[1]->SetInt("_Value", value);
        alike[0] = std::exchange(byHighBits[alike[1]->Checksum() >> 7], alike[1]);
    }

    std::set<std::uint32_t> exclusiveOrs;
    for (const auto& source : alike) {
        for (const auto& texture : textures) {
            exclusiveOrs.insert(source->Checksum() ^ texture->Id());
            const auto copy = GPUSpriteManager::GetOrCreateGPUSpriteRendererMaterial(source, texture);
            // A cache that told its copies apart by the exclusive or alone would return a copy
            // made for another pair here, with the wrong texture or the wrong value.
            ASSERT_EQ(copy->MainTexture(), texture);
            ASSERT_EQ(copy->GetInt("_Value"), source->GetInt("_Value"));
        }
    }
    // Proves that the test had something to find: fewer distinct results than the 512 pairs means
    // that some pairs really do collide.
    EXPECT_LT(exclusiveOrs.size(), 2 * textures.size());
}

TEST_F(SpriteBatch, ASpriteKeepsItsLookInAnotherLayerAndEmptyBatchesAreCleanedAway) {
    const Basic::GPUSprite first = Add(red);
    // The size of 40 x 10 is doubled to 80 x 20 and turned a quarter, so the sprite covers x from
    // 40 to 60 and y from -40 to 40. The point (50, 35) is red only if the scale survives the
    // change of layer, and (65, 0) is white only if the turn does.
    Basic::SetPRS(first, {50, 0, kPi / 2, 2});
    Basic::SetSize(first, {40, 10});
    const Basic::GPUSprite moved = Basic::ChangeSpriteSortingLayer(first, 3, 40);
    Step();
    EXPECT_THAT(PixelAt({50, 35}), LooksLike(Color::Hex(0xFF0000)));
    EXPECT_THAT(PixelAt({65, 0}), LooksLike(Color::White()));
    // The old batch has lost its only sprite and stops drawing, but it exists until the caches are
    // cleaned up, which is what ends the old handle.
    EXPECT_FALSE(first.Renderer->GetMeshRenderer()->IsRunning());

    GPUSpriteManager::Instance().CleanUpCaches();
    EXPECT_FALSE(first.IsInitialized());
    // A weak pointer, so that the test itself does not keep the copied material alive.
    const std::weak_ptr<Engine::Material> copy = moved.Renderer->SharedMaterial();
    Basic::DestroySprite(moved);
    Step(2);
    EXPECT_TRUE(Basic::Renderers().All().empty());
    EXPECT_TRUE(copy.expired());
}

TEST_F(SpriteBatch, AStillBatchKeepsTheFrameAndAKeptFrameDrawsWhatItHeldWhileTheBatchMovesOn) {
    const auto revision = [] { return Engine::FrameRecorder::Current().Revision(); };
    const Basic::GPUSprite sprite = Add(red);
    Basic::SetSize(sprite, {20, 20});
    Basic::SetPosition(sprite, {-50, 0});
    Step();
    const Engine::Bitmap shown = Screenshot();
    // Captured now but read only after the sprite has moved three times, so it must still draw the
    // old vertices and not those the batch holds by then.
    const Engine::TexturePtr kept = Engine::Screen::Capture();
    const std::uint64_t still = revision();
    Step(2);
    EXPECT_EQ(revision(), still);

    for (const Vec2 place : {Vec2{50, 0}, Vec2{0, 50}, Vec2{0, -50}}) {
        Basic::SetPosition(sprite, place);
        const std::uint64_t before = revision();
        Step();
        EXPECT_GT(revision(), before);
        EXPECT_THAT(PixelAt(place), LooksLike(Color::Hex(0xFF0000)));
        EXPECT_THAT(PixelAt({-50, 0}), LooksLike(Color::White()));
    }
    EXPECT_TRUE(kept->ReadPixels() == shown);
}

TEST_F(SpriteBatch, AChangedBatchIsDrawnAgainWhereItsSpritesLieNotAcrossItsClip) {
    const Engine::FrameRecorder& recorder = Engine::FrameRecorder::Current();
    Engine::Gpu& gpu = Engine::Gpu::Current();
    // Redraws only what changed since the given revision, then compares the kept frame with a
    // complete new drawing. A changed area that is too small shows up as a difference; one that is
    // too large shows up in the returned share of the screen.
    const auto redrawChanges = [&](std::uint64_t shown) {
        const float share = gpu.DrawKeptFrame(recorder.Frame(), recorder.FrameSize(), recorder.ChangedSince(shown));
        EXPECT_TRUE(gpu.ReadKeptFrame() ==
                    Engine::Texture::FromDrawing(recorder.Frame(), recorder.FrameSize())->ReadPixels());
        return share;
    };
    const Basic::GPUSprite left = Add(red), right = Add(red);
    Basic::SetSize(left, {20, 20});
    Basic::SetPosition(left, {-50, 0});
    Basic::SetSize(right, {20, 20});
    Basic::SetPosition(right, {50, 100});
    Step();
    // Nothing has changed since this very revision, yet the kept frame must already equal a
    // complete drawing.
    redrawChanges(recorder.Revision());
    gpu.DrawKeptFrame(recorder.Frame(), recorder.FrameSize(), Engine::ChangedParts::Everything());

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes build on one another: the sprite that turns is the one that has just moved, and
    // the one that fades has already grown.
    const std::vector<Change> changes{
        {"a sprite moves",
         [&] {
             Basic::SetPosition(right, {60, 90});
         }},
        {"a sprite turns", [&] { Basic::SetRotation(right, 0.7f); }},
        {"a sprite grows", [&] { Basic::SetScale(left, 1.5f); }},
        {"a sprite fades", [&] { Basic::SetAlpha(left, 0.5f); }},
        {"a sprite goes out of sight", [&] { Basic::SetAlpha(left, 0); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Read before the change is made, or the change would not count as newer than the frame
        // shown.
        const std::uint64_t shown = recorder.Revision();
        change.make();
        Step();
        const float share = redrawChanges(shown);
        EXPECT_GT(share, 0);
        // Both sprites and the space between them are less than a tenth of the screen.
        EXPECT_LT(share, 0.1f);
    }
}

TEST_F(SpriteBatch, AFollowingSpriteFollowsAcrossLayers) {
    auto sprite = GPURendererBasicT::CreateNewSprite(*red, material, board, 1, 0);
    sprite = GPURendererBasicT::ChangeSpriteSortingLayer(sprite, 2, 0);
    // The board moves only after the change of layer, so the sprite gets there only if its new
    // batch follows the board as well.
    board.SetPosition({3, 4});
    Step();
    EXPECT_EQ(GPURendererBasicT::GetPRS(sprite), Vec4(3, 4, 0, 1));
}

TEST_F(SpriteBatch, TheBlurIsTheMotionOverTheBlurDuration) {
    // The blur is the speed times this duration. A move of 0.6 within a frame of 1/60 s is a speed
    // of 36, and 36 / 600 = 0.06.
    GPURendererGemBlur::SetGlobalBlurDuration(1.f / 600);
    board.SetPosition({3, 4});
    const auto gem = GPURendererGemBlur::CreateNewSprite(red->GetTexture(), material, {1, 1}, board, true, 1, 50);
    GPURendererGemBlur::SetGlobalBlurWeight(2.5f);
    const Engine::PropertyBlock& values = gem.Renderer->GetMeshRenderer()->Properties();
    // The values fit a bell curve with a deviation of 2.5, the weight set above, over nine samples
    // that add up to 1. Entry 4 is the centre, 1 / 5.828 = 0.171582; entry 0 lies four samples out
    // and is exp(-16 / 12.5) = 0.278 times that.
    EXPECT_NEAR(values.GetFloats("_BlurAlphaArray")[0], 0.047706, 1e-6);
    EXPECT_NEAR(values.GetFloats("_BlurAlphaArray")[4], 0.171582, 1e-6);

    // Starting from the board's x of 3, the steps are no motion, 0.6 and no motion again, so the
    // blur has to drop back to zero as soon as the gem rests.
    for (const auto& [x, blur] : {std::pair{3.f, 0.f}, {3.6f, 0.06f}, {3.6f, 0.f}}) {
        GPURendererGemBlur::SetPosition(gem, {x, 4});
        Step();
        EXPECT_NEAR(values.GetVector("_BlurData_GemBlur").x, blur, 1e-5);
    }
}

TEST_F(SpriteBatch, ANewSparkleIsInvisibleAndSizedByItsWholeTexture) {
    const auto atlas = Engine::Texture::Create(Engine::Bitmap::Filled(64, 32, Color::Hex(0xFFFFFF)));
    // The cut alone would measure 16 / 16 = 1 each way. The sparkle takes the whole texture
    // instead: 64 / 16 by 32 / 16.
    const auto cut = Engine::Sprite::Create(atlas, Rect{16, 8, 16, 16}, 16);
    const auto sparkle = GPURendererSparkle::CreateNewSprite(*cut, material, 1, 60);
    EXPECT_EQ(GPURendererSparkle::GetSize(sparkle), (Vec2{4, 2}));
    EXPECT_EQ(GPURendererSparkle::GetAlpha(sparkle), 0);
    EXPECT_FALSE(GPURendererSparkle::IsBlinking(sparkle));
}

TEST_F(SpriteBatch, ASparkleFadesInHalfASecond) {
    const auto sparkle = GPURendererSparkle::CreateNewSprite(*red, material, 1, 60);
    EXPECT_FALSE(GPURendererSparkle::IsBlinking(sparkle));
    GPURendererSparkle::StartBlinking(sparkle, 0, {0, 0});
    Advance(0.25f);
    EXPECT_NEAR(GPURendererSparkle::GetAlpha(sparkle), 0.5, 1e-4);
    Advance(0.25f);
    EXPECT_FALSE(GPURendererSparkle::IsBlinking(sparkle));
}

class Embosses : public GemTest {
protected:
    Engine::Transform* AddSlot(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        Engine::Transform& slot = board.Owner().AddChild("Slot").GetTransform();
        slot.SetLocalPosition(position);
        slot.SetLocalAngle(degrees);
        slot.SetLocalScale(scale);
        return &slot;
    }
    static auto Bake(Engine::Transform& parent, const std::vector<Engine::Transform*>& slots,
                     const std::vector<Engine::SpritePtr>& sprites) {
        return GPURendererEmboss::CreateEmbossFromVorlinSlotViewData(
            parent, slots, sprites, GPURendererEmboss::GetNewMaterialWithVisibleInsideMask(), 2, 0);
    }
    // One channel is enough, as the embosses are told from the background by shade alone; 255 is
    // the bare white background.
    int Lightness(Vec2 position) { return PixelAt(position).g; }
};

TEST_F(Embosses, FollowTheBoardAndHideOneByOneAcrossBatches) {
    // Baked at half size, the first slot lies at x = -50. Once the board is back at scale 1 its
    // emboss must appear at -100, which shows that it follows the board after baking.
    board.SetLocalScale(0.5f);
    // 999 entries point to one slot far off the screen. With the two visible slots at either end
    // the list has 1001 entries, one more than a single batch takes.
    std::vector<Engine::Transform*> slots(1000, AddSlot({0, 5000}));
    slots.front() = AddSlot({-100, 0});
    slots.push_back(AddSlot({100, 0}));
    // The braces pick the vector's count constructor, since a size does not convert to a sprite:
    // every slot gets the same sprite.
    const auto handles = Bake(board, slots, {slots.size(), GemDB::GetEmbossSprite("1_0")});
    ASSERT_EQ(GPURendererEmboss::Renderers().All().size(), 2u);

    board.SetLocalScale(1);
    GPURendererEmboss::SetAlpha(handles.back(), 0);
    Step();
    EXPECT_LT(Lightness({-100, 0}), 245);
    EXPECT_EQ(Lightness({100, 0}), 255);

    // The slot is still a child of the board, but the emboss is baked for the canvas, so
    // destroying the board's embosses must leave this one on screen.
    const auto next = Bake(canvas, {slots.back()}, {GemDB::GetEmbossSprite("1_0")});
    GPURendererEmboss::DestroyGPUEmbossRenderersOf(board);
    // The handle's batch is gone by now; the call must neither fail nor bring the emboss back.
    GPURendererEmboss::SetAlpha(handles.front(), 1);
    Step();
    EXPECT_EQ(Lightness({-100, 0}), 255);
    EXPECT_LT(Lightness({100, 0}), 245);
    GPURendererEmboss::DestroyAllGPUEmbossRenderers();
    EXPECT_FALSE(next.front().IsInitialized());
}

TEST_F(Embosses, TheLightComesFromTheUpperRightOnTurnedAndMirroredSlots) {
    struct Case {
        float degrees;
        const char* key;
        Vec2 flips;
    };
    // A half turn with both axes mirrored cancels out, so it shares its key with the upright slot.
    // The two quarter turns with one axis mirrored both swap x and y, so they share the other key.
    // On screen all four must be darker at the right and at the top.
    for (const auto& [degrees, key, flips] :
         {Case{0, "4_0", {1, 1}}, {-90, "4_1", {-1, 1}}, {180, "4_0", {-1, -1}}, {90, "4_1", {1, -1}}}) {
        (void)Bake(board, {AddSlot({0, 0}, degrees, flips * 2.f)}, {GemDB::GetEmbossSprite(key)});
        Step();
        EXPECT_LT(Lightness({66, 0}), Lightness({-66, 0}) - 30) << degrees;
        EXPECT_LT(Lightness({0, 66}), Lightness({0, -66}) - 15) << degrees;
        // Without this the next case would be drawn over the embosses of this one.
        GPURendererEmboss::DestroyAllGPUEmbossRenderers();
    }
}

}  // namespace
}  // namespace Pelmar::Gems
