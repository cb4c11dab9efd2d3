#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/messages/IValidationAwaiter.hpp"
#include "app/data/records/Records.hpp"
#include "app/game/screen/GameMode.hpp"
#include "app/game/screen/IColorable.hpp"
#include "app/game/screen/IMessageDisplayer.hpp"
#include "app/game/tray/VorlinShop.hpp"
#include "app/game/views/GameCompleteView.hpp"
#include "app/game/views/HowToPlayView.hpp"
#include "engine/data/Bytes.hpp"
#include "engine/math/Rect.hpp"
#include "engine/runtime/Runtime.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Engine {
class Camera;
class SpriteRenderer;
class Texture;
}  // namespace Pelmar::Engine
namespace Pelmar::UI {
class AnimatedTutorialHand;
}

namespace Pelmar::Gameplay::Vorlin {
class GameManager;
struct InteractAtShopItemEvent;
}  // namespace Pelmar::Gameplay::Vorlin

namespace Pelmar::Vorlin {

class MessagePopupView;

/// The screen on which one creation is painted or shown. It owns the game, starts the mode that it was opened for, and
/// gives the modes what they share: the theme, messages, captures and the bars.
///
///     Present(UIViewController::Create<GameViewController>(creation, GameMode::ByNumbers), true);
class GameViewController final : public UI::UIViewController,
                                 public GameCompleteView::IActionsDelegate,
                                 public IMessageDisplayer,
                                 public IColorable,
                                 public VorlinShop::IBackButtonDelegate,
                                 public HowToPlayView::IBasicButtonsDelegate {
public:
    static constexpr std::string_view kHandlers = "vorlin-controller";

    /// The gem that a finished picture unlocks before any other, if it has it. It outlasts the game.
    static const std::string& PrioritizedGemIDToUnlock() { return Engine::Runtime::Get<UnlockPriority>().gemId; }
    static void SetPrioritizedGemIDToUnlock(std::string_view gemId) {
        Engine::Runtime::Get<UnlockPriority>().gemId = gemId;
    }

    GameViewController(CreationPtr creation, GameMode gameMode);
    /// The thumbnail flies from `transitionRect`, in the world, to the board.
    GameViewController(CreationPtr creation, GameMode gameMode, const Rect& transitionRect,
                       std::shared_ptr<Engine::Texture> transitionTexture);
    ~GameViewController() override;

    /// The first-launch tutorial, on a restarted creation of its picture's first colour model. None when the content
    /// lacks either.
    static GameViewController* CreateTutorial();

    /// Is told whether the board is complete, and dismisses the screen. Without one, the screen dismisses itself.
    Handle<IValidationAwaiter> validationAwaiter;

    GameMode StartGameMode() const { return startGameMode_; }
    const CreationPtr& GetCreation() const { return creation_; }
    /// The thumbnail lent by the screen that opened the game, if any.
    const std::shared_ptr<Engine::Texture>& TransitionTexture() const { return transitionTexture_; }
    Gameplay::Vorlin::GameManager& Manager() const { return *gameManager_; }
    /// These exist from the loading of the view to its disappearance.
    VorlinShop& ShopWrapper() const { return *shopWrapper_; }
    GameCompleteView& CompleteView() const { return *completeView_; }
    MessagePopupView& MessagePopup() const { return *messagePopupView_; }
    /// The theme that the last fade asked for.
    Color CurrentColor() const { return currentColor_; }

    /// The one way out. It brings the painting to a state worth saving, saves it, and answers; from then on no fade or
    /// message starts or calls back.
    void Leave();
    bool HasLeft() const { return left_; }
    /// Makes a link of a chain of animations do nothing once the player has left.
    Callback WhilePlaying(Callback callback);

    UI::AnimatedTutorialHand& CreateAndAddTutorialHand();
    void ToggleHowToPlay(bool show);
    /// Stacks the visualize mode on the current one, and comes back from it.
    void SwitchToVisualizeMode();
    void ResetVisualizeMode();

    void FadeTo(Color color, bool showEmboss, Callback callback = {}) override;
    /// The same at once, and even while leaving.
    void JumpTo(Color color, bool showEmboss);
    bool ShowMessage(std::string_view content, Color color, Callback callback = {}) override;
    /// Tells what the board's most used gem stands for; on an empty board it only calls back.
    void ShowSymbolismMessage(Callback completeCallback);
    /// While enabled no gesture reaches the game, and every press goes to `globalCatchAction`.
    void SetUserInteractionsCatch(bool enable, PointerAction globalCatchAction = {});
    void ShowCompleteView(Callback callback = {}) override;
    void HideCompleteView(Callback callback = {}) override;
    void ToggleCompleteView(Callback callback = {}) override;

    /// A failure is logged, and the game goes on.
    void SavePreview();
    /// A square that holds the whole picture, however the board lies.
    Engine::Bytes GenerateJPEG();
    void ShareScreenshot();

    /// `gemIds` are the finished picture's, in step order.
    static void UnlockGems(const std::vector<std::string>& gemIds);
    static std::vector<std::string> ComputeGemsToUnlock(std::vector<std::string> gemIds);

    void BackButtonPressed() override;
    void TipsButtonPressed() override;
    float ShowAnimationDuration() const override { return 0.6f; }
    float HideAnimationDuration() const override { return 0.3f; }

private:
    struct UnlockPriority {
        std::string gemId;
    };

    void Init() override;
    void ViewDidLoad() override;
    void ViewDidAppear() override;
    void ViewDidDisappear() override;

    void BuildGame();
    void CreateOverlays();
    void CreateBackground();
    void StartMode();
    /// Takes the screen away and tells the player, on the screen that opened the game, that the picture cannot open.
    void GiveUpOpening();
    void FlyThumbnailIn(Callback callback);
    void SlideOut(Callback callback);
    Sequence StartFade(Color color, bool showEmboss);
    /// Aims it at the board as that looks at rest.
    Engine::Camera& UpdateViewportCamera();

    /// Under this screen's own part of its slice, and only for events of its own game.
    template <class Event, class Handler>
    void ListenToTheGame(Handler handler);
    void OnGameStart();
    void OnGameLeave();
    void OnGameSave();
    void OnShopItemLongPress(const Gameplay::Vorlin::InteractAtShopItemEvent& event);

    /// Lands every gem, and ends a magic fill or a step change that is under way.
    void SettlePainting();
    void SaveOnInterruption();
    /// Stops whatever would outlast the screen.
    void EndPlay();

    CreationPtr creation_;
    GameMode startGameMode_;
    std::unique_ptr<Gameplay::Vorlin::GameManager> gameManager_;
    std::optional<Rect> transitionRect_;
    std::shared_ptr<Engine::Texture> transitionTexture_;

    Handle<VorlinShop> shopWrapper_;
    Handle<GameCompleteView> completeView_;
    Handle<MessagePopupView> messagePopupView_;
    Handle<Engine::SpriteRenderer> background_;
    Handle<HowToPlayView> howToPlayView_;

    Color currentColor_;
    /// The creation had progress when the game started.
    bool isContinued_ = false;
    /// The mode has been started.
    bool initialized_ = false;
    /// Why the board or the mode could not be built, if it could not.
    std::optional<std::string> openingFailure_;
    bool left_ = false;
};

}  // namespace Pelmar::Vorlin
