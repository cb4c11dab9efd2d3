/*
 * Runs PelmarNetwork and the platform's HTTP transport against a real server on the loopback
 * address. The fixture's routes echo the request, answer with a chosen status, stay silent or
 * break off, so each test picks the behaviour it needs by its address. Answers arrive in callbacks
 * while the test steps frames, except without a network, when the callback runs inside the call.
 * Time-out and key are set on the one network component, and the static calls pick them up from
 * there.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <future>
#include <thread>

#include "core/network/PelmarNetwork.hpp"
#include "core/network/UrlExtensions.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tasks/Workers.hpp"
#include "support/Loopback.hpp"
#include "support/ServicesTest.hpp"

namespace Pelmar::Network {
namespace {

using Engine::Json;
using ::testing::ElementsAre;
using Testing::Listening;
using ::testing::MatchesRegex;

class PelmarNetworkTest : public Testing::ServicesTest {
protected:
    PelmarNetworkTest() {
        Engine::WebRequest::UseTransport(Engine::IHttpTransport::CreateForPlatform());
        // Requests carry no key until a test sets one, whatever the component starts with.
        network.requestAPIKey.clear();

        // Echoes method, content type, key and body as a JSON array. A missing key header becomes
        // null, so it can be told from an empty one.
        const auto describe = [](const httplib::Request& request, httplib::Response& response) {
            const Json key = request.has_header("apikey") ? Json(request.get_header_value("apikey")) : Json();
            response.body =
                Json::Array({request.method, request.get_header_value("Content-Type"), key, request.body}).Dump();
        };
        server.Get("/describe", describe)
            .Post("/describe", describe)
            .Put("/describe", describe)
            .Delete("/describe", describe);
        // The number in the path becomes the status and the query's body the answer, so
        // "/409?body=x" answers 409 with "x". Location matters only for redirections, which lead
        // to /describe.
        server.Get(R"(/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.body = request.get_param_value("body");
            response.set_header("Location", "/describe");
        });
        // The handler blocks until the fixture's destructor fulfils the promise. The future is
        // shared because a plain one cannot be waited on from several requests, and get_future may
        // be called only once.
        server.Get("/silent", [ended = testEnded.get_future().share()](const auto&, auto&) { ended.wait(); });
        server.Get("/dropped", [](const httplib::Request&, httplib::Response& response) {
            // Announces 100 bytes, writes 2 and then returns false, which breaks the transfer off
            // in the middle of the body.
            response.set_content_provider(100, "application/json",
                                          [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write("{}", 2);
                                              return false;
                                          });
        });
        // Listening starts last, when all routes are in place.
        listening.emplace(server);
    }
    // This body runs before any member is destroyed, so a handler still waiting in /silent returns
    // before the server has to stop. Without it the shutdown would wait for that handler.
    ~PelmarNetworkTest() override { testEnded.set_value(); }

    // Expects the answer within two frames and exactly once. With no answer at all, at(0) throws,
    // so a caller never goes on with an empty response.
    ServerResponse Fetch(const std::string& url) {
        std::vector<ServerResponse> answers;
        PelmarNetwork::Get(url, [&](const ServerResponse& response) { answers.push_back(response); });
        Step(2);
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    // The body travels in the query, escaped, so it may hold quotes, braces and ampersands.
    std::string Answering(int status, const std::string& body) const {
        return listening->Url(fmt::format("/{}?{}", status, UrlExtensions::ToQueryString({{"body", body}})));
    }

    PelmarNetwork& network = Engine::SceneObject::Create("network").AddComponent<PelmarNetwork>();
    std::promise<void> testEnded;
    httplib::Server server;
    // Declared after server and therefore destroyed before it, so the server outlives whatever
    // listens on it.
    std::optional<Listening> listening;
};

/// What the server says that it received.
struct Description {
    std::string text;

    // Accepts whatever JSON comes and dumps it again, so typed calls can be compared as text.
    static std::optional<Description> FromJson(const Json& json) { return Description{json.Dump()}; }
};

TEST_F(PelmarNetworkTest, EachMethodSendsItsPayloadAsJsonAndTheKeyOnlyWhenThereIsOne) {
    std::vector<std::string> received;
    const auto note = [&](const TypedServerResponse<Description>& response) {
        EXPECT_FALSE(response.Error);
        received.push_back(response.Value.value().text);
    };
    const std::string url = listening->Url("/describe");
    // Sent before the key is set, hence the null in the first expected line.
    PelmarNetwork::Get<Description>(url, note);
    network.requestAPIKey = "secret";
    // Members keep the order they were given in, z before a, and a null member is sent, not left
    // out.
    PelmarNetwork::Post<Description>(url, Json::Object({{"z", "é"}, {"a", nullptr}}), note);
    // A null payload gives an empty body, not the text "null".
    PelmarNetwork::Put<Description>(url, nullptr, note);
    PelmarNetwork::Delete<Description>(url, Json::Array({1}), note);
    Step();

    EXPECT_THAT(received, ElementsAre(R"(["GET","application/json",null,""])",
                                      R"(["POST","application/json","secret","{\"z\":\"é\",\"a\":null}"])",
                                      R"(["PUT","application/json","secret",""])",
                                      R"(["DELETE","application/json","secret","[1]"])"));
    EXPECT_THAT(log.TakeMessages(), ::testing::IsEmpty());
}

TEST_F(PelmarNetworkTest, TheStatusDecidesWhetherThereIsAnErrorAndTheBodyWhichOne) {
    using enum PelmarNetworkError;
    struct Case {
        int status;
        std::string body;
        std::optional<PelmarNetworkError> error;
        // Tells whether the body is a JSON object, which RawDictionary then returns unchanged. For
        // an array, HTML or nothing it is an empty object.
        bool isDictionary = true;
    };
    // A 2xx status is a success even when its body names an error. Otherwise the error text picks
    // the value, compared with its case, and what cannot be matched is UnknownError. The 302 shows
    // that PelmarNetwork does not follow the redirection: /describe would have answered 200 and
    // given no error.
    const Case cases[] = {
        {200, R"({"error":"pelmar/email-exists","a b":"c&d"})", std::nullopt},
        {200, "<html>", std::nullopt, false},
        {200, "[1]", std::nullopt, false},
        {204, "", std::nullopt, false},
        {302, "", UnknownError, false},
        {409, R"({"error":"pelmar/email-exists"})", EmailExists},
        {400, R"({"error":"pelmar/operation-canceled"})", OperationCanceled},
        {503, R"({"error":"pelmar/no-network"})", NoNetwork},
        {409, R"({"error":"Pelmar/Email-Exists"})", UnknownError},
        {500, R"({"error":{}})", UnknownError},
        {502, "<html>", UnknownError, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.body);
        const ServerResponse response = Fetch(Answering(expected.status, expected.body));
        EXPECT_EQ(response.Error, expected.error);
        EXPECT_EQ(response.RawDictionary.Dump(), expected.isDictionary ? expected.body : "{}");
        EXPECT_EQ(log.TakeErrors().size(), expected.error ? 1u : 0u);
    }
}

TEST_F(PelmarNetworkTest, ATimeOutADroppedConnectionAndARefusedOneAllMeanNoNetwork) {
    // Keeps the wait for /silent short; the other two addresses fail without needing it.
    network.timeoutSeconds = 0.2f;
    for (const std::string& url :
         {listening->Url("/silent"), listening->Url("/dropped"), std::string("http://127.0.0.1:1/")}) {
        const ServerResponse response = Fetch(url);
        EXPECT_EQ(response.Error, PelmarNetworkError::NoNetwork) << url;
        // The dictionary has the same shape as an error from the server, so callers can read both
        // alike.
        EXPECT_EQ(response.RawDictionary.Dump(), R"({"error":"pelmar/no-network"})");
        EXPECT_THAT(log.TakeErrors(), ElementsAre(MatchesRegex(R"(<<< NetAPI Error:pelmar/no-network \(.+\))")));
    }
}

TEST_F(PelmarNetworkTest, WithoutANetworkTheAnswerComesBeforeTheCallReturns) {
    fakes.device.networkReachable = false;
    std::optional<PelmarNetworkError> error;
    // There is no Step after this call, so the error can only be set if the callback ran inside
    // Post.
    PelmarNetwork::Post(listening->Url("/describe"), Json::Object(),
                        [&](const auto& response) { error = response.Error; });

    EXPECT_EQ(error, PelmarNetworkError::NoNetwork);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("<<< NetAPI Error:pelmar/no-network (the device has no network)"));
}

TEST_F(PelmarNetworkTest, ARequestEndsWithTheComponent) {
    // Left alone, the request would wait for its time-out; ended with its component, it stops long before.
    constexpr auto timeOut = std::chrono::seconds(30);
    // Otherwise stepping a frame could itself wait for the request, and the test would measure
    // that wait.
    Engine::Workers::SetSettleEachFrame(false);
    network.timeoutSeconds = std::chrono::duration<float>(timeOut).count();
    PelmarNetwork::Get(listening->Url("/silent"), [](const ServerResponse&) { ADD_FAILURE(); });
    const auto destroyed = std::chrono::steady_clock::now();
    network.Owner().Destroy();
    Step(2);
    // Waits for the workers to finish, so the time taken below includes the real end of the
    // request. It must stay under 10 of the 30 seconds.
    Engine::Workers::Settle();
    EXPECT_LT(std::chrono::steady_clock::now() - destroyed, timeOut / 3);
}

TEST_F(PelmarNetworkTest, TheTransportFollowsPlainRedirectionsAndKeepsItsLimits) {
    using Engine::WebRequest;
    // The Location of the 302 leads to /describe, whose echo shows that the second request is a
    // GET.
    EXPECT_THAT(WebRequest({.url = Answering(302, "")}).Response().Text(), ::testing::StartsWith(R"(["GET")"));
    // Five bytes against a limit of four end in an error, not in a shortened text.
    EXPECT_EQ(WebRequest({.url = Answering(200, "12345"), .sizeLimit = 4}).Response().result,
              Engine::WebResponse::Result::DataProcessingError);
    // A line break in a header value would start a second header, so such a request does not
    // succeed.
    EXPECT_FALSE(WebRequest({.url = Answering(200, ""), .headers = {{"a", "b\r\nc: d"}}}).Response().Succeeded());
}

TEST_F(PelmarNetworkTest, AServerWithAnUntrustedCertificateIsRefused) {
    // Makes a self-signed certificate: subject and issuer are the same name and it is signed with
    // its own key, so no known authority vouches for it. It is valid from now for 3600 seconds, so
    // its dates are no ground for refusal.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // The first -1 makes OpenSSL measure the text up to its terminating zero, which the literal
    // has. The second appends the entry to the name.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, Engine::AsBytes("127.0.0.1").data(), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last, because the signature covers the fields set above and would not match if
    // one changed later.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    const Listening secure(impostor);

    const Engine::WebRequest request({.url = secure.Url("/", "https")});
    EXPECT_EQ(request.Response().result, Engine::WebResponse::Result::ConnectionError);
    EXPECT_THAT(request.Response().error, ::testing::HasSubstr("certificate"));

    // The caller hears of no network, and the log of what happened.
    EXPECT_EQ(Fetch(secure.Url("/", "https")).Error, PelmarNetworkError::NoNetwork);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(MatchesRegex("<<< NetAPI Error:pelmar/no-network \\(.*certificate.*")));
}

}  // namespace
}  // namespace Pelmar::Network
