/*
 * Turns the static verb calls into JSON web requests that run as routines on the one registered
 * component. Each verb builds a query and passes through RequestJson, which wraps the callback so
 * that it receives a parsed response; Start then adds the time-out, headers and body and launches
 * InternalRequest. OnCreate has to run before the first request, since Start takes its settings
 * from the registered instance.
 */
#include "core/network/PelmarNetwork.hpp"

#include "core/network/ApiKey.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/services/Device.hpp"

namespace Pelmar::Network {
namespace {

struct RegisteredNetwork {
    Handle<PelmarNetwork> instance;
};

}  // namespace

PelmarNetwork::PelmarNetwork() : requestAPIKey(kBuildApiKey) {}

void PelmarNetwork::OnCreate() {
    Handle<PelmarNetwork>& instance = Engine::Runtime::Get<RegisteredNetwork>().instance;
    Log::Assert(!instance, "Assertion failed");
    instance = this;
}

void PelmarNetwork::Get(std::string url, ReqCallback callback) {
    RequestJson({.url = std::move(url), .method = "GET"}, {}, std::move(callback));
}

void PelmarNetwork::Post(std::string url, const Engine::Json& payload, ReqCallback callback) {
    RequestJson({.url = std::move(url), .method = "POST"}, payload, std::move(callback));
}

void PelmarNetwork::Put(std::string url, const Engine::Json& payload, ReqCallback callback) {
    RequestJson({.url = std::move(url), .method = "PUT"}, payload, std::move(callback));
}

void PelmarNetwork::Delete(std::string url, const Engine::Json& payload, ReqCallback callback) {
    RequestJson({.url = std::move(url), .method = "DELETE"}, payload, std::move(callback));
}

void PelmarNetwork::VERBOSE(std::string_view text) {
    Log::Message("Net-{}", text);
}

void PelmarNetwork::Start(Engine::WebQuery query, const Engine::Json& payload, Completion completion) {
    PelmarNetwork& network = *Engine::Runtime::Get<RegisteredNetwork>().instance;
    // Read at each call, so a changed time-out or key applies to later requests and not to those
    // already started.
    query.timeoutSeconds = network.timeoutSeconds;
    if (!network.requestAPIKey.empty()) query.headers.emplace_back("apikey", network.requestAPIKey);
    query.headers.emplace_back("Content-Type", "application/json");
    // Dumped before the routine starts, so the caller's payload need not outlive this call.
    if (!payload.IsNull()) query.body = payload.Dump();
    network.StartRoutine(InternalRequest(std::move(query), std::move(completion)));
}

// Both parameters are taken by value because the coroutine still needs them after it suspends,
// when the arguments of Start are gone.
Routine PelmarNetwork::InternalRequest(Engine::WebQuery query, Completion completion) {
    if (!Engine::Service<Engine::IDevice>().IsNetworkReachable()) {
        // ServerResponse::From turns this result into NoNetwork.
        const Engine::WebResponse notSent{.result = Engine::WebResponse::Result::ConnectionError,
                                          .error = "the device has no network"};
        completion(notSent);
        co_return;
    }
    Engine::WebRequest request(std::move(query));
    co_await request;
    completion(request.Response());
}

}  // namespace Pelmar::Network
