#pragma once

#include <string>

#include "app/screens/selection/IUIVorlinSelectionDelegate.hpp"
#include "app/screens/selection/SelectionCard.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Vorlin {

enum class GallerySection { CompleteByNumbers, NotCompleteByNumbers, Creation };

/// The card of the one-creation popup. A by-numbers creation can be restarted, and a free one deleted.
class SingleVorlinSelectionView final : public UI::UIView {
public:
    static SingleVorlinSelectionView& Build();
    static float ComputeItemHeight(float width) { return SelectionCard::ComputeItemHeight(width); }

    Handle<IUICreationSelectionDelegate> selectionDelegate;

    void Init() override;
    void SetLayout() override;
    /// Also lays the card out.
    void SetItemSize(Vec2 size);
    void SetDatas(CreationPtr creation);

    const SelectionCard& Card() const { return card_; }
    Engine::LayoutRect& PopupContainer() const { return *popupContainer_; }

private:
    void OnMainButtonClick();

    Engine::LayoutRect* popupContainer_ = nullptr;
    SelectionCard card_;
    SelectionCardRow deleteRow_;
    std::string continueLocKey_;
    std::string shareLocKey_;
    Vec2 itemSize_{400, 400};
    GallerySection section_ = GallerySection::NotCompleteByNumbers;
    CreationPtr creation_;
};

}  // namespace Pelmar::Vorlin
