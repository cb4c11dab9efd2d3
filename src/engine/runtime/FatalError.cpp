/*
 * Keeps the fatal reason as a runtime service, so each run starts without one.
 */
#include "engine/runtime/FatalError.hpp"

#include <utility>

#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine::FatalError {
namespace {

struct RaisedError {
    std::optional<std::string> reason;
};

}  // namespace

void Raise(std::string reason) {
    // Later calls keep the first reason but still request the quit.
    if (!Reason()) Runtime::Get<RaisedError>().reason = std::move(reason);
    Runtime::Current().RequestQuit();
}

const std::optional<std::string>& Reason() {
    return Runtime::Get<RaisedError>().reason;
}

}  // namespace Pelmar::Engine::FatalError
