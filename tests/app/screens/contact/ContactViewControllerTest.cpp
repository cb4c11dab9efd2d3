/*
 * Drives the contact screen by taps and typing, and checks when it lets the player send, what
 * reaches the server and what stays on screen after a failure. The base fixture launches the app
 * and supplies the gestures, on which the later fixtures build. For tests that need a real answer,
 * a transport redirects the web API's requests to an HTTP server run by the test itself. That
 * server's handler runs on another thread, so the requests it records are guarded by a mutex,
 * while its status, answer and gate are set by the test before it sends. The last two fixtures
 * vary the screen alone, to check the layout.
 */
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/data/api/VorlinAPI.hpp"
#include "app/data/config/BuildConfig.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "app/screens/contact/ContactView.hpp"
#include "app/screens/contact/ContactViewController.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "core/device/DeviceUtility.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "core/localisation/LocalizationManager.hpp"
#include "engine/tasks/Workers.hpp"
#include "engine/text/editing/InputField.hpp"
#include "engine/text/fonts/Font.hpp"
#include "engine/text/fonts/FontFace.hpp"
#include "support/AppTest.hpp"
#include "support/Loopback.hpp"
#include "ui/buttons/BetterButton.hpp"

namespace Pelmar::Testing {
namespace {

using Engine::Json;
using ::testing::ElementsAre;

class ContactScreenTest : public AppTest {
protected:
    using Contact = Vorlin::ContactViewController;

    // The locale goes into the fake device before Launch(), so that the app already finds it as it
    // starts.
    explicit ContactScreenTest(std::string locale = "en-US", const Engine::ScreenSettings& screen = {})
        : AppTest(screen) {
        Fakes().device.locale = std::move(locale);
        Launch();
    }

    /// A screen is freed at the end of the frame in which its dismissal ends.
    static bool IsGone(const Handle<Contact>& contact) { return !contact || contact->IsDismissed(); }

    // The reference is good until the screen has been dismissed. A test that looks at the screen
    // after that keeps a Handle instead and asks IsGone().
    Contact& Open() {
        auto& contact = UI::UIViewController::Create<Contact>();
        FindScreen<Vorlin::LibraryViewController>()->Present(contact, true);
        Settle();
        return contact;
    }

    static Vorlin::ContactView& Form() { return Get<Vorlin::ContactView>(); }
    static bool CanSend() { return Form().BtnSend().IsInteractable(); }

    // The tap picks the field that Type() then writes to. The frame stepped at the end lets the
    // form react, so that CanSend() can be asked straight afterwards.
    void TypeInto(Engine::InputField& field, std::string text) {
        Tap(field);
        Type(std::move(text));
        Step();
    }
    void Fill(std::string email, std::string message) {
        TypeInto(Form().EmailForm(), std::move(email));
        TypeInto(Form().ContentForm(), std::move(message));
    }
    void Send() {
        Tap(Form().BtnSend());
        Step();
    }
    /// The form as the player left it, with the error's own text above it.
    void ExpectKeptWith(std::string_view errorKey) {
        EXPECT_TRUE(FindScreen<Contact>());
        EXPECT_EQ(Form().EmailForm().Text(), "ada@example.com");
        EXPECT_EQ(Form().ContentForm().Text(), "Hello");
        EXPECT_TRUE(FindLabel(Loc::Localized(errorKey))) << errorKey;
        EXPECT_TRUE(CanSend());
    }
};

/// Sends the web API's requests, over the platform's own transport, to a server on the loopback address.
class ToLoopback final : public Engine::IHttpTransport {
public:
    // The prefix `api` is what gets replaced by `loopback`; both are stored as given and compared
    // literally.
    ToLoopback(std::string api, std::string loopback) : api_(std::move(api)), loopback_(std::move(loopback)) {}

    Engine::WebResponse Perform(const Engine::WebQuery& query, const std::atomic<bool>& abandoned) override {
        // The query is const, so the address is changed in a copy. With api_ "A/" and loopback_
        // "L/", "A/contact" goes to "L/contact"; an address with another prefix goes out as it is.
        // Headers, body and the `abandoned` flag pass through untouched, so cancelling still
        // works.
        Engine::WebQuery local = query;
        if (local.url.starts_with(api_)) local.url = loopback_ + local.url.substr(api_.size());
        return platform_->Perform(local, abandoned);
    }

private:
    std::string api_;
    std::string loopback_;
    std::unique_ptr<Engine::IHttpTransport> platform_ = Engine::IHttpTransport::CreateForPlatform();
};

class LoopbackContactScreenTest : public ContactScreenTest {
protected:
    struct Received {
        std::string contentType;
        std::string body;
    };

    LoopbackContactScreenTest() {
        // The handler waits at the gate before it takes the lock, so a held request neither blocks
        // TakeReceived() nor counts as received until it is released.
        server.Post("/contact", [this](const httplib::Request& request, httplib::Response& response) {
            if (gate) gate->wait();
            const std::lock_guard lock(mutex_);
            received_.push_back({request.get_header_value("Content-Type"), request.body});
            response.status = status;
            response.body = answer;
        });
        // The server starts once its route is registered, and the transport comes last because it
        // needs both the listening address and the API prefix read after the endpoint is set.
        listening.emplace(server);
        Engine::Runtime::Get<Vorlin::BuildConfig>().data.ApiEndpoint = "api.vorlin.test";
        Engine::WebRequest::UseTransport(std::make_shared<ToLoopback>(Vorlin::VorlinAPI::Url(""), listening->Url("")));
    }
    // Members are destroyed in reverse order of declaration, so without this reset received_,
    // mutex_ and gate would go before listening, while a handler might still be using them.
    ~LoopbackContactScreenTest() override { listening.reset(); }

    // Hands over the requests and leaves the list empty, so a second call counts just what came in
    // since the first.
    std::vector<Received> TakeReceived() {
        const std::lock_guard lock(mutex_);
        return std::exchange(received_, {});
    }

    httplib::Server server;
    std::optional<Listening> listening;
    /// Set before the server is called.
    int status = 200;
    std::string answer = "{}";
    // Without a value the handler answers at once. With one it blocks until the promise is
    // fulfilled; later requests then pass straight through.
    std::optional<std::shared_future<void>> gate;

private:
    std::mutex mutex_;
    std::vector<Received> received_;
};

// Both fields need some text, but neither is trimmed or checked for the form of an address: "a"
// with " " may be sent, an emptied email may not, and " " with " " may again.
TEST_F(LoopbackContactScreenTest, AnySpacesAreEnoughAndTheFormArrivesAsTypedWithTheDevicesFacts) {
    const Handle<Contact> contact = &Open();
    EXPECT_FALSE(CanSend());
    TypeInto(Form().EmailForm(), "a");
    EXPECT_FALSE(CanSend());
    TypeInto(Form().ContentForm(), " ");
    EXPECT_TRUE(CanSend());
    Tap(Form().EmailForm());
    Press(Engine::Key::Backspace);
    Step();
    EXPECT_FALSE(CanSend());
    Type(" ");
    Step();
    ASSERT_TRUE(CanSend());

    Send();
    Settle();
    EXPECT_TRUE(IsGone(contact));
    const std::vector<Received> received = TakeReceived();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].contentType, "application/json");
    const Json body = Json::Parse(received[0].body).value();
    // The names are gathered in the order of the body, and ElementsAre holds them to exactly that
    // order with no extra member.
    std::vector<std::string> keys;
    for (const auto& member : body.Members()) keys.push_back(member.first);
    EXPECT_THAT(keys, ElementsAre("email", "description", "custom_fields"));
    EXPECT_EQ(body["email"].AsString(), " ");
    EXPECT_EQ(body["description"].AsString(), " ");
    // The device's locale is "en-US", yet the language arrives as "en". Comparing the dumps checks
    // the whole object at once.
    EXPECT_EQ(body["custom_fields"].Dump(), Json::Object({{"cf_uid", Vorlin::PlayerProps::UID()},
                                                          {"cf_languagecode", "en"},
                                                          {"cf_appversion", Utility::DeviceUtility::AppVersion()},
                                                          {"cf_devicemodel", "Test model"},
                                                          {"cf_systemversion", "Test system 7.1"},
                                                          {"cf_os", "android"}})
                                                .Dump());
}

TEST_F(LoopbackContactScreenTest, AFailedSendKeepsTheFormAndSaysWhyUntilASendArrives) {
    struct Case {
        int status;
        std::string answer;
        bool networkReachable;
        std::string errorKey;
    };
    // In the last case the server would answer with success, but the device reports no network, so
    // the request must never reach it.
    const Case cases[] = {
        {409, R"({"error":"pelmar/email-exists"})", true, "account.email.alreadyinuse"},
        {400, R"({"error":"pelmar/operation-canceled"})", true, "operation.canceled"},
        {500, "", true, "unknown.error.please.retry"},
        {200, "{}", false, "internet.required"},
    };
    const Handle<Contact> contact = &Open();
    Fill("ada@example.com", "Hello");
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.errorKey);
        status = failure.status;
        answer = failure.answer;
        Fakes().device.networkReachable = failure.networkReachable;
        Send();
        Settle();
        ExpectKeptWith(failure.errorKey);
        // TakeReceived() empties the list, so the count belongs to this round alone.
        EXPECT_EQ(TakeReceived().size(), failure.networkReachable ? 1u : 0u);
        EXPECT_EQ(log.TakeErrors().size(), 1u);
    }

    // The form is sent again without being retyped, which shows that four failures in a row have
    // left it usable.
    Fakes().device.networkReachable = true;
    status = 200;
    Send();
    Settle();
    EXPECT_TRUE(IsGone(contact));
    ASSERT_EQ(TakeReceived().size(), 1u);
}

TEST_F(LoopbackContactScreenTest, ASendUnderWayTakesNoOtherAndClosingLeavesItsAnswerUnheard) {
    for (const bool closes : {false, true}) {
        SCOPED_TRACE(closes);
        std::promise<void> release;
        gate = release.get_future().share();
        // Frames must not wait for the workers while the request is held at the gate: the release
        // comes from this same thread, so such a wait would never end.
        Engine::Workers::SetSettleEachFrame(false);
        const Handle<Contact> contact = &Open();
        Fill("ada@example.com", "Hello");
        Send();
        // The second tap falls while the first request is still under way; the single request
        // counted at the end shows that it was ignored.
        Send();
        Advance(0.2f);
        EXPECT_FALSE(CanSend());
        EXPECT_FALSE(IsGone(contact));
        if (closes) {
            Tap(Form().BtnClose());
            Settle();
            EXPECT_TRUE(IsGone(contact));
        }

        // The release comes first, then the wait for the worker, and then per-frame settling is
        // restored for the next round. In the round without a close it is the answer that
        // dismisses the screen; in the other the answer finds it already gone.
        release.set_value();
        Engine::Workers::Settle();
        Engine::Workers::SetSettleEachFrame(true);
        Settle();
        EXPECT_TRUE(IsGone(contact));
        EXPECT_EQ(TakeReceived().size(), 1u);
    }
}

TEST_F(ContactScreenTest, WithoutAWebApiASendSaysThatSendingIsNotAvailableAndContactsNobody) {
    ASSERT_EQ(Vorlin::BuildConfig::Instance().data.ApiEndpoint, "");
    Open();
    Fill("ada@example.com", "Hello");
    // The second try shows that the refusal leaves the form ready. There is no Settle() in
    // between, so the message has to appear within the frame that Send() steps.
    for (int tries = 0; tries < 2; ++tries) {
        Send();
        ExpectKeptWith("contact.unavailable");
    }
    EXPECT_TRUE(Fakes().http->Received().empty());
}

TEST_F(ContactScreenTest, CloseSendsNothing) {
    const Handle<Contact> contact = &Open();
    Fill("ada@example.com", "Hello");
    Tap(Form().BtnClose());
    Settle();
    EXPECT_TRUE(IsGone(contact));
    EXPECT_TRUE(Fakes().http->Received().empty());
}

TEST_F(ContactScreenTest, TextInAnyScriptIsDrawnByTheLanguagesSystemFontAfterAnyNumberOfOpenings) {
    const auto system = Loc::LocalizationManager::CurrentLanguageSystemFont();
    ASSERT_TRUE(system);
    // Opening the screen again after a close shows that the fallback to the system font survives
    // the end of the former screen.
    for (int opening = 0; opening < 3; ++opening) {
        const Handle<Contact> contact = &Open();
        TypeInto(Form().EmailForm(), "Жёлтый@ελλάδα");
        TypeInto(Form().ContentForm(), "Привет, καλημέρα");
        for (const Engine::InputField* field : {&Form().EmailForm(), &Form().ContentForm()}) {
            const Engine::Font& font = *field->TextComponent().GetFont();
            // Addresses are compared, so the very same face must be used: the field's own for
            // Latin, the system font's for Cyrillic and Greek.
            EXPECT_EQ(&font.FaceFor(U'a'), &font.Face());
            EXPECT_EQ(&font.FaceFor(U'Ж'), &system->Face());
            EXPECT_EQ(&font.FaceFor(U'λ'), &system->Face());
        }
        contact->Close();
        Settle();
    }
}

class SafeAreaContactScreenTest : public ContactScreenTest {
protected:
    SafeAreaContactScreenTest() : ContactScreenTest("en-US", {.safeAreaInsets = {.bottom = 34, .top = 47}}) {}
};

class TabletContactScreenTest : public ContactScreenTest {
protected:
    TabletContactScreenTest() : ContactScreenTest("en-US", {.device = Engine::DeviceKind::Tablet}) {}
};

TEST_F(SafeAreaContactScreenTest, APhoneFormFillsTheScreenBelowTheSafeArea) {
    Open();
    // The origin is the centre and y grows upwards. On a screen 800 points high the close button
    // must end at or below 400 - 47 = 353, and the message field must start at or above -400 + 34
    // = -366, although the sheet itself covers the whole screen.
    const Rect screen = Rect::FromCenter({0, 0}, Engine::Screen::SizeInPoints());
    const Rect sheet = Form().PopupContainer().WorldBounds();
    EXPECT_NEAR(sheet.width, screen.width, 0.5f);
    EXPECT_NEAR(sheet.height, screen.height, 0.5f);
    EXPECT_LE(Form().BtnClose().GetLayoutRect().WorldBounds().Max().y, screen.Max().y - 47);
    EXPECT_GE(Form().ContentForm().GetLayoutRect().WorldBounds().Min().y, screen.Min().y + 34);
}

TEST_F(TabletContactScreenTest, ATabletFormIsAPopupSizedPanel) {
    Open();
    const Vec2 screen = Engine::Screen::SizeInPoints();
    const Vec2 expected = Vorlin::Facade::MainConfig().PopupSize(typeid(Vorlin::ContactView), screen);
    const Rect sheet = Form().PopupContainer().WorldBounds();
    EXPECT_NEAR(sheet.width, expected.x, 0.5f);
    EXPECT_NEAR(sheet.height, expected.y, 0.5f);
    EXPECT_NEAR(sheet.Center().y, 0, 1);
    // The message field must reach into the lowest quarter of the sheet: with a height of 600
    // around 0, its lower edge lies below -300 + 150 = -150.
    EXPECT_LT(Form().ContentForm().GetLayoutRect().WorldBounds().Min().y, sheet.Min().y + sheet.height / 4);
}

}  // namespace
}  // namespace Pelmar::Testing
