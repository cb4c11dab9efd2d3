/*
 * Builds a ServerResponse from a finished web request: it fills the dictionary first, then derives
 * the error from the dictionary's "error" member. The order matters, because a connection failure
 * writes its own code there and is then parsed like one sent by the server.
 */
#include "core/network/ServerResponse.hpp"

#include <utility>

#include "engine/runtime/Log.hpp"

namespace Pelmar::Network {

ServerResponse ServerResponse::From(const Engine::WebResponse& finished) {
    namespace Errors = PelmarNetworkErrorExtensions;

    ServerResponse response;
    if (finished.result == Engine::WebResponse::Result::ConnectionError) {
        response.RawDictionary.Set("error", Errors::ErrorCode(PelmarNetworkError::NoNetwork));
    } else if (auto body = Engine::Json::Parse(finished.Text()); body && body->IsObject()) {
        response.RawDictionary = std::move(*body);
    }

    if (WebRequestExtensions::HTTPErrorOccured(finished)) {
        // The returned flag can be ignored, as a miss has already stored UnknownError. An answered
        // 404 with {"error": "pelmar/email-exists"} gives EmailExists.
        Errors::TryParseToError(response.RawDictionary["error"].AsString(), response.Error.emplace());
        // A refused certificate and a time-out both reach the caller as no network; the log tells them apart.
        const bool unanswered = finished.result == Engine::WebResponse::Result::ConnectionError;
        if (unanswered && !finished.error.empty()) {
            Log::Error("<<< NetAPI Error:{} ({})", Errors::ErrorCode(*response.Error), finished.error);
        } else {
            Log::Error("<<< NetAPI Error:{}", Errors::ErrorCode(*response.Error));
        }
    }
    return response;
}

bool WebRequestExtensions::HTTPErrorOccured(const Engine::WebResponse& finished) {
    constexpr int kFirstSuccessStatus = 200;
    constexpr int kLastSuccessStatus = 299;
    // The status is tested as well, so a completed request with status 304 still counts as an
    // error.
    return !finished.Succeeded() || finished.statusCode < kFirstSuccessStatus ||
           finished.statusCode > kLastSuccessStatus;
}

}  // namespace Pelmar::Network
