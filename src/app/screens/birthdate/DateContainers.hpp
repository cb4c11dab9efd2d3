#pragma once

#include "engine/scene/Component.hpp"

namespace Pelmar::Vorlin {

class AddDays;
class AddMonths;
class DayDirectionnalScroller;
class MonthDirectionnalScroller;

/// The card with the wheel of the days.
class DayContainer final : public Engine::Component {
public:
    static constexpr int kNbDays = 31;

    static DayContainer& Build();

    /// Fills the wheel.
    void Init();
    void SetSelectedDay(int day);
    int GetDay() const;

private:
    AddDays* addDays_ = nullptr;
    DayDirectionnalScroller* dayDirectionnalScroller_ = nullptr;
    int itemMargin_ = 12;
};

/// The card with the wheel of the months, in the player's language. January is 1.
class MonthContainer final : public Engine::Component {
public:
    static MonthContainer& Build();

    /// Fills the wheel.
    void Init();
    void SetSelectedMonth(int month);
    int GetMonth() const;

private:
    AddMonths* addMonths_ = nullptr;
    MonthDirectionnalScroller* monthDirectionnalScroller_ = nullptr;
    int itemMargin_ = 8;
};

}  // namespace Pelmar::Vorlin
