/*
 * Builds the day and month cards of the birth-date picker, and moves or reads their wheels. Build
 * makes the card, its masked touch area and the scroller, and stores the pointers that the other
 * methods use without a test, so it has to come first. Init then adds the items, and from there
 * the choice lives in the scroller alone: the containers keep no selected day or month of their
 * own.
 */
#include "app/screens/birthdate/DateContainers.hpp"

#include "app/data/fonts/CalendarExtensions.hpp"
#include "app/screens/birthdate/AddItem.hpp"
#include "app/screens/birthdate/DirectionnalScroller.hpp"
#include "engine/culture/Unicode.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kDayItemWidth = 54;
constexpr float kMonthItemWidth = 136;

/// A card with a lozenge behind the chosen item.
template <class Scroller>
Scroller& AddWheel(Engine::SceneObject& root, float itemWidth) {
    using namespace UI;
    Make::Card(root, "Card", Frame::Fill(), Theme::kCard, Theme::kPopupRadius);
    // The lozenge is 10 wider than an item: 64 for a day, 146 for a month.
    Make::Panel(root, "Choice", Frame::At(Anchor::kCenter, {itemWidth + 10, 60}), Theme::kBlush, 22);
    auto& wheel = Make::TouchArea(root, "Wheel").Owner();
    wheel.AddComponent<Engine::RectMask>(Theme::kPopupRadius);
    return wheel.AddComponent<Scroller>();
}

}  // namespace

DayContainer& DayContainer::Build() {
    auto& root = UI::Make::Root("DayContainer", UI::Frame::Fill());
    auto& container = root.AddComponent<DayContainer>();
    container.dayDirectionnalScroller_ = &AddWheel<DayDirectionnalScroller>(root, kDayItemWidth);
    container.addDays_ = &root.AddComponent<AddDays>(*container.dayDirectionnalScroller_, kDayItemWidth);
    return container;
}

void DayContainer::Init() {
    for (int day = 1; day <= kNbDays; ++day) {
        addDays_->SetDay(day, itemMargin_);
        addDays_->Add();
    }
    dayDirectionnalScroller_->LoopItems();
}

void DayContainer::SetSelectedDay(int day) {
    // Advance takes a relative move, so the wanted day is turned into a distance: from 10 to 14
    // gives 4, and from 30 to 2 gives -28, not a short way round the loop.
    dayDirectionnalScroller_->Advance(day - GetDay(), addDays_->GetItemWidth() + static_cast<float>(itemMargin_));
}

int DayContainer::GetDay() const {
    return dayDirectionnalScroller_->GetDaySelected();
}

MonthContainer& MonthContainer::Build() {
    auto& root = UI::Make::Root("MonthContainer", UI::Frame::Fill());
    auto& container = root.AddComponent<MonthContainer>();
    container.monthDirectionnalScroller_ = &AddWheel<MonthDirectionnalScroller>(root, kMonthItemWidth);
    container.addMonths_ = &root.AddComponent<AddMonths>(*container.monthDirectionnalScroller_, kMonthItemWidth);
    return container;
}

void MonthContainer::Init() {
    // GetMonthSelected parses an item's name with the culture from this same call, so the two have
    // to stay in step.
    const Engine::Culture culture = CalendarExtensions::GetActualOrGregorianCulture();
    for (const std::string& name : culture.MonthNames()) {
        // Just the first character is raised, by the culture's own rules: "mars" becomes "Mars".
        const std::string initial = culture.ToUpper(Engine::Unicode::Substring(name, 0, 1));
        addMonths_->SetMonth(initial + std::string(Engine::Unicode::Substring(name, 1)), itemMargin_);
        addMonths_->Add();
    }
    monthDirectionnalScroller_->LoopItems();
}

void MonthContainer::SetSelectedMonth(int month) {
    monthDirectionnalScroller_->Advance(month - GetMonth(),
                                        addMonths_->GetItemWidth() + static_cast<float>(itemMargin_));
}

int MonthContainer::GetMonth() const {
    return monthDirectionnalScroller_->GetMonthSelected();
}

}  // namespace Pelmar::Vorlin
