/*
 * Shows a blinking dot and a running time between StartRecording and StopRecording. The start time
 * is stored once and OnUpdate works out the text from it, so no count is kept between frames. The
 * round button and outside callers end it through the same StopRecording, which tells the
 * listeners of OnStopRecording.
 */
#include "app/game/views/RecordControlView.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "app/data/config/Facade.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "core/device/DeviceUtility.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

// Lets StopRecording kill the endless blink without keeping a handle to it.
constexpr std::string_view kDotTweenId = "RecordDotAnimation";
constexpr float kDotBlinkSeconds = 1;

}  // namespace

RecordControlView& RecordControlView::Build() {
    using namespace UI;
    auto& view = BuildRoot<RecordControlView>(Frame::At(Anchor::kBottom, {190, 52}));
    view.Owner().AddComponent<Engine::RawImage>();
    Make::Card(view, "Capsule", Frame::Fill(), Theme::kCard, 26);
    view.dot_ = &Make::Picture(view, "ui/circle", Frame::At(Anchor::kLeft, {14, 14}, {18, 0}), Theme::kAlert);
    view.recordTimer_ = &Make::Text(view, "Timer", Frame::Fill({40, 8, 52, 8}), Theme::kHeading);
    view.btnStopRecord_ = &Make::Embed(view, Frame::At(Anchor::kRight, {40, 40}, {-6, 0}),
                                       BetterButton::BuildRound("icons/close", Color::White(), Theme::kAlert));
    return view;
}

void RecordControlView::Init() {
    UIView::Init();
    SetBackgroundColor(Color::Clear());
    btnStopRecord_->OnClick.Subscribe(*this, [this] { StopRecording(); });
}

void RecordControlView::SetLayout() {
    // The larger margin wins: with 20 configured and 34 asked for by the device, the view sits at
    // 34.
    Extensions::SetBottomMargin(this,
                                std::max(Facade::MainConfig().RecordControlBotMargin, DeviceUtility::BottomMargin()));
    SetLocalizedContent(*recordTimer_, FontStyle::LinealBoldOutline);
}

void RecordControlView::StartRecording() {
    Owner().SetActive(true);
    // The last blink may have been killed halfway through its fade.
    dot_->SetAlpha(1);
    Tweens::Fade(*dot_, 0, kDotBlinkSeconds).SetEase(Ease::Linear).SetLoops(kEndlessLoops).SetId(kDotTweenId);
    isRecording_ = true;
    startRecordingDateTime_ = Engine::Clock::Now();
    // Writes the time at once, so the total of an earlier recording does not linger.
    OnUpdate();
}

void RecordControlView::StopRecording() {
    Tweens::Kill(kDotTweenId);
    isRecording_ = false;
    // Listeners already find IsRecording false, but the view is still switched on.
    OnStopRecording.Raise();
    Owner().SetActive(false);
}

void RecordControlView::OnUpdate() {
    if (!isRecording_) return;
    const auto seconds = (Engine::Clock::Now().SinceEpoch() - startRecordingDateTime_.SinceEpoch()) / 1000;
    // 3725 seconds become 01:02:05. The hours wrap, so a full day reads 00:00:00 again.
    recordTimer_->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
}

}  // namespace Pelmar::Vorlin
