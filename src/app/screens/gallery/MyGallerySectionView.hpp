#pragma once

#include <array>

#include "engine/runtime/Event.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Label;
class Toggle;
}  // namespace Pelmar::Engine

namespace Pelmar::Vorlin {

struct ToggleSection {
    Engine::Toggle* toggle = nullptr;
    Engine::Label* toggleText = nullptr;
};

/// The gallery's three tabs, with a highlight that slides under the selected one.
class MyGallerySectionView final : public UI::UIView {
public:
    static constexpr int kSectionCount = 3;

    static MyGallerySectionView& Build();

    Engine::Event<int> OnSectionSelected;

    void Init() override;
    /// Selects the tab, without its sound; nothing unless `active`.
    void SetSection(bool active, int sectionIndex);
    int ActiveSectionIndex() const { return activeSectionIndex_; }

private:
    void OnRectResized() override;
    Vec2 TabPosition(int index) const;

    /// The finished, the unfinished and the free creations.
    std::array<ToggleSection, kSectionCount> sections_;
    Engine::LayoutRect* toggleAnimatedScroller_ = nullptr;
    Engine::LayoutRect* toggleGroup_ = nullptr;
    Color toggleSelectedTextColor_;
    Color toggleUnselectedTextColor_;
    int activeSectionIndex_ = 0;
};

}  // namespace Pelmar::Vorlin
