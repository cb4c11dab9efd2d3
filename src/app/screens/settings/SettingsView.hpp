#pragma once

#include "engine/runtime/Event.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Label;
}

namespace Pelmar::UI {
class BetterButton;
class IUICollectionViewDataSource;
class IUICollectionViewDelegate;
}  // namespace Pelmar::UI

namespace Pelmar::Vorlin {

class PopupSheet;
class SettingsCollectionView;

/// The settings' sheet: a header with the close button and the build label, over the list.
class SettingsView final : public UI::UIView {
public:
    /// The hidden gesture: so many presses on the build label within so many seconds.
    static constexpr int kDebugPressCount = 10;
    static constexpr float kDebugGestureSeconds = 4;

    static SettingsView& Build();

    Engine::Event<> OnCloseButtonClicked;
    Engine::Event<> ShowDebugSection;

    void Init() override;
    void SetLayout() override;

    Engine::LayoutRect& PopupContainer() const;
    /// Shown on phones only.
    UI::BetterButton& CloseButton() const { return *popupCloseButton_; }
    /// The version and the content's digest, which also take the hidden gesture.
    Engine::Label& BuildVersion() const { return *buildVersion_; }
    float CollectionWidth() const;
    void ReloadCollection();
    void SetCollectionDelegate(UI::IUICollectionViewDataSource& dataSource, UI::IUICollectionViewDelegate& delegate);

private:
    void OnBuildVersionPressed();

    SettingsCollectionView* collectionView_ = nullptr;
    PopupSheet* popupContainer_ = nullptr;
    Engine::Label* title_ = nullptr;
    Engine::Component* buildVersionButton_ = nullptr;
    Engine::Label* buildVersion_ = nullptr;
    UI::BetterButton* popupCloseButton_ = nullptr;
    double clickGestureStartTime_ = 0;
    int clickGestureCount_ = 0;
};

}  // namespace Pelmar::Vorlin
