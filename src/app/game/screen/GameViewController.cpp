// The screen's life: its views, its transitions, its modes and the way out.

#include "app/game/screen/GameViewController.hpp"

#include <algorithm>
#include <utility>

#include "app/data/components/RectExtensions.hpp"
#include "app/data/config/ColorTheme.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/fonts/FontManager.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/data/startup/Main.hpp"
#include "app/game/gemcard/GemPopupViewController.hpp"
#include "app/game/modes/CustomByNumbersMode.hpp"
#include "app/game/modes/CustomFreeMode.hpp"
#include "app/game/modes/TutorialMode.hpp"
#include "app/game/modes/VisualizeMode.hpp"
#include "app/game/screen/GameAnalytics.hpp"
#include "app/game/tray/GameGestures.hpp"
#include "app/game/views/MessagePopupView.hpp"
#include "app/screens/popups/InfoPopupViewController.hpp"
#include "app/screens/tips/TipsPopupViewController.hpp"
#include "core/device/DeviceUtility.hpp"
#include "engine/images/Bitmap.hpp"
#include "engine/interface/canvas/Canvas.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "engine/rendering/SpriteRenderer.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/board/LocalConfig.hpp"
#include "painting/events/GameEvents.hpp"
#include "painting/events/ShopEvents.hpp"
#include "painting/gestures/DefaultStaticGameGestures.hpp"
#include "painting/gestures/GameGestureCollider.hpp"
#include "painting/model/AColorModel.hpp"
#include "painting/session/GameManager.hpp"
#include "painting/settings/BoardConfig.hpp"
#include "painting/settings/VorlinGameplayConfig.hpp"
#include "painting/shop/Shop.hpp"
#include "ui/animation/AnimatedTutorialHand.hpp"
#include "ui/animation/UIAnimationExtension.hpp"
#include "ui/theme/Make.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kMusicFade = 0.5f;
constexpr std::string_view kCannotOpenKey = "picture.cannot.open";
/// Behind the board's paper.
constexpr int kBackgroundOrder = -2;

}  // namespace

// Members are initialised in the order of their declaration. The manager is built from
// `creation_`, since the parameter has been moved from, so `creation_` has to be declared before
// `gameManager_`.
GameViewController::GameViewController(CreationPtr creation, GameMode gameMode)
    : creation_(std::move(creation)),
      startGameMode_(gameMode),
      gameManager_(std::make_unique<Gameplay::Vorlin::GameManager>(creation_)),
      currentColor_(ColorTheme::Light()) {
    showAnimation_ = [this](Callback callback) { FlyThumbnailIn(std::move(callback)); };
    hideAnimation_ = [this](Callback callback) { SlideOut(std::move(callback)); };
    SetSortingLayerName("UI");
}

GameViewController::GameViewController(CreationPtr creation, GameMode gameMode, const Rect& transitionRect,
                                       Engine::TexturePtr transitionTexture)
    : GameViewController(std::move(creation), gameMode) {
    transitionRect_ = transitionRect;
    transitionTexture_ = std::move(transitionTexture);
}

// Defined here, where the manager's type is complete, as the destructor of a `unique_ptr`
// requires.
GameViewController::~GameViewController() = default;

// Returns null when the configured drawing is missing or has no numbered version, so callers have
// to check. A creation that already exists is reused, and restarted so that the tutorial does not
// open on earlier progress.
GameViewController* GameViewController::CreateTutorial() {
    const DrawingPtr drawing = Drawing::Get(Facade::MainConfig().TutoDrawingID);
    const ByNumbersPtr colorModel = drawing ? drawing->GetFirstByNumbers() : nullptr;
    if (!colorModel) return nullptr;
    const CreationPtr creation = Creation::GetOrCreate(*colorModel);
    creation->Restart();
    return &Create<GameViewController>(creation, GameMode::Tutorial);
}

void GameViewController::Init() {
    // `EndPlay` makes the opposite call on the way out.
    if (DeviceUtility::IsTablet()) Main::AllowRotationIf(false, false);
    const StyleFontAsset& numbers = FontManager::Instance().StyleAssetFor(FontStyle::LinealBoldOutline);
    Gameplay::Vorlin::LocalConfig::SetDefaultFont(numbers.languagefontAsset, numbers.languageMaterial);

    ListenToTheGame<Gameplay::Vorlin::GameStartEvent>([this](const auto&) { OnGameStart(); });
    ListenToTheGame<Gameplay::Vorlin::GameLeaveEvent>([this](const auto&) { OnGameLeave(); });
    ListenToTheGame<Gameplay::Vorlin::GameSaveEvent>([this](const auto&) { OnGameSave(); });
    ListenToTheGame<Gameplay::Vorlin::InteractAtShopItemEvent>(
        [this](const Gameplay::Vorlin::InteractAtShopItemEvent& event) { OnShopItemLongPress(event); });

    Engine::Runtime& runtime = Engine::Runtime::Current();
    runtime.Quitting.Subscribe(*this, [this] {
        // `left_` is also set when opening failed, and in that case nothing may be saved.
        if (!left_) SaveOnInterruption();
    });
    runtime.FocusChanged.Subscribe(*this, [this](bool hasFocus) {
        if (!hasFocus && !left_) SaveOnInterruption();
    });
}

template <class Event, class Handler>
void GameViewController::ListenToTheGame(Handler handler) {
    gameManager_->ListenToThisGame<Event>(kHandlers, *this, std::move(handler));
}

void GameViewController::ViewDidLoad() {
    UI::UIView& view = MainView();
    view.SetBackgroundActive(false);
    view.Owner().AddComponent<Engine::RectMask>();
    try {
        // A failure can stop this halfway, leaving later members such as `shopWrapper_` and
        // `messagePopupView_` unset. That is why `ViewDidDisappear` and `EndPlay` test them before
        // use.
        BuildGame();
    } catch (const std::exception& failure) {
        // The screen is taken away once it has appeared, which the toolkit expects of a screen being presented.
        openingFailure_ = failure.what();
    }
}

void GameViewController::BuildGame() {
    // The art of every gem of the picture is read now, rather than at the step that first shows it.
    if (const auto& colorModel = creation_->GetColorModel()) {
        for (const std::string& gemId : colorModel->GetSteps().GetGemIds()) Gems::GemDB::RequireArt(gemId);
    }
    UI::UIView& view = MainView();
    gameManager_->Boot(view);
    gameManager_->CreateDefaultShop();
    gameManager_->Board().SetBackgroundPaper(Facade::MainConfig().backgroundPaper);

    shopWrapper_ = &Engine::Assets::FindTemplate<VorlinShop>().Instantiate();
    // The default shop has to exist by now. If it is of another type, the cast to a reference
    // throws, and `ViewDidLoad` records that as an opening failure.
    shopWrapper_->Attach(dynamic_cast<Gameplay::Vorlin::Shop&>(*gameManager_->GetElement<Gameplay::Vorlin::IShop>()));
    shopWrapper_->SetLayout(view);
    shopWrapper_->SetBackButtonDelegate(this);
    CreateOverlays();
    CreateBackground();
}

void GameViewController::CreateOverlays() {
    completeView_ = &UI::UIFactory::Create<GameCompleteView>();
    messagePopupView_ = &UI::UIFactory::Create<MessagePopupView>();
    howToPlayView_ = &UI::UIFactory::Create<HowToPlayView>();
    AddSubView(*completeView_);
    AddSubView(*messagePopupView_);
    AddSubView(*howToPlayView_);
    howToPlayView_->SetBasicButtonsDelegate(this);
    howToPlayView_->Hide();
}

void GameViewController::CreateBackground() {
    // A single pixel stretched to the screen's size is enough for a plain colour.
    const auto pixel = Engine::Bitmap::Filled(1, 1, Facade::MainConfig().vorlinBackgroundColor);
    background_ = &Engine::SceneObject::Create("Background").AddComponent<Engine::SpriteRenderer>();
    background_->SetSprite(Engine::Sprite::Create(Engine::Texture::Create(pixel)));
    background_->SetSize({DeviceUtility::Width(), DeviceUtility::Height()});
    background_->SetSortingLayerName(Gameplay::Vorlin::VorlinGameplayConfig::Instance().sortingLayers.board);
    background_->SetSortingOrder(kBackgroundOrder);
    background_->SetMaskInteraction(Engine::MaskInteraction::VisibleInsideMask);
    AddSubObject(background_->Owner());
}

void GameViewController::ViewDidAppear() {
    UIViewController::ViewDidAppear();
    if (left_) return;
    // The mode starts on the first appearance. Later ones come after a popup that was opened over
    // the game, and just switch the gestures back on that were disabled before it was presented.
    if (std::exchange(initialized_, true)) return gameManager_->gestureManager.Enable();
    if (!openingFailure_) {
        try {
            // A failure while starting ends in the same place as one recorded in `ViewDidLoad`.
            return StartMode();
        } catch (const std::exception& failure) {
            openingFailure_ = failure.what();
        }
    }
    GiveUpOpening();
}

void GameViewController::GiveUpOpening() {
    Log::Error("The picture '{}' cannot be opened: {}", creation_->vorlin, *openingFailure_);
    // Nothing has been played, and what the board holds may be short of the saved progress: nothing is saved.
    EndPlay();
    // An awaiter gets the answer "not completed" and takes over from here, so neither the
    // dismissal nor the alert below happens.
    if (validationAwaiter) return validationAwaiter->OnAnswer(*this, false);
    // The opener is looked up before the dismissal, while this screen still has one. The alert is
    // shown on it afterwards, unless it has gone or been dismissed meanwhile.
    Dismiss(false, [opener = Handle<UIViewController>(PresentingViewController())] {
        if (opener && !opener->IsDismissed()) UIViewControllerExtensions::PresentAlertPopup(*opener, kCannotOpenKey);
    });
}

void GameViewController::StartMode() {
    Gameplay::Vorlin::GameManager& game = *gameManager_;
    switch (startGameMode_) {
        case GameMode::ByNumbers:
            return game.Start(std::make_unique<CustomByNumbersMode>(*this), std::make_unique<GameGestures>(*this));
        case GameMode::Free:
            return game.Start(std::make_unique<CustomFreeMode>(*this), std::make_unique<GameGestures>(*this));
        case GameMode::Visualize:
            // Opened for viewing, so there is no automatic replay, and the button offers one
            // instead. After a game, `SwitchToVisualizeMode` asks for the replay at once.
            return game.Start(std::make_unique<VisualizeMode>(*this, VisualizeMode::SpecificButton::Replay, false));
        case GameMode::Tutorial:
            return game.Start(std::make_unique<TutorialMode>(*this),
                              std::make_unique<Gameplay::Vorlin::DefaultStaticGameGestures>());
    }
}

// Disappearing is final here: the game is destroyed and the handlers are removed. Saving has to
// come before that. After a normal leave `left_` is already true, so the save and `EndPlay` are
// skipped.
void GameViewController::ViewDidDisappear() {
    UIViewController::ViewDidDisappear();
    // Another screen may dismiss this one in the middle of a game.
    if (!std::exchange(left_, true)) {
        SaveOnInterruption();
        EndPlay();
    }
    gameManager_->Destroy();
    if (shopWrapper_) shopWrapper_->Owner().Destroy();
    EventsManager::UnregisterEvents(kHandlers, *this);
}

void GameViewController::FlyThumbnailIn(Callback callback) {
    // Without a thumbnail, or when the screen is about to be given up, the transition ends at
    // once; the callback still has to run.
    if (!transitionRect_ || !transitionTexture_ || openingFailure_) return callback();

    Engine::RawImage& thumbnail = UI::Make::Photo(MainView(), "Transition", UI::Frame::At(UI::Anchor::kCenter));
    thumbnail.SetTexture(transitionTexture_);
    thumbnail.Owner().AddComponent<Engine::Canvas>().SortAt(Engine::SortingLayer::VFX, 0);
    Engine::LayoutRect& rect = thumbnail.GetLayoutRect();
    RectExtensions::SetRect(rect, *transitionRect_);

    // The flight ends at the board's default size, a share of the shorter screen side. With a
    // scale of 0.9 on a screen of 800 by 1200 the side is 720, so a thumbnail of 200 by 240 is
    // scaled by 3.6 and 3.
    const float side = Gameplay::Vorlin::BoardConfig::Instance().scale *
                       static_cast<float>(std::min(DeviceUtility::Width(), DeviceUtility::Height()));
    Tweens::NewSequence(MainView())
        .Append(Tweens::Scale(rect, Vec2{side} / transitionRect_->Size(), ShowAnimationDuration()))
        .Join(Tweens::Move(rect, {0, 0}, ShowAnimationDuration()))
        .SetEase(Ease::OutSine)
        .OnComplete([&thumbnail, callback = std::move(callback)] {
            // Removed before the callback, so the thumbnail no longer covers the screen when the
            // transition is reported as done.
            thumbnail.Owner().Destroy();
            callback();
        });
}

void GameViewController::SlideOut(Callback callback) {
    Engine::LayoutRect& rect = MainView().GetLayoutRect();
    // The board and the bar stand outside the view, under the collider.
    Engine::Transform& stage = gameManager_->GetGameGestureCollider().GetTransform();
    UI::UIAnimationExtension::AnimateAnchorTo(rect, UI::UIAnimationPosition::OffscreenRight, HideAnimationDuration(),
                                              Ease::InSine, std::move(callback))
        .SetLink(stage)
        .OnUpdate([&rect, &stage] { stage.SetPosition(rect.Position()); });
}

UI::AnimatedTutorialHand& GameViewController::CreateAndAddTutorialHand() {
    auto& hand = UI::UIFactory::Create<UI::AnimatedTutorialHand>();
    AddSubView(hand);
    return hand;
}

void GameViewController::ToggleHowToPlay(bool show) {
    show ? howToPlayView_->Show() : howToPlayView_->Hide();
}

void GameViewController::SwitchToVisualizeMode() {
    // The end of a painting may still call this when the player has already left.
    if (left_) return;
    using enum VisualizeMode::SpecificButton;
    gameManager_->SetGestureDelegate(std::make_unique<Gameplay::Vorlin::DefaultGameGestures>());
    gameManager_->SetGameMode(
        std::make_unique<VisualizeMode>(*this, startGameMode_ == GameMode::Free ? BackToGame : Replay, true));
}

// The counterpart of `SwitchToVisualizeMode`: it clears the complete view, returns to the light
// theme, and resets the game mode and the gesture delegate that were set there.
void GameViewController::ResetVisualizeMode() {
    completeView_->FinishSlide();
    HideCompleteView();
    FadeTo(ColorTheme::Light(), true);
    gameManager_->ResetGameMode();
    gameManager_->ResetGestureDelegate();
}

void GameViewController::BackButtonPressed() {
    DeviceUtility::PlayHapticFeedback();
    Leave();
}

void GameViewController::TipsButtonPressed() {
    // The gestures stay off while the popup is open; `ViewDidAppear` enables them when this screen
    // is back.
    gameManager_->gestureManager.Disable();
    Present(Create<TipsPopupViewController>(true), true);
}

void GameViewController::OnShopItemLongPress(const Gameplay::Vorlin::InteractAtShopItemEvent& event) {
    // Other interactions with a tray item, and long presses on a locked one, are ignored here.
    if (event.interactionType != Gameplay::Vorlin::InteractionType::LongPress || !event.shopItem->IsUnlocked()) return;
    DeviceUtility::PlayHapticFeedback();
    gameManager_->gestureManager.Disable();
    Present(Create<GemPopupViewController>(GemPopupType::PaintVorlin, event.shopItem->GetGemId(), true, true), true);
}

void GameViewController::OnGameStart() {
    AudioManagerExtensions::Play(AudioEventID::GameLoop, kMusicFade);
    // Stored now because painting adds progress: asked at the end, a new picture would look
    // continued. `OnGameLeave` reports this same value.
    isContinued_ = creation_->HasProgress();
    GameAnalytics::LogStart(*creation_, startGameMode_, isContinued_);
    // Counted here and again at the leave, so a game counts two: the saved counts and the tutorial hand's limit,
    // `MaxIntroTutorial`, are in those units.
    if (startGameMode_ != GameMode::Visualize) PlayerProps::IncByNumbersSessionCount();
}

// `left_` is tested when the wrapped callback runs, not when it is wrapped, so a chain of
// animations started during play falls silent after the leave. An empty callback is accepted.
GameViewController::Callback GameViewController::WhilePlaying(Callback callback) {
    return Guard(*this, [this, callback = std::move(callback)] {
        if (!left_ && callback) callback();
    });
}

void GameViewController::SettlePainting() {
    // Painting by numbers settles in its own way. For the other modes, and when there is no mode
    // at all, the cast gives null and the running painting sequences are completed directly.
    if (auto* byNumbers = dynamic_cast<CustomByNumbersMode*>(gameManager_->GameMode())) return byNumbers->Settle();
    Gameplay::Vorlin::AnimationsManager::CompleteAllPaintingSequences();
}

void GameViewController::SaveOnInterruption() {
    // The visualize mode changes nothing, and its replay should play on.
    const Gameplay::Vorlin::IGameMode* mode = gameManager_->GameMode();
    // Before the mode has started or without a board there is nothing to save.
    if (!mode || !gameManager_->HasBoard() || dynamic_cast<const VisualizeMode*>(mode)) return;
    // Comes before the save, so that the progress is written with the running paint animations
    // finished.
    SettlePainting();
    gameManager_->SaveProgress();
}

void GameViewController::Leave() {
    // Makes a second call, such as a double press on the back button, do nothing. As the flag is
    // already set while the painting settles, callbacks wrapped by `WhilePlaying` stay silent when
    // their animations are completed. The rest of the way out is in `OnGameLeave`.
    if (std::exchange(left_, true)) return;
    // A gem that the finger still holds is let go first, so that it lands with the others.
    gameManager_->gestureManager.Disable();
    SettlePainting();
    gameManager_->Leave();
}

void GameViewController::EndPlay() {
    // Set here as well, because a failed opening and a dismissal by another screen arrive without
    // `Leave`.
    left_ = true;
    if (DeviceUtility::IsTablet()) Main::AllowRotationIf(true, false);
    // The loops of all modes are stopped, whichever mode was running.
    for (const AudioEventID loop : {AudioEventID::GameLoop, AudioEventID::MagicFill, AudioEventID::Timelaps}) {
        AudioManagerExtensions::Stop(loop, kMusicFade);
    }
    if (messagePopupView_ && messagePopupView_->IsShowing()) {
        // A message still open at the end is cancelled, and the catching of the player's input is
        // switched off with it.
        messagePopupView_->Cancel();
        SetUserInteractionsCatch(false);
    }
}

void GameViewController::OnGameLeave() {
    EndPlay();
    // Read before the screen is dismissed, because `ViewDidDisappear` destroys the game and its
    // board.
    const bool isCompleted = gameManager_->Board().IsCompleted();
    GameAnalytics::LogEnd(*creation_, startGameMode_, isContinued_, isCompleted);
    // The game's second count; see `OnGameStart`.
    if (startGameMode_ != GameMode::Visualize) PlayerProps::IncByNumbersSessionCount();

    // With an awaiter, the answer replaces the dismissal, and what happens to the screen is up to
    // the awaiter.
    if (validationAwaiter) return validationAwaiter->OnAnswer(*this, isCompleted);
    Dismiss(true);
}

}  // namespace Pelmar::Vorlin
