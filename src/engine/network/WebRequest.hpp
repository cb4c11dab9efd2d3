#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Bytes.hpp"
#include "engine/tasks/Task.hpp"

namespace Pelmar::Engine {

/// What to ask of an "http", "https" or "file" address.
struct WebQuery {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::string> body;
    /// For the whole exchange.
    float timeoutSeconds = 30;
    /// The largest answer accepted, in bytes.
    std::size_t sizeLimit = 32 << 20;
};

struct WebResponse {
    enum class Result {
        Success,
        /// No whole answer came: no connection, an unknown name, an untrusted certificate, a time-out, a missing file.
        ConnectionError,
        /// The server answered with a status of 400 or more.
        ProtocolError,
        /// The answer is larger than the limit.
        DataProcessingError,
    };

    Result result = Result::ConnectionError;
    /// 0 when no server answered; 200 for a file that was read.
    int statusCode = 0;
    Bytes body;
    /// The cause, for the log.
    std::string error;

    bool Succeeded() const { return result == Result::Success; }
    std::string_view Text() const { return AsText(body); }
};

/// The service that speaks HTTP. Certificates are verified.
class IHttpTransport {
public:
    static std::unique_ptr<IHttpTransport> CreateForPlatform();
    virtual ~IHttpTransport() = default;

    /// Blocks, on a worker thread and on several at once, until the exchange ends or `abandoned` is set.
    virtual WebResponse Perform(const WebQuery& query, const std::atomic<bool>& abandoned) = 0;
};

/// A request under way, which a routine can wait for. Destroying it abandons the transfer.
class WebRequest {
public:
    explicit WebRequest(WebQuery query);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// Puts another transport in the place of the platform's. It is shared because a transfer may outlast the services.
    static void UseTransport(std::shared_ptr<IHttpTransport> transport);

    bool IsDone() const { return task_.IsDone(); }
    /// Blocks unless the request is done.
    WebResponse& Response() const { return task_.Result(); }

private:
    std::shared_ptr<std::atomic<bool>> abandoned_;
    Task<WebResponse> task_;
};

}  // namespace Pelmar::Engine
