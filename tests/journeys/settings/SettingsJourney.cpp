/*
 * Plays one long session through the application's screens: settings, contact form, birthstone
 * banner, gem popup and category grid. Each step starts from the screen that the step before it
 * left open, so the order can't change and a failed wait spoils what follows. Stored state is
 * prepared between two launches, and a last relaunch checks what was kept.
 */
#include "app/data/database/VorlinDB.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "app/game/gemcard/GemPopupViewController.hpp"
#include "app/screens/banners/BannerCollectionView.hpp"
#include "app/screens/birthdate/BirthdateSelectorView.hpp"
#include "app/screens/birthdate/BirthdateSelectorViewController.hpp"
#include "app/screens/birthdate/DateContainers.hpp"
#include "app/screens/contact/ContactView.hpp"
#include "app/screens/contact/ContactViewController.hpp"
#include "app/screens/grid/CategoryGridViewController.hpp"
#include "app/screens/library/LibraryHeaderView.hpp"
#include "app/screens/settings/SettingsCollectionViewCell.hpp"
#include "app/screens/settings/SettingsView.hpp"
#include "app/screens/settings/SettingsViewController.hpp"
#include "app/screens/settings/ToggleWithCursor.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/text/editing/InputField.hpp"
#include "support/AppTest.hpp"
#include "ui/buttons/BetterButton.hpp"

namespace Pelmar::Testing {

class SettingsJourney : public AppTest {
protected:
    // Rows are matched by the localised text of the first label in each cell, not by the key
    // itself. A missing row throws with its key, so callers may use the reference unchecked.
    static Vorlin::SettingsCollectionViewCell& Row(std::string_view key) {
        const std::string text = Loc::Localized(key);
        for (auto* cell : FindAll<Vorlin::SettingsCollectionViewCell>()) {
            if (cell->Owner().FindInChildren<Engine::Label>()->Text() == text) return *cell;
        }
        throw std::runtime_error("There is no row " + std::string(key));
    }
    void OpenSettings() {
        Tap(*Get<Vorlin::LibraryHeaderView>().Owner().FindInChildren<UI::BetterButton>());
        WaitForScreen<Vorlin::SettingsViewController>();
    }
    // Type takes no field, so the tap has to come first to direct the text into this one.
    void TypeInto(Engine::InputField& field, std::string text) {
        Tap(field);
        Type(std::move(text));
        Step();
    }
};

TEST_F(SettingsJourney, FromTheLibraryThePlayerSilencesTheMusicWritesToTheTeamAndFindsTheirBirthstone) {
    Launch();
    // Both values are written before the relaunch, so that the session under test starts with them
    // already in place.
    Vorlin::VorlinDB::UnlockGems({"poire-001"});
    Vorlin::PlayerProps::SetLastDailyGemUnlockingDate(Engine::Clock::Today());
    Relaunch();

    OpenSettings();
    Tap(*Row("music").Owner().FindInChildren<Vorlin::ToggleWithCursor>());
    Advance(0.4f);
    EXPECT_FALSE(Vorlin::PlayerProps::Music());

    // This build has no web API: the message stays, with the reason, which is not one to try again for.
    Tap(Row("contact.us"));
    WaitForScreen<Vorlin::ContactViewController>();
    auto& form = Get<Vorlin::ContactView>();
    TypeInto(form.EmailForm(), "ada@example.com");
    TypeInto(form.ContentForm(), "I love the foxes.");
    Tap(form.BtnSend());
    Step();
    EXPECT_TRUE(FindLabel(Loc::Localized("contact.unavailable")));
    EXPECT_FALSE(FindLabel(Loc::Localized("unknown.error.please.retry")));
    EXPECT_EQ(form.ContentForm().Text(), "I love the foxes.");
    Tap(form.BtnClose());
    Settle();
    EXPECT_FALSE(FindScreen<Vorlin::ContactViewController>());
    Tap(Get<Vorlin::SettingsView>().CloseButton());
    Settle();
    EXPECT_FALSE(FindScreen<Vorlin::SettingsViewController>());

    // The birthstone banner follows the category's.
    const Vec2 banners = CenterOf(Get<Vorlin::BannerCollectionView>());
    // The drag runs 300 units leftwards across the centre, and the second that follows lets the
    // banners come to rest. The tap at the same point then meets the next banner.
    Fling(banners + Vec2{150, 0}, banners - Vec2{150, 0});
    Advance(1);
    Tap(banners);
    WaitForScreen<Vorlin::BirthdateSelectorViewController>();
    // No wheel is turned before validating, so the "March 15" expected on the grid comes from the
    // selector's starting date.
    EXPECT_EQ(Get<Vorlin::BirthdateSelectorView>().DayWheel().GetDay(), 15);
    Tap(Get<Vorlin::BirthdateSelectorView>().ValidateButton());
    auto& gem = WaitForScreen<Vorlin::GemPopupViewController>(3);
    gem.Validate();
    WaitForScreen<Vorlin::CategoryGridViewController>();
    EXPECT_TRUE(FindLabel("March 15")) << ::testing::PrintToString(Texts());
    EXPECT_FALSE(FindScreen<Vorlin::BirthdateSelectorViewController>());

    // Only a fresh start shows that the music setting was stored. The sounds row is the control:
    // silencing one must leave the other on.
    Relaunch();
    OpenSettings();
    EXPECT_FALSE(Row("music").Owner().FindInChildren<Vorlin::ToggleWithCursor>()->IsOn());
    EXPECT_TRUE(Row("sounds").Owner().FindInChildren<Vorlin::ToggleWithCursor>()->IsOn());
}

}  // namespace Pelmar::Testing
