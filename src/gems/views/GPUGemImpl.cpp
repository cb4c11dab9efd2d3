/*
 * Draws a gem through sprites in shared batches: a stone, a shadow and, for some gems, a sparkle.
 * ApplyGemDataToRenderers creates them, AdaptLayout sizes them, and UpdateGem then carries the
 * transform over to them. Switching the gem off only turns the stone and shadow transparent; the
 * sprites are given back when the data changes or the gem is destroyed. The stone and shadow can
 * be used only after Init, and the sparkle's handle may stay empty.
 */
#include "gems/views/GPUGemImpl.hpp"

#include <stdexcept>

#include "engine/data/Random.hpp"
#include "engine/rendering/SortingLayer.hpp"
#include "engine/runtime/Pool.hpp"
#include "engine/scene/SceneObject.hpp"
#include "gems/catalogue/GemDB.hpp"

namespace Pelmar::Gems {
namespace {

constexpr int kTempDefaultLayer = Engine::SortingLayers::IndexOf(Engine::SortingLayer::GameGem);
constexpr int kTempDefaultLayerBlur = Engine::SortingLayers::IndexOf(Engine::SortingLayer::GameUIFront);

// Sets the flag on the material it was given, not on a copy, and returns the same pointer so that
// the call can wrap a creation.
Engine::MaterialPtr InsideMask(Engine::MaterialPtr material) {
    material->SetInt(GPUSpriteBatch::kInsideMask, 1);
    return material;
}

struct SharedGPUMaterials {
    Engine::MaterialPtr sparkle = InsideMask(Engine::Material::Create("Pelmar/GPUSprite/Sparkle"));
    Engine::MaterialPtr shadow = InsideMask(Engine::Material::Create("Pelmar/GPUSprite/Basic"));
};

/// A cache line.
constexpr std::size_t kGemAlignment = 64;

Engine::Pool& Gems() {
    // Never destroyed: a gem may outlive the statics.
    static Engine::Pool& pool = *new Engine::Pool(sizeof(GPUGemImpl), kGemAlignment);
    return pool;
}

}  // namespace

// The size can be ignored because the class is final: each request is for exactly the
// `sizeof(GPUGemImpl)` that the pool was made with.
void* GPUGemImpl::operator new(std::size_t /*size*/) {
    return Gems().Take();
}

void GPUGemImpl::operator delete(void* memory, std::size_t /*size*/) noexcept {
    Gems().Give(memory);
}

GPUGemImpl& GPUGemImpl::Instantiate(std::string_view gemID, Engine::Transform* parentTransform, bool blur) {
    auto& gem = CreateGemObject(gemID, parentTransform, false).AddComponent<GPUGemImpl>();
    // Must precede Init, which creates the sprites and reads the flag to choose the stone's shader
    // and first layer.
    gem.wantBlur_ = blur;
    gem.Init(gemID);
    return gem;
}

void GPUGemImpl::ApplyGemDataToRenderers() {
    // Read before DestroySprites empties the handles, so that a gem given new data stays on its
    // layer. The shadow is asked because, unlike the sparkle, it is made for every gem, and blur
    // does not affect its first layer.
    const std::optional<int> formerLayer =
        gpuSpriteShadow_.IsInitialized() ? std::optional(gpuSpriteShadow_.Renderer->SortingLayerIndex()) : std::nullopt;
    DestroySprites();

    const auto& materials = Engine::Runtime::Get<SharedGPUMaterials>();
    const int layer = formerLayer.value_or(kTempDefaultLayer);
    const int stoneLayer = formerLayer.value_or(wantBlur_ ? kTempDefaultLayerBlur : kTempDefaultLayer);
    gpuSpriteGemBlur_ =
        GPURendererGemBlur::CreateNewSprite(GemDB::GetGemTexture2DArray(ID()), StoneMaterial(), gemInfos_->size,
                                            GetTransform(), wantBlur_, stoneLayer, kGemOrder);
    SetRendererAngleOffset(RandomVirtualRotation());
    if (HasSparkle())
        gpuSpriteSparkle_ =
            GPURendererSparkle::CreateNewSprite(*sparkleSprite_, materials.sparkle, layer, kSparkleOrder);
    gpuSpriteShadow_ =
        GPURendererBasic::CreateNewSprite(*shadowSprite_, materials.shadow, GetTransform(), layer, kShadowOrder);
    // The new sprites know nothing of the former settings, so both flags are applied again.
    // TryEnableSparkle also clears its flag for a gem without sparkles, which TryBlinkSparkle
    // relies on.
    TryEnableSparkle(enableSparkle_);
    TryEnableShadow(enableShadow_);
    // Comes after the sprites are complete: a gem that is switched off must not appear because its
    // data changed. OnEnable shows it later.
    if (!IsRunning()) SetAlpha(0);
}

Engine::MaterialPtr GPUGemImpl::StoneMaterial() const {
    return InsideMask(GemDB::GetTintedMaterial(ID(), wantBlur_ ? "Pelmar/GPUSprite/GemBlur" : "Pelmar/GPUSprite/Gem"));
}

// Sizes are worked out afresh from the art and not from the current size, so repeated calls do not
// add up. Art of 2 by 2 at a ratio of 0.5 gives 1 by 1.
void GPUGemImpl::AdaptLayout() {
    GPURendererGemBlur::SetSize(gpuSpriteGemBlur_, gemInfos_->size * ParentRatio());
    if (gpuSpriteSparkle_.IsInitialized())
        GPURendererSparkle::SetSize(gpuSpriteSparkle_, sparkleSprite_->Size() * ParentRatio());
    GPURendererBasic::SetSize(gpuSpriteShadow_, shadowSprite_->Size() * ParentRatio());
}

void GPUGemImpl::SetAlpha(float value) {
    // A shadow that is turned off stays at 0; otherwise fading the gem would bring it back.
    if (enableShadow_) GPURendererBasic::SetAlpha(gpuSpriteShadow_, value);
    GPURendererGemBlur::SetAlpha(gpuSpriteGemBlur_, value);
}

// The flag is kept even while the gem is off, and OnEnable then shows the shadow through SetAlpha.
// On a running gem the shadow goes straight to full alpha, whatever the stone has.
void GPUGemImpl::TryEnableShadow(bool enable) {
    enableShadow_ = enable;
    GPURendererBasic::SetAlpha(gpuSpriteShadow_, enable && IsRunning() ? 1 : 0);
}

void GPUGemImpl::SetSortingLayer(std::string_view layerName) {
    const int layer = Engine::SortingLayers::IndexOf(Engine::SortingLayers::FromName(layerName));
    // Each change returns a handle that replaces the old one. The material is chosen again here,
    // which is how a new blur flag takes effect.
    gpuSpriteGemBlur_ =
        GPURendererGemBlur::ChangeSpriteSortingLayer(gpuSpriteGemBlur_, layer, kGemOrder, wantBlur_, StoneMaterial());
    gpuSpriteShadow_ = GPURendererBasic::ChangeSpriteSortingLayer(gpuSpriteShadow_, layer, kShadowOrder);
    if (gpuSpriteSparkle_.IsInitialized())
        gpuSpriteSparkle_ = GPURendererSparkle::ChangeSpriteSortingLayer(gpuSpriteSparkle_, layer, kSparkleOrder);
    // Makes the present position the previous one too, so that the blur does not start from an
    // outdated place.
    GPURendererGemBlur::TempSetBlurPreviousPosition(gpuSpriteGemBlur_, GetTransform().Position());
}

void GPUGemImpl::UpdateGem() {
    const Engine::Transform& transform = OwnTransform();
    const Vec4 prs = PRSOf(transform);
    GPURendererGemBlur::SetPRS(gpuSpriteGemBlur_, prs);
    // A sparkle that is not blinking is left where it was; TryBlinkSparkle places it anew when the
    // next blink starts.
    if (gpuSpriteSparkle_.IsInitialized() && GPURendererSparkle::IsBlinking(gpuSpriteSparkle_))
        PlaceSparkle(transform, prs);
    if (enableShadow_)
        GPURendererBasic::SetPRS(gpuSpriteShadow_, {transform.ToWorld(currentShadowLocalOffset_), prs.z, prs.w});
}

// Keeps a blinking sparkle fixed to the gem as it moves and turns. The gem's angle in `z` is in
// radians and the sparkle's own in degrees: 90 degrees adds about 1.57.
void GPUGemImpl::PlaceSparkle(const Engine::Transform& transform, Vec4 gemPRS) {
    GPURendererSparkle::SetPRS(gpuSpriteSparkle_, {transform.ToWorld(currentSparkleLocalOffset_),
                                                   gemPRS.z + currentSparkleLocalAngle_ * kRadiansPerDegree, gemPRS.w});
}

void GPUGemImpl::TryBlinkSparkle() {
    // The flag is set only for a gem that has sparkles, so the sprite needs no IsInitialized check
    // below.
    if (!enableSparkle_) return;
    // The table first: it is shared by every gem of a kind, where the sparkle's entry is the gem's own.
    const Vec2* position = gemInfos_->sparklesInfos.SparkleOnFrame(FrameIndex());
    if (!position || GPURendererSparkle::IsBlinking(gpuSpriteSparkle_)) return;

    const Engine::Transform& transform = OwnTransform();
    currentSparkleLocalOffset_ = *position * ParentRatio();
    // Drawn once for each blink and stored, because PlaceSparkle adds it on each update until the
    // blink ends.
    currentSparkleLocalAngle_ = Engine::Random::Range(0.f, 360.f);
    GPURendererSparkle::StartBlinking(gpuSpriteSparkle_, transform.Angle() + currentSparkleLocalAngle_,
                                      transform.ToWorld(currentSparkleLocalOffset_));
    GPURendererSparkle::SetScale(gpuSpriteSparkle_, transform.WorldScale().x);
}

// The base class calls this from its own TryBlinkSparkle, which is overridden here, so the usual
// path never arrives.
void GPUGemImpl::StartBlinkingSparkleRenderer(Vec2 /*position*/, std::function<void()> /*callback*/) {
    throw std::logic_error("this should not be called with GPUSprites + TryBlinkSparkle is now virtual");
}

void GPUGemImpl::OnEnable() {
    Gem::OnEnable();
    // A gem can be enabled before Init has made its sprites. Afterwards, enabling returns it to
    // full alpha, even if it was partly faded.
    if (gpuSpriteGemBlur_.IsInitialized()) SetAlpha(1);
}

void GPUGemImpl::OnDisable() {
    Gem::OnDisable();
    if (gpuSpriteGemBlur_.IsInitialized()) SetAlpha(0);
}

// Each handle is emptied as its sprite goes, so a second call, or one before any sprite exists,
// does nothing.
void GPUGemImpl::DestroySprites() {
    if (gpuSpriteSparkle_.IsInitialized()) GPURendererSparkle::DestroySprite(std::exchange(gpuSpriteSparkle_, {}));
    if (gpuSpriteShadow_.IsInitialized()) GPURendererBasic::DestroySprite(std::exchange(gpuSpriteShadow_, {}));
    if (gpuSpriteGemBlur_.IsInitialized()) GPURendererGemBlur::DestroySprite(std::exchange(gpuSpriteGemBlur_, {}));
}

}  // namespace Pelmar::Gems
