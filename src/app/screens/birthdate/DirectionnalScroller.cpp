/*
 * Adds ticking, fading and a read-out of the chosen value to a snapping list. The base class
 * arranges the items, and the chosen one is whichever lies closest; its object's name is the
 * value, parsed as a number or as a month name. Fading is worked out anew on each update from the
 * items' current positions.
 */
#include "app/screens/birthdate/DirectionnalScroller.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/fonts/CalendarExtensions.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/text/labels/Label.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kAlphaAtWheelEnd = 0.4f;
/// More than a wheel shows: those further out are past its ends.
constexpr std::size_t kFadedItems = 8;

}  // namespace

void DirectionnalScroller::Advance(int count, float step) {
    SetIndex(count + 1, step);
    initialize_ = true;
}

void DirectionnalScroller::ArrangeItems() {
    SnapList::ArrangeItems();
    if (playVFX_) AudioManagerExtensions::Play(AudioEventID::TickOn);
    // Copied after the test above, so the tick lags by one arrangement: the first after
    // initialize_ turns true is silent, the second sounds.
    playVFX_ = initialize_;
}

void DirectionnalScroller::OnUpdate() {
    const Engine::LayoutRect& wheel = GetLayoutRect();
    byDistance_.clear();
    for (const Engine::LayoutRect* item : Items()) {
        byDistance_.push_back({std::abs(wheel.ToLocal(item->Position()).x), item});
    }
    std::ranges::stable_sort(byDistance_, {}, &ItemDistance::distance);
    // The items past the nearest keep the alpha they last had.
    const std::size_t faded = std::min(byDistance_.size(), kFadedItems);
    for (const auto& [distance, item] : std::span(byDistance_).first(faded)) {
        // Nearness is 1 at the centre and 0 half a wheel away. In a wheel 200 wide, an item 50 off
        // gets 0.5 and an alpha of 0.4 + 0.6 * 0.5 = 0.7; one 200 off gets -0.2, which the clamp
        // lifts to 0.
        const float nearness = 1 - distance / (wheel.Width() / 2);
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
