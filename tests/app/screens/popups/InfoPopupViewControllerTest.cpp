/*
 * Checks the one-button information popup: its preset colours, when its callback runs, which
 * background it wears, how a pattern texture is cropped to the card, and the card's size on a
 * landscape tablet. The fixture launches the app, Presenter puts a plain screen in place, and Show
 * presents a popup from it and waits for rest. The static accessors look the view up by type at
 * each call, so they need a popup on screen, and tests that show several dismiss one before the
 * next.
 */
#include <algorithm>
#include <string>

#include "app/data/config/Facade.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/screens/popups/AwaitingScreen.hpp"
#include "app/screens/popups/InfoPopupView.hpp"
#include "app/screens/popups/InfoPopupViewController.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/images/Bitmap.hpp"
#include "engine/interface/images/Image.hpp"
#include "engine/rendering/Screen.hpp"
#include "support/AppTest.hpp"
#include "ui/buttons/PelmarButton.hpp"

namespace Pelmar::Testing {

class InfoPopupTest : public AppTest {
protected:
    using Popup = Vorlin::InfoPopupViewController;

    // The screen settings reach the base class before Launch runs, so a derived fixture can choose
    // another device without launching twice.
    explicit InfoPopupTest(const Engine::ScreenSettings& screen = {}) : AppTest(screen) { Launch(); }

    AwaitingScreen& Presenter() {
        auto& screen = UI::UIViewController::Create<AwaitingScreen>();
        UI::UIViewController::Create<UI::UIViewController>().Present(screen, false);
        Settle();
        return screen;
    }
    // Takes a popup that is already made, so a test can still set its fields, such as the awaiter,
    // before it is presented.
    Popup& Show(Popup& popup, AwaitingScreen& presenter) {
        presenter.Present(popup, true);
        Settle();
        return popup;
    }
    static Vorlin::InfoPopupView& View() { return Get<Vorlin::InfoPopupView>(); }
    static UI::PelmarButton& Button() { return *View().Owner().FindInChildren<UI::PelmarButton>(); }
    static const Engine::Label& Message() { return *View().Owner().FindInChildren<Engine::Label>(); }
    // Taps 20 points below the top edge of the screen, in its horizontal middle, where the
    // backdrop shows above the card.
    void TapBackdrop() { Tap(Vec2{0, Engine::Screen::SizeInPoints().y / 2 - 20}); }
};

TEST_F(InfoPopupTest, InfoAndAlertDifferOnlyInTheirColour) {
    // Pairs each factory function with the one colour it is expected to give to both the message
    // and the button, so the loop can hold everything else equal.
    const std::pair<Popup& (*)(std::string_view, Popup::Callback), Color> presets[] = {
        {&Popup::Info, Color::Hex(0x68C388)},
        {&Popup::Alert, Color::Hex(0xFF4E30)},
    };
    AwaitingScreen& presenter = Presenter();
    for (const auto& [make, color] : presets) {
        Popup& popup = Show(make("ok", {}), presenter);
        // The popup is given the key and shows its localised text, hence the capitals.
        EXPECT_EQ(Message().Text(), "OK");
        EXPECT_EQ(Message().GetColor(), color);
        EXPECT_EQ(Button().TopColor(), color);
        EXPECT_EQ(View().Pattern().GetColor(), Color::Hex(0xF0EBEB));
        // The same script style on both.
        EXPECT_EQ(Button().TextComponent().GetFont(), Message().GetFont());
        EXPECT_EQ(Button().TextComponent().GetFontMaterial(), Message().GetFontMaterial());
        // Without animation, and settled, so that the lookups by type in the next round meet the
        // new popup and not this one.
        popup.Dismiss(false);
        Settle();
    }
}

TEST_F(InfoPopupTest, OnlyTheButtonClosesAndTheCallbackFollowsTheDismissal) {
    AwaitingScreen& presenter = Presenter();
    const auto category = Vorlin::VorlinDB::GetDrawingCategory("winter");
    int called = 0;
    // The text holds a backslash followed by the letter n, two characters, and the popup has to
    // turn them into a real line break. It is no localisation key, and is shown as it is.
    Popup& popup =
        Show(UI::UIViewController::Create<Popup>("First line\\nSecond line", *category, [&] { ++called; }), presenter);
    EXPECT_EQ(Message().Text(), "First line\nSecond line");
    EXPECT_EQ(Message().GetColor(), category->GetColor());

    TapBackdrop();
    Settle();
    EXPECT_FALSE(popup.IsDismissed());
    Tap(Button());
    // One frame after the tap the popup is still on its way out, so the callback must not have
    // run. It runs once the dismissal is over, which Settle waits for.
    Step();
    EXPECT_EQ(called, 0);
    Settle();
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(FindScreen<Popup>());
    EXPECT_TRUE(presenter.answers.empty());
}

TEST_F(InfoPopupTest, WithAnAwaiterClosingAnswersOnceAndCallsBackAtOnce) {
    AwaitingScreen& presenter = Presenter();
    int called = 0;
    Popup& popup = Popup::Info("ok", [&] { ++called; });
    // With an awaiter set, the order turns round: the answer and the callback both come within the
    // tap, while the popup is still up.
    popup.validationAwaiter = &presenter;
    Show(popup, presenter);
    Tap(Button());
    EXPECT_EQ(presenter.answers, std::vector<bool>{true});
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(popup.IsDismissed());
    // The popup goes only now, and the count is read again to show that the dismissal doesn't run
    // the callback a second time.
    Settle();
    EXPECT_FALSE(FindScreen<Popup>());
    EXPECT_EQ(called, 1);
}

TEST_F(InfoPopupTest, ACategoryPopupWearsItsBannersBackgroundOrKeepsItsPattern) {
    AwaitingScreen& presenter = Presenter();
    // The two categories stand for the two outcomes: the background of the first can be loaded and
    // replaces the pattern, while that of the second cannot, so the pattern stays and one warning
    // names the file.
    for (const std::string id : {"winter", "flowers"}) {
        Popup& popup =
            Show(UI::UIViewController::Create<Popup>("Soon", *Vorlin::VorlinDB::GetDrawingCategory(id)), presenter);
        // The background is not expected at once; half a second is allowed for it to load or to
        // fail.
        Advance(0.5f);
        const auto& sprite = View().Pattern().GetSprite();
        const std::vector<std::string> warnings = log.TakeWarnings();
        if (id == "winter") {
            EXPECT_THAT(sprite->GetTexture()->Name(), ::testing::Not(::testing::HasSubstr("pattern")));
            EXPECT_TRUE(warnings.empty());
        } else {
            EXPECT_THAT(sprite->GetTexture()->Name(), ::testing::HasSubstr("pattern"));
            // An assertion rather than an expectation, because front() on an empty list is
            // undefined.
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_THAT(warnings.front(), ::testing::EndsWith("banners/flowers/background@3x.png"));
        }
        popup.Dismiss(false);
        Settle();
    }
}

TEST_F(InfoPopupTest, APatternIsCutFromWithinItsTextureWhateverItsSize) {
    struct Case {
        int width, height;
    };
    AwaitingScreen& presenter = Presenter();
    // A single pixel, a small square, a tall strip, a wide strip, and a texture larger than the
    // card needs, so that either side can be the one that limits the cut.
    for (const auto& [width, height] : {Case{1, 1}, Case{8, 8}, Case{64, 2000}, Case{2000, 64}, Case{4000, 4000}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const auto texture = Engine::Texture::Create(Engine::Bitmap::Filled(width, height, Color::White()));
        Popup& popup = Show(
            UI::UIViewController::Create<Popup>("ok", Color::Hex(0x68C388), Color::Hex(0x68C388), Color::Hex(0x68C388),
                                                Color::Hex(0xF0EBEB), Vorlin::FontStyle::ScriptThinOutline,
                                                Vorlin::FontStyle::ScriptThinOutline, texture, Popup::Callback{}),
            presenter);
        const auto& sprite = View().Pattern().GetSprite();
        // Confirms that the sprite uses the texture made here; otherwise the bounds below would be
        // compared with the wrong size.
        ASSERT_EQ(sprite->GetTexture(), texture);
        const Rect cut = sprite->PixelRect();
        EXPECT_GE(cut.Min().x, 0);
        EXPECT_GE(cut.Min().y, 0);
        EXPECT_LE(cut.Max().x, width);
        EXPECT_LE(cut.Max().y, height);
        EXPECT_GT(cut.width, 0);
        EXPECT_GT(cut.height, 0);
        // The card's shape, at full resolution when the texture has it.
        const Vec2 card = View().Pattern().GetLayoutRect().Size();
        // The tolerance is 2 percent of the card's own ratio. For a card of 300 by 200 the ratio
        // is 1.5, give or take 0.03, so the 8 by 8 texture must give about 8 by 5.33: a cut
        // rounded to whole pixels would miss it.
        EXPECT_NEAR(cut.width / cut.height, card.x / card.y, 0.02f * card.x / card.y);
        // Only this texture is checked for resolution: the cut then measures the card's width in
        // points times the pixels per point, to within one pixel. The smaller ones have to be
        // stretched.
        if (width == 4000) {
            EXPECT_NEAR(cut.width, card.x * Engine::Sprite::kPixelsPerPoint, 1);
        }
        popup.Dismiss(false);
        Settle();
    }
}

class TabletInfoPopupTest : public InfoPopupTest {
protected:
    TabletInfoPopupTest()
        : InfoPopupTest({.device = Engine::DeviceKind::Tablet, .orientation = Engine::ScreenOrientation::Landscape}) {}
};

TEST_F(TabletInfoPopupTest, ALandscapeCardTakesItsWidthFromTheScreensHeightAndHoldsItsMessageAndButton) {
    Show(Popup::Info("unlocked.tomorrow"), Presenter());
    const auto& config = Vorlin::Facade::MainConfig();
    // The configuration keeps popup sizes by the type of the view, so the same type is used to ask
    // for the expected width.
    const auto& type = typeid(View());
    const Vec2 screen = Engine::Screen::SizeInPoints();
    // The height must be the shorter side, or a width taken from the wrong side would go
    // unnoticed.
    ASSERT_GT(screen.x, screen.y);
    const Rect card = View().Pattern().GetLayoutRect().WorldBounds();
    // On a screen of 1000 by 700 with a relative width of 0.8, this gives 560 from the height and
    // not 800 from the width; a maximum of 500 would then win over both.
    const float expected = std::min(config.PopupMaxWidth(type), screen.y * config.PopupRelativeWidth(type));
    // The pattern lies inside the card's rim of 7 points.
    EXPECT_NEAR(card.width + 2 * 7, expected, 0.5f);
    EXPECT_LT(card.width, screen.y);

    const Rect message = Message().GetLayoutRect().WorldBounds();
    const Rect button = Button().GetLayoutRect().WorldBounds();
    // A rectangle's y is its lower edge, so this compares the bottom of the message with the top
    // of the button, with half a point to spare.
    EXPECT_GT(message.y, button.y + button.height - 0.5f) << "The button comes under the message";
    EXPECT_GT(button.y, card.y) << "The card ends under the button";
    EXPECT_LT(message.y + message.height, card.y + card.height);
}

}  // namespace Pelmar::Testing
