// What the screen does for its modes: the theme, messages, captures and the gems won.

#include <algorithm>
#include <utility>

#include "app/data/config/ColorTheme.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/data/messages/CreationDidChangeMessage.hpp"
#include "app/data/records/Creation.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/game/views/MessagePopupView.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "core/messaging/MessageBus.hpp"
#include "core/social/PelmarSocial.hpp"
#include "core/social/ScreenshotController.hpp"
#include "engine/data/Strings.hpp"
#include "engine/gestures/GestureSystem.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/rendering/SpriteRenderer.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/batches/GPUSpriteManager.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "gems/views/GemManager.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/session/GameManager.hpp"
#include "painting/settings/BoardConfig.hpp"

namespace Pelmar::Vorlin {
namespace {

// StartFade and OnGameSave share this id, so a running theme fade can be killed or completed
// without keeping a handle to it.
constexpr std::string_view kThemeTweenId = "ColorThemeTransition";
constexpr std::string_view kViewportCameraTag = "ViewportCamera";
constexpr int kPreviewQuality = 75;

/// It sees the board alone: no bar, button, banner or hand.
Engine::Camera& ViewportCamera() {
    // The scene must hold an object with this tag and a camera that the search finds from it,
    // since both results are used at once.
    const Handle<Engine::SceneObject> object = Engine::Scene::Current().FindWithTag(kViewportCameraTag);
    auto& camera = *object->FindInChildren<Engine::Camera>(Engine::Search::All);
    camera.SetCullingMask(Engine::SortingLayers::MaskOf({Engine::SortingLayer::VorlinBoard}));
    return camera;
}

}  // namespace

Sequence GameViewController::StartFade(Color color, bool showEmboss) {
    // Recorded before anything has faded, so ShowMessage and OnGameSave judge by the theme being
    // headed for, not by the colour on screen.
    currentColor_ = color;
    Gameplay::Vorlin::BoardView& board = gameManager_->Board();
    const auto& slots = Gameplay::Vorlin::BoardConfig::Instance();
    const float duration = Facade::MainConfig().VorlinColorFadeDuration;

    Tweens::Kill(kThemeTweenId);
    const Sequence fade = Tweens::NewSequence(board).SetId(kThemeTweenId);
    // Slots go out before the colour moves and come back only once it has settled, hence the two
    // branches around the colour fade.
    if (!showEmboss) fade.Append(board.ToggleSlots(false, slots.slotFadeDuration, slots.slotFadeEase));
    fade.Append(board.SetColor(color, duration))
        .Join(completeView_->SetColor(color))
        .Join(Tweens::Tint(*background_, color, duration));
    // The duration is read before the closing slot fade is appended, which puts the shadow switch
    // halfway through the colour fade. If hiding the slots takes 0.2 s and the colours take 1 s,
    // the callback sits at 1.2 - 0.5 = 0.7 s. Placed after the last append, it would come too late
    // whenever the slots return.
    fade.InsertCallback(fade.Duration() - duration / 2,
                        [&board, showEmboss] { board.SetShadowVisibility(showEmboss); });
    if (showEmboss) fade.Append(board.ToggleSlots(true, slots.slotFadeDuration, slots.slotFadeEase));
    return fade;
}

void GameViewController::FadeTo(Color color, bool showEmboss, Callback callback) {
    // After leaving, currentColor_ stays as it was and the callback is dropped, not called.
    if (!left_) StartFade(color, showEmboss).OnComplete(WhilePlaying(std::move(callback)));
}

void GameViewController::JumpTo(Color color, bool showEmboss) {
    StartFade(color, showEmboss).Complete();
}

bool GameViewController::ShowMessage(std::string_view content, Color color, Callback callback) {
    if (left_) return true;
    gameManager_->StopPaintEffect();
    SetUserInteractionsCatch(
        true, [this](const Engine::PointerEvent&) { messagePopupView_->TrySkipAndSpeedUpMessageMessageDisplay(); });
    messagePopupView_->ShowMessage(content, color, currentColor_ == ColorTheme::Light(),
                                   WhilePlaying([this, callback = std::move(callback)] {
                                       // Touch is given back before the caller's callback runs, so
                                       // a callback that shows another message keeps the catch it
                                       // has just set.
                                       SetUserInteractionsCatch(false);
                                       if (callback) callback();
                                   }));
    return true;
}

void GameViewController::SetUserInteractionsCatch(bool enable, PointerAction globalCatchAction) {
    Engine::GestureSystem::Current().SetEnabled(!enable);
    if (enable) {
        AddGlobalCatch(std::move(globalCatchAction));
    } else {
        CleanGlobalCatch();
    }
}

void GameViewController::ShowSymbolismMessage(Callback completeCallback) {
    const std::optional<std::string> gemId = gameManager_->Board().GetMostUsedGemId();
    if (!gemId) return WhilePlaying(std::move(completeCallback))();

    const Gems::GemInfos& gem = Gems::GemDB::GetGemInfos(*gemId);
    const std::string content =
        Loc::Localized(Facade::MainConfig().VorlinSymbolismMessage, Loc::Localized(gem.symbolism + ".sentence"));
    // A backslash followed by an n becomes a real line break only after the sentence has been put
    // in, which covers both texts. ShowMessage wraps the callback itself, so it is passed on bare.
    ShowMessage(Engine::Strings::ReplaceAll(content, "\\n", "\n"), gem.colors.text, std::move(completeCallback));
}

void GameViewController::ShowCompleteView(Callback callback) {
    // Without the view the request is dropped together with its callback, so a chain must not
    // count on being continued then.
    if (completeView_) completeView_->Show(true, std::move(callback));
}

void GameViewController::HideCompleteView(Callback callback) {
    if (completeView_) completeView_->Hide(true, std::move(callback));
}

void GameViewController::ToggleCompleteView(Callback callback) {
    if (completeView_) completeView_->Toggle(true, std::move(callback));
}

Engine::Camera& GameViewController::UpdateViewportCamera() {
    const Gameplay::Vorlin::BoardView& board = gameManager_->Board();
    const Engine::Transform& placement = board.GetTransform();
    Engine::Camera& camera = ViewportCamera();
    camera.GetTransform().SetPosition(placement.Position());
    camera.GetTransform().SetAngle(placement.Angle());
    // Matching the camera's size to the zoom cancels it out: with a main size of 5 and a board at
    // twice its default scale, the size becomes 10 and the picture is framed as at rest.
    camera.SetOrthographicSize(Engine::Camera::Main().OrthographicSize() * placement.LocalScale().x /
                               board.DefaultScale());
    camera.SetBackgroundColor(Facade::MainConfig().vorlinBackgroundColor * background_->GetColor());

    // Gems that have landed in this very frame have not reached their batches yet.
    Gems::GemManager::Instance().ForceUpdateTransforms();
    Gems::GPUSpriteManager::Instance().ForceUpdateGPUDatas();
    return camera;
}

void GameViewController::OnGameSave() {
    if (currentColor_ != ColorTheme::Light()) return;
    // The board may still be on its way from the dark.
    Tweens::Complete(kThemeTweenId);
    SavePreview();
}

void GameViewController::SavePreview() {
    Log::Protect([this] {
        // Stored before the message goes out, so listeners that reload the picture find the new
        // one. If capturing or storing throws, no message is sent.
        creation_->SaveImage(GenerateJPEG());
        MessageBus::Send(CreationDidChangeMessage(creation_));
    });
}

Engine::Bytes GameViewController::GenerateJPEG() {
    const Engine::Camera& camera = UpdateViewportCamera();
    const int width = camera.PixelWidth();
    const int height = camera.PixelHeight();
    // The shorter side sets the square, which is then centred: 1080 by 1920 pixels with a scale of
    // 0.5 give a side of 540 and a corner at (270, 690).
    const int side =
        static_cast<int>(Gameplay::Vorlin::BoardConfig::Instance().scale * static_cast<float>(std::min(width, height)));
    const Vec2 corner{(width - side) / 2, (height - side) / 2};
    const Rect square{corner.x, corner.y, static_cast<float>(side), static_cast<float>(side)};
    return Social::ScreenshotController::CaptureJPG(camera, square, kPreviewQuality);
}

void GameViewController::ShareScreenshot() {
    gameManager_->Board().HideAllNumbers(false);
    const Engine::Camera& camera = UpdateViewportCamera();
    AudioManagerExtensions::Play(AudioEventID::Photo);
    Social::PelmarSocial::ScreenCaptureAndShare(
        "Vorlin.jpg", camera,
        {0, 0, static_cast<float>(camera.PixelWidth()), static_cast<float>(camera.PixelHeight())});
}

void GameViewController::UnlockGems(const std::vector<std::string>& gemIds) {
    GemdexLevelManager::Instance().UnlockedGems(ComputeGemsToUnlock(gemIds), true);
}

std::vector<std::string> GameViewController::ComputeGemsToUnlock(std::vector<std::string> gemIds) {
    for (const std::string& owned : VorlinDB::GetUnlockedGemIds()) std::erase(gemIds, owned);
    const auto count = static_cast<std::size_t>(Facade::MainConfig().ByNumbersUnlockedCount);
    if (gemIds.size() <= count) return gemIds;

    // Taken out first so that the cut cannot lose it, then put in the last kept place. With a
    // count of 2, gems a, b, c, d and d prioritized, the list becomes a, b, c, then a, b, then a,
    // d. More than count gems are left at this point, so with each id listed once the resize can
    // only shorten.
    const bool hasPrioritized = std::erase(gemIds, PrioritizedGemIDToUnlock()) > 0;
    gemIds.resize(count);
    // A count of zero leaves the list empty, where back() is not allowed.
    if (hasPrioritized && count > 0) gemIds.back() = PrioritizedGemIDToUnlock();
    return gemIds;
}

}  // namespace Pelmar::Vorlin
