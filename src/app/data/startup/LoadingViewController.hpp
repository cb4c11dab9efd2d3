#pragma once

#include <deque>
#include <string>

#include "app/data/messages/IValidationAwaiter.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/runtime/Handle.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Vorlin {

class LoadingView;
class SaveNoticeView;

/// The first screen. While it shows, it brings up the services, the bundles and the databases; then it opens the
/// tutorial, at the first launch, and the tab bar. What the game cannot do without ends the run with a fatal error; a
/// save of a newer game first has its notice shown here, since the start goes no further.
class LoadingViewController final : public UI::UIViewController, public IValidationAwaiter {
public:
    /// The tutorial is over, finished or not.
    void OnAnswer(UI::UIViewController& answeringController, bool isValidated) override;

private:
    void Init() override;
    void UIViewController_OnOrientationDidChange() override;

    Routine StartUp();
    void ShowLoadingView();
    void PlayTuto();
    void CompleteInitialization();
    /// Shows the save's notices that wait, one after another, and then ends the run with `reason`.
    void StopAfterNotices(std::string reason);

    Handle<LoadingView> loadingView_;
    Handle<SaveNoticeView> noticeBanner_;
    std::deque<std::string> notices_;
    /// There must never be a second tab bar.
    bool answered_ = false;
};

}  // namespace Pelmar::Vorlin
