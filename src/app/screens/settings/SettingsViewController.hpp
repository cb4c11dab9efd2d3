/*
 * Declares a screen that answers its own collection view, transition and popup callbacks, so they
 * all work on the one section list held here.
 */
#pragma once

#include <deque>

#include "app/data/messages/IValidationAwaiter.hpp"
#include "app/screens/settings/SettingsData.hpp"
#include "ui/collection/IUICollectionViewDataSource.hpp"
#include "ui/collection/IUICollectionViewDelegate.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Vorlin {

class SettingsView;

/// The settings: help, the switches and the legal pages, in titled sections.
class SettingsViewController final : public UI::UIViewController,
                                     public UI::TransitioningDelegate,
                                     public UI::IUICollectionViewDataSource,
                                     public UI::IUICollectionViewDelegate,
                                     public IValidationAwaiter {
public:
    SettingsViewController();

    // Plays the click sound and dismisses with animation; the view's close button leads here.
    void Close();

    UI::PresentationControllerPtr PresentationController(UIViewController& presented,
                                                         UIViewController& presenting) override;
    void OnAnswer(UIViewController& answeringController, bool isValidated) override;

    // Item 0 of a section is its title.
    void DidSelectItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) override;
    int NumberOfSections(UI::UICollectionView& collection) override;
    Vec2 ItemSizeFor(UI::UICollectionView& collection, UI::IndexPath indexPath) override;
    int NumberOfItemsInSection(UI::UICollectionView& collection, int sectionIndex) override;
    UI::UICollectionViewCell& CellForItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) override;

private:
    void ViewDidLoad() override;
    void ViewWillAppear() override;
    // Also reloads the collection, since the row width may have changed.
    void SetLayout() override;

    void CreateCollectionData();
    // Can be called repeatedly; the section is added once.
    void AddDebugSectionData();
    // The reference stays valid while further sections are appended, but not once the list is
    // cleared.
    SettingsSectionData& CreateSettingsSection(std::string title);

    void PresentTutorialView();
    void PresentTipsPopup();
    void PresentContactPopup();
    void ToggleFPSOverlay(bool shown);

    // Empty until ViewDidLoad has created the view.
    Handle<SettingsView> settingsView_;
    /// Cells point at their rows, so a new section must not move the others.
    std::deque<SettingsSectionData> collectionData_;
    // Looked up once, in the constructor; empty when there is no frame rate monitor.
    Handle<Engine::SceneObject> fpsOverlay_;
    // The width of titles and rows alike. The starting value serves until the first SetLayout
    // replaces it with the measured one.
    float collectionWidth_ = 300;
};

}  // namespace Pelmar::Vorlin
