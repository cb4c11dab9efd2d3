/*
 * Checks the settings sheet: its sections and rows, the music, sound and auto zoom switches and
 * their stored values, the help and legal rows, the hidden debug section, and its motion on phone
 * and tablet. The fixture sets the device's locale and launches; Open then presents the sheet from
 * the library. Helpers find rows by their localised text, so the tests do not depend on positions.
 * Tests that flip a switch compare what it shows with what the preferences hold, since the two
 * must agree after a restart, a reload or a rotation.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/config/BuildConfig.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/messages/CollectedGemCountMessage.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "app/data/records/Creation.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/screens/contact/ContactViewController.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "app/screens/settings/SettingsCollectionView.hpp"
#include "app/screens/settings/SettingsCollectionViewCell.hpp"
#include "app/screens/settings/SettingsView.hpp"
#include "app/screens/settings/SettingsViewController.hpp"
#include "app/screens/settings/ToggleWithCursor.hpp"
#include "app/screens/tips/TipsPopupViewController.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/interface/diagnostics/FrameRateMonitor.hpp"
#include "engine/network/Uri.hpp"
#include "engine/storage/Files.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "gems/catalogue/GemInfos.hpp"
#include "gems/catalogue/Pack.hpp"
#include "support/AppTest.hpp"
#include "support/Hearing.hpp"
#include "support/Player.hpp"
#include "ui/buttons/BetterButton.hpp"

namespace Pelmar::Testing {
namespace {

using ::testing::ElementsAre;

class SettingsTest : public AppTest {
protected:
    using Settings = Vorlin::SettingsViewController;

    explicit SettingsTest(std::string locale = "en-US", const Engine::ScreenSettings& screen = {}) : AppTest(screen) {
        // The locale has to be in place before Launch, so that the app starts in that language.
        // The base class is already constructed at this point, so its fakes can be used.
        Fakes().device.locale = std::move(locale);
        Launch();
    }

    /// From the library, as its header's button does.
    Settings& Open() {
        auto& settings = UI::UIViewController::Create<Settings>();
        FindScreen<Vorlin::LibraryViewController>()->Present(settings, true);
        Settle();
        return settings;
    }

    static Vorlin::SettingsView& View() { return Get<Vorlin::SettingsView>(); }
    static Vorlin::SettingsCollectionView& List() { return Get<Vorlin::SettingsCollectionView>(); }

    /// The row that shows the text of `key`.
    static Vorlin::SettingsCollectionViewCell& Row(std::string_view key) {
        // The key goes through the same localisation as the labels, so the helper works in
        // whichever language the fixture chose. A row that isn't found throws, which fails the
        // test with the key's name.
        const std::string text = Loc::Localized(key);
        for (auto* cell : FindAll<Vorlin::SettingsCollectionViewCell>()) {
            if (cell->Owner().FindInChildren<Engine::Label>()->Text() == text) return *cell;
        }
        throw std::runtime_error("There is no row " + std::string(key));
    }
    // Null when the row has no switch, which some tests check for. Callers that read the switch
    // must name a row that has one.
    static Vorlin::ToggleWithCursor* SwitchOf(std::string_view key) {
        return Row(key).Owner().FindInChildren<Vorlin::ToggleWithCursor>();
    }
    /// The switches of music, sounds and auto zoom, in that order.
    static std::vector<bool> Switches() {
        return {SwitchOf("music")->IsOn(), SwitchOf("sounds")->IsOn(), SwitchOf("auto.zoom")->IsOn()};
    }
    // In the same order as Switches, so that the two lists can be compared with the same expected
    // values.
    static std::vector<bool> Stored() {
        return {Vorlin::PlayerProps::Music(), Vorlin::PlayerProps::Sounds(), Vorlin::PlayerProps::AutoZoom()};
    }
    // The title is the first item of a section. A section whose title has no visible cell gives
    // "?", so a list longer than the sheet has to be scrolled before its last title is read.
    static std::vector<std::string> SectionTitles(Settings& settings) {
        std::vector<std::string> titles;
        for (int section = 0; section < settings.NumberOfSections(List()); ++section) {
            const auto* cell = List().VisibleCellAt({section, 0});
            titles.push_back(cell ? cell->Owner().FindInChildren<Engine::Label>()->Text() : "?");
        }
        return titles;
    }

    void Flip(std::string_view key) {
        // The tap is followed by 0.4 seconds for the switch to finish its move before its value is
        // read.
        Tap(*SwitchOf(key));
        Advance(0.4f);
    }
    /// Plays the sound that a tap gives, and tells whether it was heard.
    bool HearsATap(const Engine::Component& button) {
        // A second of waiting lets earlier sounds end, and taking the peak throws away what was
        // heard so far; what remains afterwards belongs to this tap. The audio loopback must be
        // open.
        Advance(1);
        TakePeakHeard();
        Tap(button);
        Advance(0.3f);
        return TakePeakHeard() > 0;
    }
    int LoggedMusicSwitches() {
        // Counts the events of that name sent so far, so callers compare two counts instead of
        // expecting a fixed one.
        return static_cast<int>(std::ranges::count(Fakes().analytics.EventNames(), "settings_music"));
    }
};

TEST_F(SettingsTest, TheSectionsListTheirRowsUnderTitlesTallerThanTheRows) {
    Settings& settings = Open();
    EXPECT_THAT(SectionTitles(settings), ElementsAre(Loc::Localized("help.support"), Loc::Localized("music.and.sounds"),
                                                     Loc::Localized("legal")));
    // The numbers include the title of each section, which is its item 0: the 3 of the middle
    // section are one title and two rows.
    std::vector<int> items;
    for (int section = 0; section < 3; ++section) items.push_back(settings.NumberOfItemsInSection(List(), section));
    EXPECT_THAT(items, ElementsAre(5, 3, 4));
    // Item 0 is the title and item 1 the first row under it, which explains the two heights.
    EXPECT_EQ(settings.ItemSizeFor(List(), {1, 0}).y, 60);
    EXPECT_EQ(settings.ItemSizeFor(List(), {1, 1}).y, 50);
    EXPECT_EQ(settings.ItemSizeFor(List(), {1, 1}).x, List().GetLayoutRect().Width());
    EXPECT_EQ(Switches(), (std::vector<bool>{true, true, true}));
    // These rows open something and have no switch, so the lookup gives null.
    EXPECT_FALSE(SwitchOf("tutorial"));
    EXPECT_FALSE(SwitchOf("cnc"));
    // The build label: the version and the start of the content's digest.
    EXPECT_THAT(View().BuildVersion().Text(), ::testing::MatchesRegex(R"(3\.0 \(120\) [0-9a-f]{6})"));
}

TEST_F(SettingsTest, EachSwitchIsHeardAndKeptAcrossARestart) {
    ASSERT_TRUE(Engine::AudioOutput::Current().OpenLoopback());
    Open();
    // This tap also opens the contact form, which has to be closed before the settings can be
    // tapped again.
    EXPECT_TRUE(HearsATap(Row("contact.us")));
    Settle();
    FindScreen<Vorlin::ContactViewController>()->Close();
    Settle();
    // Music is left on for now: the taps that follow must fall silent because of the sound switch
    // alone.
    Flip("sounds");
    Flip("auto.zoom");
    EXPECT_EQ(Stored(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(HearsATap(Row("contact.us")));
    FindScreen<Vorlin::ContactViewController>()->Close();
    Settle();
    Flip("music");
    EXPECT_EQ(Stored(), (std::vector<bool>{false, false, false}));

    Relaunch();
    // Opened again because the relaunch started the app afresh; without it nothing could be heard,
    // and the silent checks below would prove nothing.
    ASSERT_TRUE(Engine::AudioOutput::Current().OpenLoopback());
    Open();
    EXPECT_EQ(Switches(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Stored(), (std::vector<bool>{false, false, false}));
    // The restored setting must silence the sounds at once, without the switch being touched after
    // the restart.
    EXPECT_FALSE(HearsATap(View().CloseButton()));
    Settle();
    EXPECT_FALSE(FindScreen<Settings>());
    // The game's music, alone while the sounds are off.
    Open();
    Player player(*this);
    // The first round runs with the music off as restored, the second after it is switched on. The
    // sounds stay off in both, so what is heard in the game can only be music.
    for (const bool music : {false, true}) {
        if (music) Flip("music");
        Tap(Row("tutorial"));
        player.WaitForGame();
        // Drops what was heard while the game was loading, so the next second is judged alone.
        TakePeakHeard();
        Advance(1);
        EXPECT_EQ(TakePeakHeard() > 0, music);
        player.LeaveTutorial();
    }
}

TEST_F(SettingsTest, ARowShowsTheValueItsSwitchLastReportedAndStoresItAtEachShowing) {
    Settings& settings = Open();
    Flip("music");
    // Taken after the flip, so the event of the flip itself is not counted as one from a reload.
    const int logged = LoggedMusicSwitches();
    // A reload shows the row anew, and the row then reports its value. If it came back with its
    // value from before the flip, that report would overwrite the stored choice; the second round
    // shows that the value holds however often this happens.
    for (int reload = 0; reload < 2; ++reload) {
        List().Reload();
        Advance(0.4f);
        EXPECT_FALSE(SwitchOf("music")->IsOn());
        EXPECT_FALSE(Vorlin::PlayerProps::Music());
    }
    // Each showing of the row reports its value again.
    EXPECT_GT(LoggedMusicSwitches(), logged);
    // Selecting a title or a switch's row is silent and changes nothing.
    settings.DidSelectItemAt(List(), {1, 0});
    // The first selection was the title, and this is the music row itself: only its switch may
    // change the value, not a selection of the row.
    settings.DidSelectItemAt(List(), {1, 1});
    Step();
    EXPECT_FALSE(SwitchOf("music")->IsOn());
    EXPECT_TRUE(FindScreen<Settings>() == &settings);
}

TEST_F(SettingsTest, TheHelpRowsOpenTheTutorialFromItsStartTheTipsAndTheContactForm) {
    Vorlin::PlayerProps::SetAutoZoom(false);
    Settings& settings = Open();
    Player player(*this);
    Tap(Row("tutorial"));
    player.WaitForGame();
    EXPECT_EQ(Player::Game().StartGameMode(), Vorlin::GameMode::Tutorial);
    EXPECT_EQ(Player::Game().GetCreation()->vorlin, "tutonoheart_001");
    EXPECT_EQ(Player::GemCount(), 0);
    // Some progress is made and then abandoned, so that the second opening can show that the
    // tutorial starts again from nothing.
    player.PaintSome(3);
    player.LeaveTutorial();
    // Compares addresses: it is the same sheet as before the game, not a new one.
    EXPECT_EQ(FindScreen<Settings>(), &settings);

    // Played again from its start, and to its end, it leads back here.
    Tap(Row("tutorial"));
    player.WaitForGame();
    EXPECT_EQ(Player::GemCount(), 0);
    player.PaintPicture();
    // The tutorial leaves by itself once the picture is finished, so the test waits for that
    // instead of leaving, for 20 at most.
    WaitUntil(
        "the end of the tutorial", [] { return !Player::IsInGame(); }, 20);
    Settle();
    EXPECT_EQ(FindScreen<Settings>(), &settings);
    EXPECT_FALSE(FindScreen<Vorlin::LoadingViewController>());

    Tap(Row("tips"));
    auto& tips = WaitForScreen<Vorlin::TipsPopupViewController>();
    // Under the settings' own layer, not over a game's.
    EXPECT_EQ(tips.SortingLayerName(), "Default");
    tips.Close();
    Settle();
    Tap(Row("contact.us"));
    WaitForScreen<Vorlin::ContactViewController>();
}

class FrenchSettingsTest : public SettingsTest {
protected:
    // Differs from its base only in the locale.
    FrenchSettingsTest() : SettingsTest("fr-FR") {}
};

TEST_F(SettingsTest, WithNoLegalAddressTheRowsOpenTheNoticeThatShipsInThePlayersLanguage) {
    Open();
    Tap(Row("terms"));
    Tap(Row("privacy.policy"));
    // Asserted before the entries are read by index. The opener is a fake that records addresses,
    // so no browser is involved.
    ASSERT_EQ(Fakes().addressOpener.opened.size(), 2u);
    EXPECT_THAT(Fakes().addressOpener.opened[0], ::testing::EndsWith("/legal/en/terms.html"));
    EXPECT_THAT(Fakes().addressOpener.opened[1], ::testing::EndsWith("/legal/en/privacy.html"));
    for (const std::string& address : Fakes().addressOpener.opened) {
        // Turns the address back into a path and reads the file, so a notice that is named but not
        // shipped fails here.
        EXPECT_TRUE(Engine::Files::ReadBytes(Engine::Uri::ToPath(address).value())) << address;
    }

    // A build that has the pages opens them instead.
    Engine::Runtime::Get<Vorlin::BuildConfig>().termsURL = "https://vorlin.test/terms";
    Engine::Runtime::Get<Vorlin::BuildConfig>().privacyPolicyURL = "https://vorlin.test/privacy";
    Tap(Row("terms"));
    Tap(Row("privacy.policy"));
    // The record goes on growing, so the two notices opened earlier are skipped and only the two
    // new addresses are compared.
    EXPECT_THAT(std::vector(Fakes().addressOpener.opened.begin() + 2, Fakes().addressOpener.opened.end()),
                ElementsAre("https://vorlin.test/terms", "https://vorlin.test/privacy"));
}

// The same check in French, where the folder in the address has to follow the player's language.
TEST_F(FrenchSettingsTest, WithNoLegalAddressTheRowsOpenTheNoticeThatShipsInThePlayersLanguage) {
    Open();
    Tap(Row("terms"));
    ASSERT_EQ(Fakes().addressOpener.opened.size(), 1u);
    EXPECT_THAT(Fakes().addressOpener.opened[0], ::testing::EndsWith("/legal/fr/terms.html"));
}

TEST_F(SettingsTest, QuickPressesOnTheBuildLabelAddTheDebugSectionOnceForThisScreenOnly) {
    Settings& settings = Open();
    // Presses the label the given number of times, with the gap after each press, the last one
    // included.
    const auto press = [this](int times, float gapSeconds) {
        for (int count = 0; count < times; ++count) {
            Tap(View().BuildVersion());
            Advance(gapSeconds);
        }
    };
    // One press short of the count, though quick enough. The wait that follows lets the gesture's
    // time run out, so these presses cannot add up with the next ones.
    press(Vorlin::SettingsView::kDebugPressCount - 1, 0.05f);
    Advance(Vorlin::SettingsView::kDebugGestureSeconds);
    // The full count, but half a second apart, which is too slow. Neither attempt may add a
    // section or set the preference.
    press(Vorlin::SettingsView::kDebugPressCount, 0.5f);
    EXPECT_EQ(settings.NumberOfSections(List()), 3);
    EXPECT_FALSE(Vorlin::PlayerProps::ShowDebug());

    Advance(Vorlin::SettingsView::kDebugGestureSeconds);
    // Three presses more than needed: they must not add the section a second time, so there are
    // four sections and not more.
    press(Vorlin::SettingsView::kDebugPressCount + 3, 0.05f);
    ASSERT_EQ(settings.NumberOfSections(List()), 4);
    EXPECT_EQ(settings.NumberOfItemsInSection(List(), 3), 3);
    EXPECT_TRUE(Vorlin::PlayerProps::ShowDebug());
    // The new section is the last, and its title can only be read once its cell is visible, so the
    // list is scrolled to item 2, the last of its three.
    List().AnimateTo({3, 2}, UI::UICollectionView::TargetPosition::End, 0.05f);
    Advance(0.3f);
    EXPECT_EQ(SectionTitles(settings).back(), "Debug");

    // The frame rate switch shows the monitor.
    Engine::SceneObject& monitor = Engine::FrameRateMonitor::Find()->Owner();
    // The switch has to start from the monitor's actual state. The test takes that state as it
    // finds it and only expects the flip to reverse it.
    EXPECT_EQ(SwitchOf("fps.toggle")->IsOn(), monitor.ActiveSelf());
    const bool wasShown = monitor.ActiveSelf();
    Flip("fps.toggle");
    EXPECT_NE(monitor.ActiveSelf(), wasShown);

    // The unlock gives at most 25 gems of the main pack a selection.
    std::vector<int> counts;
    // Collects the count from each message in the order sent, so the last entry is the result of
    // the latest selection.
    MessageBus::Subscribe<Vorlin::CollectedGemCountMessage>(
        [&](const auto& message) { counts.push_back(message.collectedGemCount); });
    const int before = Vorlin::VorlinDB::GetUnlockedGemCount();
    Tap(Row("unlock.gems"));
    EXPECT_EQ(Vorlin::VorlinDB::GetUnlockedGemCount(), before + 25);
    // Goes through every unlocked gem, not just the new ones, to show that none comes from the
    // special pack.
    for (const std::string& id : Vorlin::VorlinDB::GetUnlockedGemIds()) {
        EXPECT_FALSE(Gems::GemDB::GetGemInfos(id).InPack(Gems::PACK::vorlinSpecial)) << id;
    }
    // One message for one selection, carrying the number just given.
    EXPECT_THAT(counts, ElementsAre(25));
    // Until none is left.
    for (int selection = 0; selection < 100 && counts.back() > 0; ++selection) Tap(Row("unlock.gems"));
    // The loop ends at the first selection that gives nothing, or after 100, enough for 100 x 25 =
    // 2500 gems. This check tells the two apart.
    EXPECT_EQ(counts.back(), 0);
    EXPECT_EQ(Vorlin::VorlinDB::GetUnlockedGemCount(),
              static_cast<int>(Gems::PackExtensions::Gems(Gems::PACK::vorlin).size()));

    settings.Close();
    Settle();
    // A new settings screen starts with the three ordinary sections again: the fourth belonged to
    // the screen on which the label was pressed.
    Settings& again = Open();
    EXPECT_EQ(again.NumberOfSections(List()), 3);
}

class TabletSettingsTest : public SettingsTest {
protected:
    TabletSettingsTest() : SettingsTest("en-US", {.device = Engine::DeviceKind::Tablet}) {}
};

TEST_F(SettingsTest, APhoneSheetFallsFromTheTopOverTheWholeScreenAndRisesToClose) {
    // Presented by hand and not with Open, which would settle and so miss the slide that is
    // recorded here.
    auto& settings = UI::UIViewController::Create<Settings>();
    FindScreen<Vorlin::LibraryViewController>()->Present(settings, true);
    std::vector<Vec2> path;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        path.push_back(View().PopupContainer().WorldBounds().Center());
    }
    const Vec2 screen = Engine::Screen::SizeInPoints();
    // In the first frame the centre is still above the top edge of the screen. It then comes down
    // to 0 without passing below it or moving sideways.
    EXPECT_GT(path.front().y, screen.y / 2);
    EXPECT_NEAR(path.back().y, 0, 0.5f);
    EXPECT_TRUE(std::ranges::all_of(path, [](Vec2 center) { return center.y > -0.5f && std::abs(center.x) < 0.5f; }));
    EXPECT_NEAR(View().PopupContainer().WorldBounds().height, screen.y, 0.5f);
    EXPECT_TRUE(View().CloseButton().Owner().ActiveInHierarchy());
    // The list starts under the close button.
    EXPECT_LT(List().GetLayoutRect().WorldBounds().Max().y, View().CloseButton().GetLayoutRect().WorldBounds().Min().y);

    settings.Close();
    // Ten frames into the closing, the sheet must already be moving up and still exist; only after
    // Settle is it gone.
    Step(10);
    EXPECT_GT(View().PopupContainer().WorldBounds().Center().y, 1);
    Settle();
    EXPECT_FALSE(FindScreen<Settings>());
}

TEST_F(TabletSettingsTest, ATabletHasNoCloseButtonAndARotationKeepsTheSwitchesAsChosen) {
    Open();
    EXPECT_FALSE(View().CloseButton().Owner().ActiveInHierarchy());
    const float labelBottom = View().BuildVersion().GetLayoutRect().WorldBounds().Min().y;
    // On a tablet, without a close button, the list begins directly under the build label.
    EXPECT_NEAR(List().GetLayoutRect().WorldBounds().Max().y, labelBottom, 0.5f);
    // The list runs to the sheet's edge, but its last words come clear of it.
    List().AnimateTo({2, 3}, UI::UICollectionView::TargetPosition::End, 0.05f);
    // Waits for the scroll to end, so the last row is measured at rest.
    Advance(1);
    EXPECT_GT(Row("cnc").GetLayoutRect().WorldBounds().Min().y, List().GetLayoutRect().WorldBounds().Min().y + 10);

    Flip("music");
    // Music is flipped first, so that one switch differs from the other two. Were the rotation to
    // rebuild the rows with their starting values, both the switches and the store would show it.
    for (const auto orientation : {Engine::ScreenOrientation::Landscape, Engine::ScreenOrientation::Portrait}) {
        Engine::Screen::SetOrientation(orientation);
        // The controllers are told of the turn after the screen has its new orientation, so they
        // lay themselves out for the new size.
        UI::UIViewController::OrientationDidChange();
        Settle();
        EXPECT_EQ(Switches(), (std::vector<bool>{false, true, true}));
        EXPECT_EQ(Stored(), (std::vector<bool>{false, true, true}));
    }
    // The backdrop closes it.
    Tap(Vec2{Engine::Screen::SizeInPoints().x / 2 - 10, 0});
    Settle();
    EXPECT_FALSE(FindScreen<Settings>());
}

}  // namespace
}  // namespace Pelmar::Testing
