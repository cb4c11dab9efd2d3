#pragma once

#include <functional>
#include <optional>

#include "core/network/PelmarNetworkError.hpp"
#include "engine/data/Json.hpp"
#include "engine/network/WebRequest.hpp"

namespace Pelmar::Network {

/// What the web API answered.
struct ServerResponse {
    /// Absent when the request succeeded.
    std::optional<PelmarNetworkError> Error;
    /// The body's members; an empty object when the body is not a JSON object.
    Engine::Json RawDictionary = Engine::Json::Object();

    /// Logs the error, if there is one.
    static ServerResponse From(const Engine::WebResponse& finished);
};

/// An answer whose body is also read by `static std::optional<T> T::FromJson(const Engine::Json&)`.
template <class T>
struct TypedServerResponse : ServerResponse {
    std::optional<T> Value;

    static TypedServerResponse From(const Engine::WebResponse& finished) {
        const auto body = Engine::Json::Parse(finished.Text());
        return {ServerResponse::From(finished), body ? T::FromJson(*body) : std::nullopt};
    }
};

using ReqCallback = std::function<void(const ServerResponse&)>;
template <class T>
using TypedReqCallback = std::function<void(const TypedServerResponse<T>&)>;

namespace WebRequestExtensions {

/// True unless the request succeeded with a status from 200 to 299.
bool HTTPErrorOccured(const Engine::WebResponse& finished);

}  // namespace WebRequestExtensions

}  // namespace Pelmar::Network
