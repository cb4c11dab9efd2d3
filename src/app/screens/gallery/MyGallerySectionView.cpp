#include "app/screens/gallery/MyGallerySectionView.hpp"

#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "engine/interface/controls/Toggle.hpp"
#include "engine/interface/layout/RowLayout.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/theme/Make.hpp"
#include "ui/widgets/Oblong.hpp"

namespace Pelmar::Vorlin {
namespace {

struct GalleryTab {
    const char* textKey;
    AudioEventID sound;
};

constexpr std::array<GalleryTab, MyGallerySectionView::kSectionCount> kGalleryTabs{{
    {"gallery.completed", AudioEventID::MyGalleryCompleted},
    {"gallery.incomplete", AudioEventID::MyGalleryUnCompleted},
    {"gallery.creations", AudioEventID::MyGalleryCreation},
}};

constexpr float kHighlightSlideSeconds = 0.3f;

}  // namespace

MyGallerySectionView& MyGallerySectionView::Build() {
    using namespace UI;
    constexpr float kTrackPadding = 4;
    constexpr float kTextMargin = 8;
    auto& view = BuildRoot<MyGallerySectionView>(Frame::At(Anchor::kTop));
    view.toggleSelectedTextColor_ = Color::White();
    view.toggleUnselectedTextColor_ = Theme::kMutedInk;

    Make::Card(view, "Track", Frame::Fill(), Theme::kCard, Theme::kPopupRadius);
    // The highlight is anchored as the row anchors its tabs, so that it can take their anchored positions.
    auto& lane = Make::Group(view, "Lane", Frame::Fill(Insets::All(kTrackPadding)));
    view.toggleAnimatedScroller_ =
        &Make::Embed(lane, Frame::At(Anchor::kTopLeft), Oblong::Build(Theme::kLightPink, Theme::kDeepPink))
             .GetLayoutRect();

    view.toggleGroup_ = &Make::Group(lane, "Tabs", Frame::Fill());
    auto& group = view.toggleGroup_->Owner().AddComponent<Engine::ToggleGroup>();
    for (ToggleSection& section : view.sections_) {
        auto& tab = Make::TouchArea(view.toggleGroup_, "Tab", Frame::At(Anchor::kTopLeft));
        tab.SetHitInsets({.bottom = -kTrackPadding, .top = -kTrackPadding});
        section.toggle = &tab.Owner().AddComponent<Engine::Toggle>();
        section.toggle->SetGroup(&group);
        section.toggleText =
            &Make::Text(tab, "Text", Frame::Fill({.left = kTextMargin, .right = kTextMargin}), Theme::kBody.Sized(16));
        section.toggleText->SetWordWrap(false);
    }
    auto& row = view.toggleGroup_->Owner().AddComponent<Engine::RowLayout>();
    row.fillWidth = true;
    row.fillHeight = true;
    return view;
}

void MyGallerySectionView::Init() {
    for (int index = 0; index < kSectionCount; ++index) {
        const ToggleSection& section = sections_[index];
        section.toggle->OnValueChanged.Subscribe(*this, [this, index](bool isOn) {
            if (isOn) AudioManagerExtensions::Play(kGalleryTabs[index].sound);
            SetSection(isOn, index);
        });
        section.toggleText->SetColor(toggleUnselectedTextColor_);
        SetLocalizedContent(*section.toggleText, kGalleryTabs[index].textKey, FontStyle::LinealMediumShadow);
    }
    UIView::Init();
    OnRectResized();
}

void MyGallerySectionView::SetSection(bool active, int sectionIndex) {
    if (!active) return;
    // Or else the tab that was on before would not answer the next tap.
    sections_.at(sectionIndex).toggle->SetIsOnWithoutNotify(true);
    activeSectionIndex_ = sectionIndex;
    Tweens::Kill(*toggleAnimatedScroller_);
    Tweens::AnchoredMove(*toggleAnimatedScroller_, TabPosition(sectionIndex), kHighlightSlideSeconds);
    for (int index = 0; index < kSectionCount; ++index) {
        sections_[index].toggleText->SetColor(index == sectionIndex ? toggleSelectedTextColor_
                                                                    : toggleUnselectedTextColor_);
    }
    OnSectionSelected.Raise(sectionIndex);
}

void MyGallerySectionView::OnRectResized() {
    if (!Initialized()) return;
    Engine::LayoutRebuilder::RebuildNow(*toggleGroup_);
    Tweens::Kill(*toggleAnimatedScroller_);
    toggleAnimatedScroller_->SetSize(sections_.front().toggle->GetLayoutRect().Size());
    toggleAnimatedScroller_->SetAnchoredPosition(TabPosition(activeSectionIndex_));
}

Vec2 MyGallerySectionView::TabPosition(int index) const {
    return sections_[index].toggle->GetLayoutRect().AnchoredPosition();
}

}  // namespace Pelmar::Vorlin
