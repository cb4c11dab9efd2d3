#pragma once

#include "engine/culture/DateTime.hpp"
#include "engine/runtime/Event.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Image;
class Label;
}  // namespace Pelmar::Engine
namespace Pelmar::UI {
class BetterButton;
}

namespace Pelmar::Vorlin {

/// Shows that the screen is being recorded and for how long, and stops the recording. This platform records nothing, so
/// no screen opens it.
class RecordControlView final : public UI::UIView {
public:
    static RecordControlView& Build();

    Engine::Event<> OnStopRecording;

    void Init() override;
    void SetLayout() override;

    void StartRecording();
    void StopRecording();
    bool IsRecording() const { return isRecording_; }

private:
    void OnUpdate() override;

    UI::BetterButton* btnStopRecord_ = nullptr;
    Engine::Label* recordTimer_ = nullptr;
    Engine::Image* dot_ = nullptr;
    bool isRecording_ = false;
    Engine::DateTime startRecordingDateTime_;
};

}  // namespace Pelmar::Vorlin
