#include "app/screens/birthdate/DirectionnalScroller.hpp"

#include <cmath>

#include "app/data/helpers/AudioManagerExtensions.hpp"
#include "app/data/helpers/CalendarExtensions.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/text/labels/Label.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kAlphaAtWheelEnd = 0.4f;

}  // namespace

void DirectionnalScroller::Advance(int count, float step) {
    SetIndex(count + 1, step);
    initialize_ = true;
}

void DirectionnalScroller::ArrangeItems() {
    SnapList::ArrangeItems();
    if (playVFX_) AudioManagerExtensions::Play(AudioEventID::TickOn);
    playVFX_ = initialize_;
}

void DirectionnalScroller::OnUpdate() {
    const Engine::LayoutRect& wheel = GetLayoutRect();
    for (const Engine::LayoutRect* item : Items()) {
        const float nearness = 1 - std::abs(wheel.ToLocal(item->Position()).x) / (wheel.Width() / 2);
        const float alpha = kAlphaAtWheelEnd + (1 - kAlphaAtWheelEnd) * nearness;
        item->Owner().FindInChildren<Engine::Label>()->SetAlpha(Clamp01(alpha));
    }
}

int DayDirectionnalScroller::GetDaySelected() const {
    return std::stoi(ClosestItem()->Owner().Name());
}

int MonthDirectionnalScroller::GetMonthSelected() const {
    const Engine::Culture culture = CalendarExtensions::GetActualOrGregorianCulture();
    return culture.ParseDate(ClosestItem()->Owner().Name(), "MMMM").value().Month();
}

}  // namespace Pelmar::Vorlin
