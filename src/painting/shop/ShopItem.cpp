/*
 * Builds one slot of the tray and keeps its look in step with its state. Build makes the fixed
 * parts, all hidden, and SetGemInfos then adds the gem and sizes, styles and reveals what the slot
 * needs. The marks follow from two flags through UpdateMarks, which SetSelected and SetIndex both
 * call. Fades act on the gem alone, while a shake moves the container that holds gem, emboss and
 * marks together, leaving the root where the tray put it.
 */
#include "painting/shop/ShopItem.hpp"

#include <initializer_list>
#include <string>

#include "core/utility/TransformExtensions.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/rendering/SpriteRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/text/labels/WorldLabel.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "gems/pools/VFXManager.hpp"
#include "gems/views/Gem.hpp"
#include "painting/board/GemExtensions.hpp"
#include "painting/board/LocalConfig.hpp"
#include "painting/session/GameContext.hpp"
#include "painting/settings/AudioPlayer.hpp"
#include "painting/settings/BoardConfig.hpp"
#include "painting/settings/VorlinGameplayConfig.hpp"
#include "painting/shop/ShopConfig.hpp"
#include "painting/shop/ShopItemParticleSystem.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

constexpr std::string_view kFadeId = "AlphaFade";

/// Below the top of the tray, to the middle of the gem; and from there to the middle of its mark.
constexpr float kGemDrop = 32;
// Added to the gem's drop, this centres a mark 70 below the top of the tray. The tick, 20 high,
// then ends at 80, within the default height of 82.
constexpr float kMarkDrop = 38;
constexpr float kDotSize = 8;
constexpr float kCheckSize = 20;
constexpr float kNumberSize = 17;

/// On the gameplay layer `ui` once the game has named it.
template <class Renderer>
Renderer& AddItemPart(Engine::SceneObject& visuals, std::string name, float drop, int order) {
    auto& part = visuals.AddChild(std::move(name)).AddComponent<Renderer>();
    part.GetTransform().SetLocalPosition({0, -drop});
    part.SetSortingOrder(order);
    part.SetMaskInteraction(Engine::MaskInteraction::VisibleInsideMask);
    // Stays hidden until SetGemInfos or UpdateMarks decides that this part is wanted.
    part.SetEnabled(false);
    return part;
}

Engine::SpriteRenderer& AddItemMark(Engine::SceneObject& visuals, std::string name, std::string_view sprite,
                                    float size) {
    auto& mark = AddItemPart<Engine::SpriteRenderer>(visuals, std::move(name), kMarkDrop, ShopItem::kMarkOrder);
    mark.SetSprite(Engine::Sprite::Load(sprite));
    mark.SetSize({size, size});
    return mark;
}

}  // namespace

ShopItem& ShopItem::Build() {
    Engine::SceneObject& root = Engine::SceneObject::Create("ShopItem");
    auto& item = root.AddComponent<ShopItem>();
    item.collider_ = &root.AddComponent<Engine::BoxCollider>();
    item.collider_->depth = -2;

    Engine::SceneObject& visuals = root.AddChild("VisualContainer");
    item.visualContainer_ = &visuals.GetTransform();
    item.visualContainer_->SetLocalPosition({0, -kGemDrop});
    item.emboss_ = &AddItemPart<Engine::SpriteRenderer>(visuals, "Emboss", 0, kEmbossOrder);
    item.dot_ = &AddItemMark(visuals, "Dot", "ui/circle", kDotSize);
    item.check_ = &AddItemMark(visuals, "Check", "icons/check", kCheckSize);
    item.number_ = &AddItemPart<Engine::WorldLabel>(visuals, "Number", kMarkDrop, kMarkOrder);
    item.number_->SetFont(Engine::Font::Load("LinealBold"));
    item.number_->SetFontSize(kNumberSize);
    return item;
}

// gem_ and game_ are null until this has run, and the getters, fades and shakes go through them.
void ShopItem::SetGemInfos(const GameContext& game, std::string_view gemId, ShopItemType type) {
    game_ = &game;
    const ShopConfig& config = *game.shop;
    for (Engine::Renderer* part : std::initializer_list<Engine::Renderer*>{emboss_, dot_, check_, number_}) {
        part->SetSortingLayerName(game.gameplay->sortingLayers.ui);
    }
    isUnlocked_ = type == ShopItemType::GEM;
    gem_ = &GemExtensions::CreateGem(game, gemId, Depth::UI, visualContainer_, false);
    gem_->SetSize({config.itemSize, config.itemSize});
    // A locked slot gets its gem too, merely inactive, so that its id, shape and colours can still
    // be read.
    gem_->Owner().SetActive(isUnlocked_);
    collider_->size = {config.itemSize, config.height};
    collider_->offset = {0, -config.height / 2};
    // Needs both gem_ and game_, so it cannot move above the gem's creation.
    StyleMarks();

    emboss_->SetEnabled(!isUnlocked_);
    if (isUnlocked_) return;
    emboss_->SetSprite(Gems::GemDB::GetGemEmbossSprite(gemId));
    // Scales the emboss from board size to tray size: an item of 50 against a board gem of 100
    // gives 0.5.
    emboss_->GetTransform().SetLocalScale(config.itemSize / game.board->gemSize);
}

// The marks take the gem's text colour. Without a font in the look, the number keeps the one
// loaded in Build.
void ShopItem::StyleMarks() {
    const Color color = GetGemInfos().colors.text;
    dot_->SetColor(color);
    check_->SetColor(color);
    number_->SetColor(color);
    const LocalConfig& look = *game_->look;
    if (look.font) number_->SetFont(look.font);
    if (look.fontSharedMaterial) number_->SetFontMaterial(*look.fontSharedMaterial);
}

const Gems::GemInfos& ShopItem::GetGemInfos() const {
    return gem_->GetGemInfos();
}

const std::string& ShopItem::GetGemId() const {
    return gem_->ID();
}

// Relative to the tray's content, which is what Shop::ScrollTo works with. It changes while a new
// item slides in, whereas GetItemPosition follows the visual container and so moves during a
// shake.
Vec2 ShopItem::GetPosition() const {
    return GetTransform().LocalPosition();
}

Vec2 ShopItem::GetItemPosition() const {
    return visualContainer_->Position();
}

void ShopItem::SetSelected(bool value) {
    isSelected_ = value;
    UpdateMarks();
}

void ShopItem::SetIndex(int index) {
    index_ = index;
    number_->SetText(std::to_string(index));
    showNumber_ = true;
    UpdateMarks();
}

// Shows one mark at most. Before SetIndex, a selected item has the dot and an unselected one
// nothing. After SetIndex(3), a selected item shows "3" and an unselected one the tick; nothing
// here brings the dot back.
void ShopItem::UpdateMarks() {
    dot_->SetEnabled(!showNumber_ && isSelected_);
    number_->SetEnabled(showNumber_ && isSelected_);
    check_->SetEnabled(showNumber_ && !isSelected_);
}

void ShopItem::SetGemAlpha(float alpha) {
    // A fade still running would overwrite the new alpha on its next step.
    Tweens::Kill({*gem_, kFadeId});
    gem_->SetAlpha(alpha);
}

void ShopItem::FadeGem(float alpha, float duration) {
    Tweens::Kill({*gem_, kFadeId});
    Gems::GemTweenExtensions::Fade(*gem_, alpha, duration).SetId(kFadeId);
}

void ShopItem::Shake(bool vfx, bool sfx, float duration) {
    // A call during a shake is dropped whole, with its effect and sound.
    if (animation_ == Animations::SHAKE) return;
    animation_ = Animations::SHAKE;
    // Finishes whatever is still moving the container, so that the shake does not start from a
    // displaced position.
    Tweens::Complete(*visualContainer_);
    Utility::Shake::TransformExtensions::RoundShake(*visualContainer_, duration,
                                                    [this] { animation_ = Animations::NONE; });
    if (vfx) PlayEffect();
    if (sfx) AudioPlayer::PlayGemClick(*game_->gameplay);
}

void ShopItem::PlayEffect() {
    auto& effect = game_->effects->Get<ShopItemParticleSystem>();
    // The emitter's mesh and colours must be set before PlayOn starts the burst.
    effect.SetGem(*gem_);
    effect.PlayOn(*gem_);
    VFX::GemParticleSystemExtensions::ReleaseAfterDisappearance(effect);
}

}  // namespace Pelmar::Gameplay::Vorlin
