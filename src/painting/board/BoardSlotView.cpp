/*
 * Places one slot of the drawing and turns its state into what is seen: the emboss through a batch
 * handle, the number through the shared `SlotNumbers` under the slot's index. `Init` must come
 * before the other calls, since they follow the pointers that it stores.
 */
#include "painting/board/BoardSlotView.hpp"

#include "engine/scene/SceneObject.hpp"
#include "painting/board/GemExtensions.hpp"
#include "painting/board/SlotNumbers.hpp"
#include "painting/session/GameContext.hpp"
#include "painting/settings/BoardConfig.hpp"

namespace Pelmar::Gameplay::Vorlin {

BoardSlotView& BoardSlotView::Build() {
    return Engine::SceneObject::Create("Slot").AddComponent<BoardSlotView>();
}

void BoardSlotView::Init(const Slot& slot, SlotNumbers& numbers, const GameContext& game, int sx, int sy) {
    vorlinSlotModel_ = &slot;
    numbers_ = &numbers;
    game_ = &game;
    index_ = slot.Index;
    type_ = static_cast<Gems::GemInfos::shape_type>(slot.e);

    Engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(slot.Translation());
    transform.SetLocalAngle(slot.Rotation());
    // The flips are signs on the scale: 0.5 with flips of -1 and 1 gives (-0.5, 0.5), which
    // mirrors the slot left to right.
    transform.SetLocalScale(slot.s * Vec2(sx, sy));
}

float BoardSlotView::SqrMagnitudeTo(Vec2 worldPos) const {
    const Vec2 offset = GetTransform().Position() - worldPos;
    // The distance stays squared, so compare it with a squared radius: 3 across and 4 up give 25,
    // not 5.
    return Dot(offset, offset);
}

void BoardSlotView::SetState(STATES newState) {
    if (newState == state_) return;
    // Stored before `Show`, because `ShowNumber` asks `IsEmpty`: an `EMPTYING` slot gets its
    // emboss back but not yet its number. `FILLING` changes nothing that is seen.
    state_ = newState;
    if (state_ == STATES::FILLED) {
        Hide();
    } else if (state_ != STATES::FILLING) {
        Show();
    }
}

void BoardSlotView::Show() {
    SetEmbosseAlpha(1);
    ShowNumber();
}

void BoardSlotView::Hide() {
    SetEmbosseAlpha(0);
    HideNumber();
}

std::string_view BoardSlotView::Text() const {
    return numbers_->Text(index_);
}

void BoardSlotView::SetText(std::string_view text, Color color) {
    numbers_->SetText(*vorlinSlotModel_, text, color);
}

void BoardSlotView::ShowNumber() {
    if (IsEmpty()) numbers_->FadeTo(index_, 1);
}

void BoardSlotView::HideNumber() {
    numbers_->FadeTo(index_, 0);
}

void BoardSlotView::AppearNumber() {
    SetNumberTransparency(0);
    ShowNumber();
}

float BoardSlotView::NumberTransparency() const {
    return numbers_->Alpha(index_);
}

void BoardSlotView::SetNumberTransparency(float alpha) {
    numbers_->SetAlpha(index_, alpha);
}

float BoardSlotView::GemSize() const {
    return vorlinSlotModel_->s * game_->board->gemSize;
}

void BoardSlotView::Seat(Gems::Gem& gem) const {
    gem.GetTransform().SetLocalPosition(GetTransform().LocalPosition());
    // The slot's scale is not copied, as it may be mirrored; the gem gets its size instead. The
    // shadow comes last because it depends on the angle and the size.
    gem.GetTransform().SetLocalAngle(GetTransform().LocalAngle());
    gem.SetSize(Vec2(GemSize()));
    gem.AdaptShadowPosition();
}

Gems::Gem& BoardSlotView::InsertNewGem(std::string_view gemId) {
    // The slot's parent is the "Slots" node and the parent of that is the board, so the gem
    // becomes a child of the board itself.
    Engine::Transform* board = GetTransform().Parent()->Parent();
    Gems::Gem& gem = GemExtensions::CreateGem(*game_, gemId, Depth::BOARD, board, false);
    Seat(gem);
    SetState(STATES::FILLED);
    return gem;
}

}  // namespace Pelmar::Gameplay::Vorlin
