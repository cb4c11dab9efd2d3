#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Event.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Image;
class Label;
class Sprite;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {

class Badge;

/// One tab of the strip: an icon over a label, with a badge. The selected one stands on a pink lozenge, so its icon and
/// its text should be light.
class TabBarItem : public UIView {
public:
    static TabBarItem& Build();

    /// A press on the item, with its index.
    Engine::Event<int> OnSelected;

    using UIView::Init;
    void Init(int index, const std::string& label, std::shared_ptr<Engine::Sprite> selected,
              std::shared_ptr<Engine::Sprite> unSelected);
    void SetLayout() override;
    /// 0 hides the badge.
    void SetBadgeOn(int value);

    Engine::Label& GetLabel() const { return *label_; }
    Badge& GetBadge() const { return *badge_; }
    int Index() const { return index_; }
    bool IsSelected() const { return isSelected_; }
    void SetIsSelected(bool isSelected);

protected:
    void UpdateState();

private:
    Engine::Label* label_ = nullptr;
    Engine::Image* image_ = nullptr;
    Engine::Image* highlight_ = nullptr;
    std::shared_ptr<Engine::Sprite> selectedSprite_;
    std::shared_ptr<Engine::Sprite> unselectedSprite_;
    Badge* badge_ = nullptr;
    int index_ = 0;
    bool isSelected_ = false;
};

}  // namespace Pelmar::UI
