/*
 * Sends the contact form through the real API and network component to a fake HTTP server, then
 * checks the request, the log and the number of answers. The constructor points the API at a test
 * host, and Send runs frames until the callback has come. One test covers a form that is
 * delivered, the other a device without network.
 */
#include "app/AppAssets.hpp"
#include "app/data/api/VorlinAPI.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "core/network/PelmarNetwork.hpp"
#include "engine/data/Json.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/storage/Resources.hpp"
#include "support/GameTest.hpp"

namespace Pelmar::Vorlin {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Keeps the order in which the object lists its members, so that ElementsAre checks the order of
// the keys as well as their names.
std::vector<std::string> KeysOf(const Engine::Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.Members()) keys.push_back(key);
    return keys;
}

class ContactFormTest : public Testing::GameTest {
protected:
    ContactFormTest() {
        // The endpoint is replaced before the assets are registered. The host api.test then
        // appears in the contact address with default-dot- in front of it.
        Engine::Resources::Override("BuildConfig", R"({"ApiEndpoint": "api.test"})");
        RegisterAssets();
        Engine::SceneObject::Create("PelmarNetwork").AddComponent<Network::PelmarNetwork>();
    }

    /// The answers that reached the sender.
    int Send(std::string email, std::string description) {
        // Counts calls instead of setting a flag, so that a callback that comes twice is noticed.
        int answers = 0;
        VorlinAPI::SendContactForm(std::move(email), std::move(description),
                                   [&](const Network::ServerResponse&) { ++answers; });
        EXPECT_TRUE(StepUntil([&] { return answers > 0; }));
        // Three more frames give a second answer time to arrive. A result of 1 therefore means one
        // answer, not merely at least one.
        Step(3);
        return answers;
    }

    static constexpr std::string_view kContactAddress = "https://default-dot-api.test/contact";
};

TEST_F(ContactFormTest, TheFormIsPostedAsTypedWithSixFactsInTheirOrder) {
    EXPECT_EQ(VorlinAPI::Url("/contact"), kContactAddress);
    Fakes().http->Serve(std::string(kContactAddress), "{}");
    // The outer spaces and the line break are deliberate: the body must carry them unchanged, so
    // trimming or bad escaping would show up below.
    EXPECT_EQ(Send(" me@example.com ", "Hello,\nthe fox is blue. "), 1);

    const std::vector<Engine::WebQuery> received = Fakes().http->Received();
    // An assertion that ends the test here, because the lines after it index the first request.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    const std::optional<Engine::Json> body = Engine::Json::Parse(received[0].body.value_or(""));
    ASSERT_TRUE(body);
    EXPECT_THAT(KeysOf(*body), ElementsAre("email", "description", "custom_fields"));
    EXPECT_EQ((*body)["email"].AsString(), " me@example.com ");
    EXPECT_EQ((*body)["description"].AsString(), "Hello,\nthe fox is blue. ");

    // The receiver's field names and their order are pinned here, so renaming or reordering a fact
    // fails the test. The device values come from the fake device.
    const Engine::Json& facts = (*body)["custom_fields"];
    EXPECT_THAT(KeysOf(facts), ElementsAre("cf_uid", "cf_languagecode", "cf_appversion", "cf_devicemodel",
                                           "cf_systemversion", "cf_os"));
    EXPECT_EQ(facts["cf_uid"].AsString(), PlayerProps::UID());
    EXPECT_EQ(facts["cf_devicemodel"].AsString(), "Test model");
    EXPECT_EQ(facts["cf_systemversion"].AsString(), "Test system 7.1");
    EXPECT_EQ(facts["cf_os"].AsString(), "android");
    EXPECT_THAT(log.TakeMessages(), Contains(StartsWith("form send, response is ")));
}

TEST_F(ContactFormTest, WithoutNetworkNothingIsSentAndTheAnswerIsOnlyLogged) {
    // The send still ends in one callback, with no request made. The failure shows as an error
    // that mentions no-network, next to the usual line about the response.
    Fakes().device.networkReachable = false;
    log.TakeMessages();
    EXPECT_EQ(Send("me@example.com", "Hello"), 1);
    EXPECT_THAT(Fakes().http->Received(), IsEmpty());
    std::vector<std::string> lines = log.TakeMessages();
    // Other parts may log during the frames that Send runs, so only the form's own lines are kept
    // for the exact match.
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("form send"); });
    EXPECT_THAT(lines, ElementsAre(StartsWith("form send, response is ")));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no-network")));
}

}  // namespace
}  // namespace Pelmar::Vorlin
