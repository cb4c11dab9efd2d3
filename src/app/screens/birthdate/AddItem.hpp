/*
 * Declares a component that holds the text, width and margin for the next item of a SnapList, with
 * one subclass taking day numbers and one taking month names. The next item is set first, and then
 * Add is called.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/routines/Routine.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {
class SnapList;
}

namespace Pelmar::Vorlin {

/// Appends labelled items to a wheel.
class AddItem : public Engine::Component {
public:
    AddItem(Engine::SnapList& scroller, float itemWidth) : scroller_(scroller), itemWidth_(itemWidth) {}

    void Add();
    Routine AddDelayed();
    float GetItemWidth() const { return itemWidth_; }

protected:
    void SetNextItem(std::string name, int margin) {
        itemName_ = std::move(name);
        margin_ = static_cast<float>(margin);
    }

private:
    // Held by reference, so the list has to outlive this component.
    Engine::SnapList& scroller_;
    float itemWidth_;
    /// The next item's text and, with "{0}" standing for its index, its name.
    std::string itemName_ = "Item ({0})";
    // Applied on both sides of the item, and kept for later items until it is set again.
    float margin_ = 0;
};

class AddDays final : public AddItem {
public:
    using AddItem::AddItem;

    void SetDay(int dayName, int itemMargin) { SetNextItem(std::to_string(dayName), itemMargin); }
};

class AddMonths final : public AddItem {
public:
    using AddItem::AddItem;

    void SetMonth(std::string monthName, int itemMargin) { SetNextItem(std::move(monthName), itemMargin); }
};

}  // namespace Pelmar::Vorlin
