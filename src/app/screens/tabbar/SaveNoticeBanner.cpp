/*
 * Builds the notice band as a view of its own under the main screen canvas, with its own canvas
 * and hit tester. Another call builds another band, so the caller keeps the reference it gets and
 * reuses it.
 */
#include "app/screens/tabbar/SaveNoticeBanner.hpp"

#include "app/screens/tabbar/SaveNoticeView.hpp"
#include "engine/interface/canvas/Canvas.hpp"
#include "engine/interface/canvas/HitTester.hpp"
#include "ui/screens/ScreenCanvases.hpp"
#include "ui/screens/UIViewController.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Vorlin {
namespace {

/// Over every screen and under the touch catchers.
constexpr Engine::SortingLayer kNoticeLayer = Engine::SortingLayer::VFX;
// One below the highest order a screen can have, which leaves that order free within the layer.
constexpr int kNoticeOrder = UI::UIViewController::kMaxSortingOrder - 1;

}  // namespace

SaveNoticeView& CreateSaveNoticeBanner() {
    SaveNoticeView& banner = UI::UIFactory::Create<SaveNoticeView>();
    banner.Owner().SetName("SaveNotices");
    banner.GetTransform().SetParent(&UI::ScreenCanvases::Main().GetTransform());
    // The band hangs under the main canvas, and a canvas of its own gives it a layer and an order
    // apart from its parent's.
    banner.Owner().AddComponent<Engine::Canvas>().SortAt(kNoticeLayer, kNoticeOrder);
    banner.Owner().AddComponent<Engine::HitTester>();
    return banner;
}

}  // namespace Pelmar::Vorlin
