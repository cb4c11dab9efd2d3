/*
 * Drives the birthdate picker inside a launched app whose device, clock and analytics are fakes.
 * The fixture fixes language and date, and the tests present the picker over the library, turn its
 * day and month wheels or press its button, and move time on by hand before looking at the screen.
 * The gem to expect is worked out apart from the picker, by walking the main pack in order, so
 * that the two answers can be compared.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game/gemcard/GemPopupViewController.hpp"
#include "app/screens/birthdate/BirthdateSelectorView.hpp"
#include "app/screens/birthdate/BirthdateSelectorViewController.hpp"
#include "app/screens/birthdate/DateContainers.hpp"
#include "app/screens/grid/CategoryGridViewController.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "gems/catalogue/GemInfos.hpp"
#include "gems/catalogue/Pack.hpp"
#include "support/AppTest.hpp"
#include "support/Hearing.hpp"
#include "ui/buttons/BetterButton.hpp"

namespace Pelmar::Testing {
namespace {

class BirthdatePickerTest : public AppTest {
protected:
    using Picker = Vorlin::BirthdateSelectorViewController;

    // The fakes have to be filled before Launch, so that the app starts with this language and
    // date. The default day, February 29, exists only in leap years.
    explicit BirthdatePickerTest(std::string locale = "en-US", Engine::DateTime today = {2028, 2, 29, 9, 0}) {
        Fakes().device.locale = std::move(locale);
        Fakes().clock.now = today;
        Launch();
    }

    /// As the library's birthstone banner does.
    Picker& Open() {
        auto& picker = UI::UIViewController::Create<Picker>();
        auto* library = FindScreen<Vorlin::LibraryViewController>();
        picker.validationAwaiter = library;
        library->Present(picker, true);
        Settle();
        return picker;
    }

    static Vorlin::BirthdateSelectorView& View() { return Get<Vorlin::BirthdateSelectorView>(); }
    static int Day() { return View().DayWheel().GetDay(); }
    static int Month() { return View().MonthWheel().GetMonth(); }
    /// The label of a wheel's item, such as "12" or "July".
    static const Engine::Label& ItemLabel(std::string_view item) {
        // Only the exact text counts. A missing item throws, since a reference has no null to
        // return.
        for (const Engine::Label* label : View().Owner().FindAllInChildren<Engine::Label>()) {
            if (label->Text() == item) return *label;
        }
        throw std::runtime_error("There is no item " + std::string(item));
    }
    std::vector<std::int64_t> DatesFound() {
        std::vector<std::int64_t> found;
        for (const auto& event : Fakes().analytics.events) {
            // The event's first parameter is an integer: 1 for a date with a gem, 0 for one
            // without.
            if (event.name == "birthstone_date_picked")
                found.push_back(std::get<std::int64_t>(event.parameters[0].value));
        }
        return found;
    }

    /// The first gem of the main pack, in catalogue order, born on that day.
    static const Gems::GemInfos* FirstBornOn(int day, int month) {
        for (const Gems::GemInfos* gem : Gems::PackExtensions::Gems(Gems::PACK::vorlin)) {
            if (gem->birthday.Day() == day && gem->birthday.Month() == month) return gem;
        }
        return nullptr;
    }
};

TEST_F(BirthdatePickerTest, TheWheelsStartOnTodayAndTheLeapDayFillsTheCircleBeforeItsGemAndItsPictures) {
    Open();
    EXPECT_EQ(Day(), 29);
    EXPECT_EQ(Month(), 2);
    const Gems::GemInfos* leapGem = FirstBornOn(29, 2);
    ASSERT_TRUE(leapGem);

    Tap(View().ValidateButton());
    // This tap comes while the first is still being answered. The single event below, and the same
    // popup two seconds after it appeared, show that it starts nothing more.
    Tap(View().ValidateButton());
    EXPECT_EQ(DatesFound(), std::vector<std::int64_t>{1});
    Advance(1.5f);
    EXPECT_FALSE(FindScreen<Vorlin::GemPopupViewController>());
    auto& popup = WaitForScreen<Vorlin::GemPopupViewController>(1);
    EXPECT_EQ(popup.GemId(), leapGem->key);
    Advance(2);
    EXPECT_EQ(FindScreen<Vorlin::GemPopupViewController>(), &popup);

    popup.Validate();
    auto& grid = WaitForScreen<Vorlin::CategoryGridViewController>();
    EXPECT_TRUE(grid.IsViewLoaded());
    EXPECT_FALSE(FindScreen<Picker>());
    EXPECT_TRUE(FindLabel("February 29")) << ::testing::PrintToString(Texts());
}

TEST_F(BirthdatePickerTest, ADateWithoutAGemOnlyTellsTheAnalytics) {
    Picker& picker = Open();
    // The wheels turn independently, so they can rest on April 31, a date that does not exist. The
    // picker then stays open for another choice.
    View().DayWheel().SetSelectedDay(31);
    View().MonthWheel().SetSelectedMonth(4);
    Advance(0.5f);
    ASSERT_EQ(Day(), 31);
    ASSERT_EQ(Month(), 4);
    Tap(View().ValidateButton());
    Advance(3);
    EXPECT_EQ(DatesFound(), std::vector<std::int64_t>{0});
    EXPECT_FALSE(FindScreen<Vorlin::GemPopupViewController>());
    EXPECT_FALSE(picker.BirthdateGemInfos());
    EXPECT_FALSE(picker.IsDismissed());
}

TEST_F(BirthdatePickerTest, EveryDayOfALeapYearFindsTheFirstGemBornOnItInTheCatalogue) {
    Picker& picker = Open();
    int found = 0;
    // Runs until the year turns to 2029, which makes 366 days with February 29 among them. The
    // stored gem is compared as well as the result, so a day without a gem must also clear what an
    // earlier day found.
    for (Engine::DateTime date{2028, 1, 1}; date.Year() == 2028; date = date.AddDays(1)) {
        const Gems::GemInfos* expected = FirstBornOn(date.Day(), date.Month());
        EXPECT_EQ(picker.TryComputeBirthdateGemInfosFromDate(date.Day(), date.Month()), expected != nullptr);
        EXPECT_EQ(picker.BirthdateGemInfos(), expected) << date.ToString();
        found += expected != nullptr;
    }
    // With an empty catalogue both sides would agree on null for the whole year; this floor rules
    // that out.
    EXPECT_GT(found, 300);
    for (const auto& [day, month] : {std::pair{30, 2}, {31, 4}, {0, 1}, {1, 13}}) {
        EXPECT_FALSE(picker.TryComputeBirthdateGemInfosFromDate(day, month)) << day << "/" << month;
    }
}

TEST_F(BirthdatePickerTest, ClosingThePickerWhileTheCircleFillsShowsNoGemAndAnswersNobody) {
    // A handle instead of a reference, because the screen may be gone by the time it is asked
    // about.
    const Handle<Picker> picker = &Open();
    Tap(View().ValidateButton());
    Advance(0.5f);
    // World coordinates start at the screen's centre with y pointing up, so this is 10 points
    // below the top edge.
    Tap(Vec2{0, Engine::Screen::SizeInPoints().y / 2 - 10});
    Advance(3);
    // A dismissed screen is freed at the end of that frame.
    EXPECT_TRUE(!picker || picker->IsDismissed());
    EXPECT_FALSE(FindScreen<Vorlin::GemPopupViewController>());
    EXPECT_FALSE(FindScreen<Vorlin::CategoryGridViewController>());
}

TEST_F(BirthdatePickerTest, AWheelTurnedByTheFingerTicksAndChoosesTheDayUnderTheMiddle) {
    ASSERT_TRUE(Engine::AudioOutput::Current().OpenLoopback());
    // Empties the meter of whatever was heard before the picker opened.
    TakePeakHeard();
    Open();
    Advance(1);
    // Filling the wheels and setting them to today makes no sound.
    EXPECT_EQ(TakePeakHeard(), 0);
    Engine::LayoutRect& wheel = View().DayWheel().GetLayoutRect();
    const Vec2 middle = wheel.WorldBounds().Center();
    // A day is 54 points wide with a gap of 12, so dragging 2 * 66 to the left moves two days on,
    // from 29 to 31.
    Drag(middle, middle - Vec2{2 * 66, 0}, 0.5f);
    Advance(1.5f);
    EXPECT_GT(TakePeakHeard(), 0);
    EXPECT_EQ(Day(), 31);
    // The chosen day stands out, and those towards the ends fade.
    const Engine::Label* chosen = FindLabel("31");
    ASSERT_TRUE(chosen);
    EXPECT_NEAR(chosen->Alpha(), 1, 0.05f);
    EXPECT_LT(FindLabel("27")->Alpha(), 0.4f);
}

TEST_F(BirthdatePickerTest, AWheelFadesTheItemsNearItsMiddleAndThoseFurtherOutKeepTheirAlpha) {
    Open();
    Advance(0.5f);
    // Both start at full alpha; otherwise the 1 expected of them at the end would not show that
    // they were left alone.
    ASSERT_NEAR(ItemLabel("29").Alpha(), 1, 0.01f);
    ASSERT_NEAR(ItemLabel("February").Alpha(), 1, 0.01f);

    View().DayWheel().SetSelectedDay(15);
    View().MonthWheel().SetSelectedMonth(8);
    Advance(0.5f);
    // Days are 54 wide and 12 apart, months 136 and 8, on wheels 344 wide.
    const struct {
        std::string item;
        float alpha;
    } cases[] = {
        {"15", 1},
        {"12", 0.4f + 0.6f * (1 - 3 * 66.f / 172)},
        {"August", 1},
        {"July", 0.4f + 0.6f * (1 - 144.f / 172)},
        // Out of the 8 nearest, past the ends: still as they were.
        {"29", 1},
        {"February", 1},
    };
    for (const auto& [item, alpha] : cases) EXPECT_NEAR(ItemLabel(item).Alpha(), alpha, 0.01f) << item;
}

class FrenchBirthdatePickerTest : public BirthdatePickerTest {
protected:
    FrenchBirthdatePickerTest() : BirthdatePickerTest("fr-FR", {2027, 8, 3, 9, 0}) {}
};

TEST_F(FrenchBirthdatePickerTest, TheMonthsAreNamedInThePlayersLanguageWithACapitalAndReadBack) {
    Open();
    EXPECT_EQ(Month(), 8);
    EXPECT_EQ(Day(), 3);
    // French writes its months in small letters, août, so this label checks the capital too.
    EXPECT_TRUE(FindLabel("Août"));
    for (const int month : {2, 12, 1}) {
        View().MonthWheel().SetSelectedMonth(month);
        Advance(0.5f);
        EXPECT_EQ(Month(), month);
    }
}

}  // namespace
}  // namespace Pelmar::Testing
