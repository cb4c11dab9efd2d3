#pragma once

#include <fmt/format.h>
#include <httplib.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

namespace Pelmar::Testing {

/// Runs a server on a free port of the loopback address until it goes. Only the programs that link the HTTP server
/// library include this.
class Listening {
public:
    explicit Listening(httplib::Server& server)
        : server_(server),
          port_(server.bind_to_any_port("127.0.0.1")),
          thread_([&server] { server.listen_after_bind(); }) {
        ::setenv("no_proxy", "127.0.0.1", 1);
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Listening() { server_.stop(); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

    std::string Url(std::string_view path, std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port_, path);
    }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

}  // namespace Pelmar::Testing
