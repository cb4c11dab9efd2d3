/*
 * Holds what all gems share: the art data, the size, the random starting turn and the current
 * frame. Init leads through CreateHierarchy and SetGemData, which load the data and let the
 * derived class build and lay out its graphics. UpdateFrameIndex later picks the frame and may
 * start a sparkle. Enabled gems are registered with GemManager. The drawing hooks throw here, so a
 * derived class must override those that it is asked for.
 */
#include "gems/views/Gem.hpp"

#include <stdexcept>

#include "engine/data/Random.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "gems/views/GPUGemImpl.hpp"
#include "gems/views/GemManager.hpp"
#include "gems/views/UIGemImpl.hpp"

namespace Pelmar::Gems {
namespace {

struct SparkleMaterial {
    Engine::MaterialPtr additive = Engine::Material::Create(Engine::Shader::kAdditive);
};

// `[[noreturn]]` lets the hooks that have a result end in this call without a return statement.
[[noreturn]] void ThrowNotOverridden(std::string_view operation) {
    throw std::logic_error(fmt::format("'{}' method should always be overwritted", operation));
}

}  // namespace

// A parent with a layout rectangle gets a UI gem; another parent, or none, gets a batched one
// without blur.
Gem& Gem::Instantiate(std::string_view gemID, Engine::Transform* parentTransform) {
    if (parentTransform && parentTransform->AsLayoutRect()) return UIGemImpl::Instantiate(gemID, parentTransform);
    return GPUGemImpl::Instantiate(gemID, parentTransform, false);
}

Engine::SceneObject& Gem::CreateGemObject(std::string_view gemID, Engine::Transform* parent, bool withLayoutRect) {
    // Checked before the object is made, so that a failed check leaves no empty object in the
    // scene.
    GemDB::RequireArt(gemID);
    if (!withLayoutRect) return Engine::SceneObject::Create("Gem", parent);
    return Engine::SceneObject::CreateRect("Gem", parent);
}

void Gem::Init(std::string_view gemID) {
    // Set here as well as in OnEnable, so that the steps below have it even if the gem has not
    // been enabled yet.
    transform_ = &GetTransform();
    // Must precede SetGemData, because creating the graphics already reads this turn.
    randomVirtualRotation_ = Engine::Random::Value();
    CreateHierarchy();
    SetGemData(gemID);
}

// The order matters: the data is read by all the later steps, and the layout needs the graphics to
// exist.
void Gem::SetGemData(std::string_view gemID) {
    LoadGemData(gemID);
    ApplyGemDataToRenderers();
    AdaptShadowPosition();
    AdaptLayout();
}

void Gem::LoadGemData(std::string_view gemID) {
    GemDB::RequireArt(gemID);
    shadowSprite_ = GemDB::GetShadowSprite(gemID);
    sparkleSprite_ = GemDB::GetSparkleSprite();
    gemInfos_ = &GemDB::GetGemInfos(gemID);
}

Engine::MeshPtr Gem::Mesh() const {
    return GemDB::GetShapeMesh(gemInfos_->GetShapeType());
}

void Gem::SetSize(Vec2 size) {
    size_ = size;
    AdaptLayout();
    AdaptShadowPosition();
}

void Gem::SetWorldSize(Vec2 size) {
    // A world size of 2 under a scale of 0.5 becomes a local size of 4. The scale is read once, so
    // a later change of scale needs a new call, and no axis of it may be zero.
    SetSize(size / GetTransform().WorldScale());
}

void Gem::AddAngleOffset(float degrees) {
    // Kept as a fraction of a full turn: 0.9 plus 72 degrees is 1.1, which wraps to 0.1.
    randomVirtualRotation_ = Wrap(randomVirtualRotation_ + degrees / 360, 1);
    SetRendererAngleOffset(randomVirtualRotation_);
}

// Makes both gems show the same frame and light angle. The gem's kind and size stay its own.
void Gem::CopyAspectFrom(const Gem& other) {
    randomVirtualRotation_ = other.randomVirtualRotation_;
    frameIndex_ = other.frameIndex_;
    SetRendererAngleOffset(randomVirtualRotation_);
}

void Gem::UpdateFrameIndex(float rotationAsFrameIndex) {
    // The random turn shifts the frame by its share of the cycle, a quarter of the frames for
    // 0.25, so gems that turn together do not look alike.
    frameIndex_ = Wrap(rotationAsFrameIndex + GemInfos::kFrameCount * randomVirtualRotation_, GemInfos::kFrameCount);
    TryBlinkSparkle();
}

void Gem::TryBlinkSparkle() {
    if (!enableSparkle_ || isSparkleBlinking_) return;
    const std::optional<Vec2> position = TryGetSparklePosAt(frameIndex_);
    if (!position) return;
    // Raised before the call, so that a callback run at once can still lower it. In the other
    // order the gem would never sparkle again.
    isSparkleBlinking_ = true;
    StartBlinkingSparkleRenderer(*position, [this] { isSparkleBlinking_ = false; });
}

const Engine::MaterialPtr& Gem::SharedSparkleMaterial() {
    return Engine::Runtime::Get<SparkleMaterial>().additive;
}

Vec2 Gem::ShadowLocalOffset() const {
    // Turned back by the gem's angle.
    const Vec2 turn = OwnTransform().WorldTurn();
    // Negating `y` reverses the turn, so that the shadow falls the same way however the gem is
    // turned. At 90 degrees a world offset of (0, -1) is stored as (-1, 0), which the gem's own
    // turn brings back to (0, -1). The result is valid for the current angle only.
    return Rotated(-gemInfos_->shadowOffset * ParentRatio(), Vec2{turn.x, -turn.y});
}

void Gem::OnEnable() {
    transform_ = &GetTransform();
    GemManager::Instance().AddGem(*this);
}

void Gem::OnDisable() {
    // Asks only for a manager that exists, so that disabling a gem during shutdown does not create
    // a new one.
    if (GemManager* manager = GemManager::ExistingInstance()) manager->RemoveGem(*this);
}

void Gem::CreateHierarchy() {
    ThrowNotOverridden("CreateHierarchy");
}

void Gem::ApplyGemDataToRenderers() {
    ThrowNotOverridden("ApplyGemDataToRenderers");
}

void Gem::AdaptLayout() {
    ThrowNotOverridden("AdaptLayout");
}

void Gem::AdaptShadowPosition() {
    ThrowNotOverridden("UpdateShadowPosition");
}

// GPUGemImpl leaves this one as it is, so asking a batched gem for its bounds throws.
Rect Gem::GetBounds() const {
    ThrowNotOverridden("GetBounds");
}

void Gem::SetRendererAngleOffset(float /*offset*/) {
    ThrowNotOverridden("SetRendererAngleOffset");
}

float Gem::GetAlpha() const {
    ThrowNotOverridden("GetAlpha");
}

void Gem::SetAlpha(float /*value*/) {
    ThrowNotOverridden("SetAlpha");
}

void Gem::TryEnableSparkle(bool /*enable*/) {
    ThrowNotOverridden("TryEnableSparkle");
}

void Gem::TryEnableShadow(bool /*enable*/) {
    ThrowNotOverridden("EnableShadow");
}

void Gem::SetScreenScaleInSparkleRenderer(float /*scale*/) {
    ThrowNotOverridden("SetRenderersScreenScale");
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the drawn gems keep the callback
void Gem::StartBlinkingSparkleRenderer(Vec2 /*position*/, std::function<void()> /*callback*/) {
    ThrowNotOverridden("StartBlinkingSparkleRenderer");
}

std::array<Engine::SceneObject*, 3> Gem::GetGraphicComponents() const {
    ThrowNotOverridden("GetGraphicComponents");
}

void Gem::SetSortingLayer(std::string_view /*layerName*/) {
    ThrowNotOverridden("SetSortingLayer");
}

Tween GemTweenExtensions::Fade(Gem& gem, float alpha, float duration) {
    return Tweens::Fade(gem, alpha, duration);
}

}  // namespace Pelmar::Gems
