/*
 * Keeps a number for each slot that was given one, fades it and draws it in the board's space.
 * `numbers_` is indexed by slot and grows on demand, while `listed_` names the slots whose numbers
 * are fading or visible. Setting a text, an alpha or a fade puts the slot on that list. `OnUpdate`
 * moves the fades on and takes off the numbers that have come to rest unseen, and `Draw` goes
 * through the list alone.
 */
#include "painting/board/SlotNumbers.hpp"

#include <algorithm>
#include <utility>

#include "engine/graphics/DrawContext.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/text/fonts/GlyphAtlas.hpp"
#include "engine/text/layout/TextLayout.hpp"
#include "painting/board/LocalConfig.hpp"
#include "painting/model/Slot.hpp"
#include "painting/session/GameContext.hpp"
#include "painting/settings/BoardConfig.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

/// In a slot of scale 1.
constexpr float kNumberFontSize = 42;
/// The share of a slot's narrower side that a number may span.
constexpr float kNumberWidthShare = 0.66f;
/// The same for its font size, which matters in the slim cuts.
constexpr float kNumberHeightShare = 0.75f;

// These settings also serve as the key in `CaptionFor`, so a change of look reaches the numbers
// set after it, while earlier ones keep their caption.
Engine::TextSettings NumberSettings(const LocalConfig& look, std::string_view text) {
    return {.text = std::string(text),
            .font = look.font ? look.font : Engine::Font::Load("LinealBold"),
            .material = look.fontSharedMaterial.value_or(Engine::FontMaterial{}),
            .fontSize = kNumberFontSize};
}

/// The scale at which a text of that width stays inside the slot, however the two are turned.
float FittingScale(const BoardConfig& config, const Slot& slot, float textWidth) {
    const float ratio = config.shapeRatios[slot.e];
    // A ratio of 2 and one of 0.5 both give half of `gemSize`. With a `gemSize` of 100 the narrow
    // side is then 50, and a text 66 wide gets 33 / 66 = 0.5, which is less than the 37.5 / 42 for
    // its height. A slot of scale 2 makes that 1. The 1 in the list keeps short texts from growing
    // beyond the font size.
    const float narrowSide = config.gemSize * std::min(ratio, 1 / ratio);
    return slot.s * std::min({1.f, narrowSide * kNumberWidthShare / textWidth,
                              narrowSide * kNumberHeightShare / kNumberFontSize});
}

}  // namespace

void SlotNumbers::SetText(const Slot& slot, std::string_view text, Color color) {
    // Slots skipped by the growth get entries without a caption, which `HasNumber` reports as no
    // number.
    if (slot.Index >= std::ssize(numbers_)) numbers_.resize(slot.Index + 1);
    Number& number = numbers_[slot.Index];
    // Must come before the caption is set, as a missing caption marks the first text. The number
    // is turned against the board so that it stands upright at that moment: -30 on a board turned
    // by 30. Later texts keep this angle.
    if (!number.caption) number.angle = -GetTransform().Angle();
    number.caption = CaptionFor(text);
    const float scale = FittingScale(*game_->board, slot, number.caption->layout->Size().x);
    number.placement = Engine::Affine::Placement(slot.p, number.angle, {scale, scale});
    number.color = color;
    List(slot.Index);
}

// The view points into the caption, so it must not be kept beyond the slot's next `SetText`.
std::string_view SlotNumbers::Text(int slotIndex) const {
    return HasNumber(slotIndex) ? std::string_view(numbers_[slotIndex].caption->text) : std::string_view();
}

float SlotNumbers::Alpha(int slotIndex) const {
    return HasNumber(slotIndex) ? numbers_[slotIndex].color.a : 0;
}

void SlotNumbers::SetAlpha(int slotIndex, float alpha) {
    if (!HasNumber(slotIndex)) return;
    numbers_[slotIndex].color.a = alpha;
    // Ends a running fade, which would otherwise overwrite this alpha at the next update.
    numbers_[slotIndex].fadeProgress = 1;
    List(slotIndex);
}

void SlotNumbers::FadeTo(int slotIndex, float alpha) {
    if (!HasNumber(slotIndex)) return;
    Number& number = numbers_[slotIndex];
    // Starts from the present alpha, so a fade reversed at 0.4 goes on from 0.4 without a jump.
    number.fadeFrom = number.color.a;
    number.fadeTo = alpha;
    number.fadeProgress = 0;
    List(slotIndex);
}

void SlotNumbers::HideAll(bool animate) {
    // `FadeTo` and `SetAlpha` both call `List`, but these slots are flagged as listed already, so
    // nothing is added to the vector during the loop.
    for (const int slotIndex : listed_) animate ? FadeTo(slotIndex, 0) : SetAlpha(slotIndex, 0);
}

void SlotNumbers::OnUpdate() {
    if (listed_.empty()) return;
    const BoardConfig& config = *game_->board;
    // With a duration of 0.5 and a frame of 0.125 seconds the step is 0.25, and the fade takes
    // four updates. A duration of 0 finishes it in one.
    const float step = config.slotFadeDuration > 0 ? Engine::Time::Delta() / config.slotFadeDuration : 1;
    for (const int slotIndex : listed_) {
        Number& number = numbers_[slotIndex];
        if (number.fadeProgress < 1) {
            number.fadeProgress += step;
            number.color.a =
                Lerp(number.fadeFrom, number.fadeTo, Engine::Eased(config.slotFadeEase, number.fadeProgress));
        }
        // A running fade counts even at alpha 0; otherwise a number about to fade in would be
        // dropped.
        number.listed = number.fadeProgress < 1 || number.color.a > 0;
    }
    std::erase_if(listed_, [this](int slotIndex) { return !numbers_[slotIndex].listed; });
}

void SlotNumbers::Draw(Engine::DrawContext& context) {
    const Engine::Affine& drawingToWorld = GetTransform().LocalToWorld();
    auto& atlas = Engine::Runtime::Get<Engine::GlyphAtlas>();
    for (const int slotIndex : listed_) {
        const Number& number = numbers_[slotIndex];
        const Engine::TextLayout& layout = *number.caption->layout;
        // The placement takes the text into the drawing, and the board's transform takes that into
        // the world, so numbers follow each pan, zoom and turn.
        const Engine::Affine toWorld = drawingToWorld * number.placement;
        if (number.color.a > 0 && context.IsVisible(toWorld.MapBounds(layout.InkBounds()))) {
            atlas.Draw(context, layout.Quads(), toWorld, number.color);
        }
    }
}

const std::shared_ptr<const SlotNumbers::Caption>& SlotNumbers::CaptionFor(std::string_view text) {
    Engine::TextSettings settings = NumberSettings(*game_->look, text);
    // Remembers just the last caption, which is enough for many slots given the same number in a
    // row to share one layout. The returned reference changes with the next call, so the caller
    // copies the pointer.
    if (!lastCaption_ || settings != lastSettings_) {
        lastCaption_ = std::make_shared<const Caption>(Caption{settings.text, Engine::TextLayout::Shared(settings)});
        lastSettings_ = std::move(settings);
    }
    return lastCaption_;
}

bool SlotNumbers::HasNumber(int slotIndex) const {
    // `slotIndex` must not be negative; one past the end simply has no number.
    return slotIndex < std::ssize(numbers_) && numbers_[slotIndex].caption;
}

void SlotNumbers::List(int slotIndex) {
    // The flag keeps a slot from being listed twice, and must match its presence in `listed_`.
    if (!std::exchange(numbers_[slotIndex].listed, true)) listed_.push_back(slotIndex);
}

}  // namespace Pelmar::Gameplay::Vorlin
