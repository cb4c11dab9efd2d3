/*
 * Performs HTTP requests with libcurl, blocking the calling thread until the answer is whole, the
 * request fails or the caller abandons it. Each request gets a CurlTransfer with handles of its
 * own, so requests share no state beyond libcurl's global setup. Run configures the easy handle,
 * Transfer drives it through a multi handle so that the abandon flag can be checked between steps,
 * and Receive gathers the body.
 */
#include <curl/curl.h>

#include <memory>

#include "engine/network/WebRequest.hpp"

namespace Pelmar::Engine {
namespace {

constexpr int kAbandonCheckMilliseconds = 20;
constexpr long kMostRedirections = 5;
constexpr long kFirstErrorStatus = 400;
constexpr float kMillisecondsInSecond = 1000;

template <class T, auto Release>
using CurlPointer = std::unique_ptr<T, decltype([](T* resource) { Release(resource); })>;

/// One exchange with a server.
class CurlTransfer {
public:
    explicit CurlTransfer(const WebQuery& query) : query_(query) {}

    // Good for one call, as the body is moved out into the response.
    WebResponse Run(const std::atomic<bool>& abandoned) {
        if (!easy_ || !multi_ || !AddHeaders()) return {.error = "the request cannot be made"};
        Configure();

        curl_multi_add_handle(multi_.get(), easy_.get());
        const CURLcode outcome = Transfer(abandoned);
        curl_multi_remove_handle(multi_.get(), easy_.get());

        // Must come before the look at `outcome`: when Receive refuses data, libcurl reports only
        // a failed write, which would hide the real reason.
        if (tooLarge_) return {.result = WebResponse::Result::DataProcessingError, .error = "the answer is too large"};
        if (outcome != CURLE_OK) return {.error = curl_easy_strerror(outcome)};

        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // A 404 keeps its body beside the error "HTTP status 404". A redirection that was not
        // followed, such as 302, counts as a success and shows in the status code.
        const bool refused = status >= kFirstErrorStatus;
        return {.result = refused ? WebResponse::Result::ProtocolError : WebResponse::Result::Success,
                .statusCode = static_cast<int>(status),
                .body = std::move(body_),
                .error = refused ? "HTTP status " + std::to_string(status) : ""};
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    bool AddHeaders() {
        for (const auto& [name, value] : query_.headers) {
            const std::string line = name + ": " + value;
            // A line break in a name or value would end the header and begin another, so the whole
            // request is refused.
            if (line.find_first_of("\r\n") != std::string::npos) return false;
            headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
        }
        return true;
    }

    void Configure() {
        Set(CURLOPT_URL, query_.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for its timeouts, which would disturb a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(query_.timeoutSeconds * kMillisecondsInSecond));
        Set(CURLOPT_HTTPHEADER, headers_.get());
        Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
        Set(CURLOPT_WRITEDATA, this);

        // Headers may hold a key and a body may hold the player's words: neither follows a redirection to another host.
        Set(CURLOPT_FOLLOWLOCATION, query_.headers.empty() && !query_.body ? 1L : 0L);
        Set(CURLOPT_MAXREDIRS, kMostRedirections);
        // A request that began with https may not be led down to plain http, while one that began
        // with http may go to either.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, query_.url.starts_with("http:") ? "http,https" : "https");

        Set(CURLOPT_CUSTOMREQUEST, query_.method.c_str());
        if (query_.body || query_.method != "GET") {
            // The stated length lets a body hold zero bytes. libcurl does not copy the body, so
            // the query must stay unchanged until the transfer ends.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(query_.body ? query_.body->size() : 0));
            Set(CURLOPT_POSTFIELDS, query_.body ? query_.body->c_str() : "");
        }
    }

    CURLcode Transfer(const std::atomic<bool>& abandoned) {
        int running = 0;
        // The poll wakes after 20 ms at the latest, which bounds how long an abandoned request
        // lingers while the server is silent.
        while (!abandoned && curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi_.get(), nullptr, 0, kAbandonCheckMilliseconds, nullptr);
        }
        int remaining = 0;
        const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining);
        // An abandoned transfer has left no message, and so counts as aborted. The result is
        // copied here because the message does not outlive the handle's removal in Run.
        return message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t length, void* self) {
        auto& transfer = *static_cast<CurlTransfer*>(self);
        // With a limit of 1000 and 900 bytes held, a piece of 100 still fits, but one of 200 is
        // dropped whole. Returning less than `length` makes libcurl stop the transfer.
        transfer.tooLarge_ = transfer.body_.size() + length > transfer.query_.sizeLimit;
        if (transfer.tooLarge_) return 0;
        transfer.body_.insert(transfer.body_.end(), data, data + length);
        return length;
    }

    const WebQuery& query_;
    // Declared before the easy handle, and so freed after it, because libcurl uses the list
    // without copying it.
    CurlPointer<curl_slist, curl_slist_free_all> headers_;
    CurlPointer<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    CurlPointer<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    Bytes body_;
    bool tooLarge_ = false;
};

class CurlTransport final : public IHttpTransport {
public:
    CurlTransport() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlTransport() override { curl_global_cleanup(); }

    WebResponse Perform(const WebQuery& query, const std::atomic<bool>& abandoned) override {
        return CurlTransfer(query).Run(abandoned);
    }
};

}  // namespace

std::unique_ptr<IHttpTransport> IHttpTransport::CreateForPlatform() {
    return std::make_unique<CurlTransport>();
}

}  // namespace Pelmar::Engine
