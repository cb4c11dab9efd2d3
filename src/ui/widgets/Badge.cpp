/*
 * Drives the bubble by the opacity of its canvas group: any alpha other than 0 counts as
 * displayed, and AnimateValue chooses between bump, hide and show by it. WriteValue sets number
 * and text together; a text that is to be seen needs SetLayout after it, because the size follows
 * the text.
 */
#include "ui/widgets/Badge.hpp"

#include <algorithm>

#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/layout/ViewExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::UI {
namespace {

constexpr float kBadgeAnimationSeconds = 0.2f;
constexpr float kBadgeBumpScale = 0.75f;

}  // namespace

Badge& Badge::Build() {
    auto& root = Make::Root("Badge", Frame::At(Anchor::kCenter, {20, 20}));
    auto& badge = root.AddComponent<Badge>();
    badge.canvasGroup_ = &root.AddComponent<Engine::CanvasGroup>();
    badge.canvasGroup_->SetAlpha(0);

    Make::Panel(root, "Rim", Frame::Fill(Insets::All(-1.5f)), Theme::kCard, Theme::kPopupRadius);
    Make::Panel(root, "Bubble", Frame::Fill(), Theme::kDeepPink, Theme::kPopupRadius);
    badge.label_ = &Make::Text(root, "Number", Frame::Fill(), Theme::kButtonText);
    badge.label_->SetAutoSize(false);
    badge.label_->SetWordWrap(false);
    return badge;
}

bool Badge::Displayed() const {
    return canvasGroup_->Alpha() != 0;
}

void Badge::SetValue(int value) {
    WriteValue(value);
    SetVisibility(value != 0);
    if (value != 0) SetLayout();
}

void Badge::SetVisibility(bool visible) {
    canvasGroup_->SetAlpha(visible ? 1 : 0);
}

Sequence Badge::Show() {
    return Extensions::DoShowWithScale(*canvasGroup_, kBadgeAnimationSeconds);
}

Sequence Badge::Hide() {
    return Extensions::DoHideWithScale(*canvasGroup_, kBadgeAnimationSeconds);
}

void Badge::AnimateValue(int value) {
    if (Displayed() && value > 0) {
        ChangeValue(value, kBadgeAnimationSeconds);
    } else if (Displayed()) {
        // Stores the number alone, so that the old text stays on the bubble while it fades out.
        value_ = value;
        Hide();
    } else if (value > 0) {
        WriteValue(value);
        SetLayout();
        Show();
    }
}

Sequence Badge::ChangeValue(int value, float time) {
    // With a time of 0.2 the bubble shrinks to 0.75 in 0.1 s, takes the number, and grows back in
    // 0.1 s.
    return Tweens::NewSequence(*this)
        .Append(Tweens::Scale(GetTransform(), kBadgeBumpScale, time / 2))
        .AppendCallback([this, value] { SetValue(value); })
        .Append(Tweens::Scale(GetTransform(), 1, time / 2));
}

Sequence Badge::BumpToValue(int badgeTargetValue, float totalAnimationTime, float badgeBumpStartDelay) {
    const Sequence sequence = Tweens::NewSequence(*this).AppendInterval(badgeBumpStartDelay);
    // The division below relies on a difference of at least 1, which this return ensures. Going
    // from 2 to 5 with a time of 1.7 and a delay of 0.2 then gives steps of 1.5 / 3 = 0.5 s.
    if (badgeTargetValue <= value_) return sequence;

    const float stepTime = (totalAnimationTime - badgeBumpStartDelay) / static_cast<float>(badgeTargetValue - value_);
    sequence.Append(Extensions::DoShowWithScale(*canvasGroup_, stepTime));
    for (int value = value_ + 1; value <= badgeTargetValue; ++value) sequence.Append(ChangeValue(value, stepTime));
    return sequence;
}

void Badge::SetColor(Color color) {
    label_->SetColor(color);
}

void Badge::SetLayout() {
    label_->SetFontSize(fontSize);
    const Vec2 text = label_->PreferredSize();
    // A text 20 wide and 15 high makes the bubble 15 * 1.2 = 18 high and 20 + 2 * 0.3 * 15 = 29
    // wide. The width never falls below the height, so a single narrow digit sits in a round
    // bubble.
    const float height = std::max(minLenght, text.y * (1 + 2 * marginRatio.y));
    Extensions::SetSize(this, std::max(height, text.x + 2 * marginRatio.x * text.y), height);
}

void Badge::WriteValue(int value) {
    value_ = value;
    label_->SetText(std::to_string(value));
}

}  // namespace Pelmar::UI
