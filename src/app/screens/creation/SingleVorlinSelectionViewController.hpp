#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "app/screens/selection/IUIVorlinSelectionDelegate.hpp"
#include "app/screens/selection/VorlinSelectionViewController.hpp"

namespace Pelmar::Vorlin {

class SingleVorlinSelectionView;

/// The one-creation popup: a card from which the player continues, shares, restarts or deletes a creation.
class SingleVorlinSelectionViewController final : public VorlinSelectionViewController,
                                                  public IUICreationSelectionDelegate {
public:
    /// The creation must have its content; see `Creation::HasContent`.
    explicit SingleVorlinSelectionViewController(CreationPtr creation);

    /// Where the tapped cell stands in the world, and its picture if the caller has it. Set them before presenting.
    const Rect& OriginRectForTransition() const { return origin_.rect; }
    void SetOriginRectForTransition(const Rect& rect) { origin_.rect = rect; }
    const std::shared_ptr<Engine::Texture>& OriginTextureForTransition() const { return origin_.texture; }
    void SetOriginTextureForTransition(std::shared_ptr<Engine::Texture> texture) {
        origin_.texture = std::move(texture);
    }

    /// The record that the games opened from the popup share.
    const CreationPtr& GetCreation() const { return creation_; }

    void ResumeFreeVorlin(const CreationPtr& creation) override;
    void DeleteCreation(const CreationPtr& creation) override;
    void RestartByNumbers(const CreationPtr& creation) override;
    void ResumeByNumbers(const CreationPtr& creation) override;
    void ShareByNumbers(const CreationPtr& creation) override;
    void StartFreeVorlin() override;

private:
    void ViewDidLoad() override;
    void SetLayout() override;

    UI::UIView& ContentView() const override;
    PictureOnScreen Source() const override { return origin_; }
    std::optional<PictureOnScreen> Focus() const override;
    void FillAnimatedCell(VorlinViewCellAnimated& cell, std::shared_ptr<Engine::Texture> texture) const override;
    void RefreshCards() override;
    void OnConfirmed() override;

    void LaunchByNumbers(const CreationPtr& creation);

    Handle<SingleVorlinSelectionView> view_;
    CreationPtr creation_;
    PictureOnScreen origin_;
};

}  // namespace Pelmar::Vorlin
