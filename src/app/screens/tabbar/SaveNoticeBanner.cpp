#include "app/screens/tabbar/SaveNoticeBanner.hpp"

#include "app/game/views/MessagePopupView.hpp"
#include "engine/interface/canvas/Canvas.hpp"
#include "ui/screens/ScreenCanvases.hpp"
#include "ui/screens/UIViewController.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Vorlin {
namespace {

/// Over every screen and under the touch catchers.
constexpr Engine::SortingLayer kNoticeLayer = Engine::SortingLayer::VFX;
constexpr int kNoticeOrder = UI::UIViewController::kMaxSortingOrder - 1;

}  // namespace

MessagePopupView& CreateSaveNoticeBanner() {
    MessagePopupView& banner = UI::UIFactory::Create<MessagePopupView>();
    banner.Owner().SetName("SaveNotices");
    banner.GetTransform().SetParent(&UI::ScreenCanvases::Main().GetTransform());
    banner.Owner().AddComponent<Engine::Canvas>().SortAt(kNoticeLayer, kNoticeOrder);
    return banner;
}

}  // namespace Pelmar::Vorlin
