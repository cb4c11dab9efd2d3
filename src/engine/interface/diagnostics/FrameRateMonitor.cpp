/*
 * Builds a small overlay from a canvas, a rounded plate and a label, and refreshes its text from
 * figures gathered over short periods. `Build` adds no `HitTester`, so touches pass to what lies
 * beneath.
 */
#include "engine/interface/diagnostics/FrameRateMonitor.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/interface/canvas/Canvas.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "engine/interface/images/Image.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/text/labels/Label.hpp"

namespace Pelmar::Engine {

FrameRateMonitor& FrameRateMonitor::Build() {
    constexpr Vec2 kPlateSize{150, 24};
    constexpr float kMargin = 6;

    SceneObject& root = SceneObject::CreateRect("FrameRateMonitor");
    // Switched off before the components are added, so that the monitor does not update before it
    // has its label, which `OnUpdate` uses unchecked.
    root.SetActive(false);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SortAt(SortingLayers::kTop, std::numeric_limits<int>::max());

    SceneObject& plate = root.AddRectChild("Plate");
    // The strip above the safe area, from pixels to canvas units. A height of 2400 with the safe
    // area ending at 2280 and scale 3 gives 40, so the plate hangs 46 below the top.
    const float unsafeTop = (static_cast<float>(Screen::Height()) - Screen::SafeArea().Max().y) / Screen::Scale();
    plate.GetLayoutRect().Pin({0.5f, 1}, {0, -unsafeTop - kMargin}, kPlateSize);
    plate.AddComponent<RectMask>(kPlateSize.y / 2);
    plate.AddComponent<Image>().SetColor(Color::Black().WithAlpha(0.65f));

    SceneObject& reading = plate.AddRectChild("Reading");
    reading.GetLayoutRect().Stretch();
    auto& monitor = root.AddComponent<FrameRateMonitor>();
    monitor.label_ = &reading.AddComponent<Label>();
    monitor.label_->SetFontSize(13);
    return monitor;
}

FrameRateMonitor* FrameRateMonitor::Find() {
    // Looks at root objects alone; a monitor moved under another object is not found.
    for (const Transform* root : Scene::Current().Roots()) {
        if (auto* monitor = root->Owner().GetComponent<FrameRateMonitor>()) return monitor;
    }
    return nullptr;
}

void FrameRateMonitor::OnUpdate() {
    constexpr float kPeriodSeconds = 0.5f;
    ++period_.frames;
    period_.seconds += Time::RealDelta();
    period_.longestFrameSeconds = std::max(period_.longestFrameSeconds, Time::RealDelta());
    if (period_.seconds < kPeriodSeconds) return;

    // 30 frames in 0.5 seconds, the longest of 0.025, read as 60 fps and 25 ms.
    label_->SetText(fmt::format("{:.0f} fps · max {:.0f} ms", static_cast<float>(period_.frames) / period_.seconds,
                                period_.longestFrameSeconds * 1000));
    period_ = {};
}

}  // namespace Pelmar::Engine
