#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/network/ServerResponse.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Network {

/// The JSON-over-HTTP client. One stands in the start scene, and the static operations go through it.
///
/// A callback is called once, on the main thread, unless the component ends first; without a network it is called
/// before the operation returns. Nothing is retried. A null payload sends no body.
class PelmarNetwork final : public Engine::Component {
public:
    PelmarNetwork();

    /// Sent as the "apikey" header unless empty. At first the build's `VORLIN_API_KEY`.
    std::string requestAPIKey;
    float timeoutSeconds = 10;

    static void Get(std::string url, ReqCallback callback);
    static void Post(std::string url, const Engine::Json& payload, ReqCallback callback);
    static void Put(std::string url, const Engine::Json& payload, ReqCallback callback);
    static void Delete(std::string url, const Engine::Json& payload, ReqCallback callback);

    template <class T>
    static void Get(const std::string& url, TypedReqCallback<T> callback) {
        RequestJson({.url = url, .method = "GET"}, {}, std::move(callback));
    }
    template <class T>
    static void Post(const std::string& url, const Engine::Json& payload, TypedReqCallback<T> callback) {
        RequestJson({.url = url, .method = "POST"}, payload, std::move(callback));
    }
    template <class T>
    static void Put(const std::string& url, const Engine::Json& payload, TypedReqCallback<T> callback) {
        RequestJson({.url = url, .method = "PUT"}, payload, std::move(callback));
    }
    template <class T>
    static void Delete(const std::string& url, const Engine::Json& payload, TypedReqCallback<T> callback) {
        RequestJson({.url = url, .method = "DELETE"}, payload, std::move(callback));
    }

    static void VERBOSE(std::string_view text);

private:
    using Completion = std::function<void(const Engine::WebResponse&)>;

    template <class Response>
    static void RequestJson(Engine::WebQuery query, const Engine::Json& payload,
                            std::function<void(const Response&)> callback) {
        Start(std::move(query), payload, [callback = std::move(callback)](const Engine::WebResponse& finished) {
            const Response response = Response::From(finished);
            if (callback) callback(response);
        });
    }

    static void Start(Engine::WebQuery query, const Engine::Json& payload, Completion completion);
    static Routine InternalRequest(Engine::WebQuery query, Completion completion);

    void OnCreate() override;
};

}  // namespace Pelmar::Network
