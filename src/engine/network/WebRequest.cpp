/*
 * Starts a request as soon as it is constructed and runs it on a worker. File addresses are read
 * directly, and the others go through one shared transport. The request and its network job share
 * a flag, which the destructor sets to have the transfer given up.
 */
#include "engine/network/WebRequest.hpp"

#include "engine/network/Uri.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/storage/Files.hpp"
#include "engine/tasks/Workers.hpp"

namespace Pelmar::Engine {
namespace {

constexpr int kStatusOk = 200;

struct TransportInUse {
    std::shared_ptr<IHttpTransport> transport;
};

WebResponse ReadFileAddress(const WebQuery& query) {
    const std::string path = Uri::ToPath(query.url).value_or("");
    if (Files::Size(path) > query.sizeLimit) {
        return {.result = WebResponse::Result::DataProcessingError, .error = "the file is too large"};
    }
    auto content = Files::ReadBytes(path);
    // The result keeps its default, `ConnectionError`, with status 0.
    if (!content) return {.error = "the file cannot be read"};
    return {.result = WebResponse::Result::Success, .statusCode = kStatusOk, .body = std::move(*content)};
}

Task<WebResponse> Begin(WebQuery query, const std::shared_ptr<const std::atomic<bool>>& abandoned) {
    if (Uri::IsFile(query.url)) return Workers::Run([query = std::move(query)] { return ReadFileAddress(query); });

    auto& transport = Runtime::Get<TransportInUse>().transport;
    // Made at the first network request unless one was set before, then kept for later ones.
    if (!transport) transport = IHttpTransport::CreateForPlatform();
    // The job holds its own references to the transport and the flag, so both outlive the request
    // if need be.
    return Workers::Run(
        [transport, abandoned, query = std::move(query)] { return transport->Perform(query, *abandoned); },
        Workers::Lane::Network);
}

}  // namespace

// `abandoned_` is declared before `task_`, so it exists when `Begin` receives it.
WebRequest::WebRequest(WebQuery query)
    : abandoned_(std::make_shared<std::atomic<bool>>(false)), task_(Begin(std::move(query), abandoned_)) {}

WebRequest::~WebRequest() {
    *abandoned_ = true;
}

void WebRequest::UseTransport(std::shared_ptr<IHttpTransport> transport) {
    Runtime::Get<TransportInUse>().transport = std::move(transport);
}

}  // namespace Pelmar::Engine
