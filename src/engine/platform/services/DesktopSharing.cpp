#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <vector>

#include "engine/network/Uri.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/services/Sharing.hpp"

namespace Pelmar::Engine {
namespace {

/// Runs the desktop's handler of addresses. The address is one argument and meets no shell.
class DesktopOpener final : public IAddressOpener {
public:
    ~DesktopOpener() override { CollectEndedHandlers(); }

    void OpenUrl(const std::string& address) override {
        // Anything without a scheme would be taken for an option or a file.
        if (Uri::Scheme(address).empty()) return Log::Error("Cannot open '{}', which is not an address", address);
        CollectEndedHandlers();
        if (const int error = Spawn("xdg-open", address); error != 0) {
            Log::Error("Cannot start xdg-open: {}", std::generic_category().message(error));
        }
    }

private:
    int Spawn(std::string program, std::string argument) {
        // A session of its own keeps the browser open when the game is interrupted from its terminal.
        posix_spawnattr_t attributes;
        ::posix_spawnattr_init(&attributes);
        sigset_t none;
        ::sigemptyset(&none);
        ::posix_spawnattr_setsigmask(&attributes, &none);
        ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);

        char* const arguments[] = {program.data(), argument.data(), nullptr};
        pid_t handler = 0;
        const int error = ::posix_spawnp(&handler, program.c_str(), nullptr, &attributes, arguments, environ);
        ::posix_spawnattr_destroy(&attributes);
        if (error == 0) handlers_.push_back(handler);
        return error;
    }

    void CollectEndedHandlers() {
        std::erase_if(handlers_, [](pid_t handler) { return ::waitpid(handler, nullptr, WNOHANG) != 0; });
    }

    std::vector<pid_t> handlers_;
};

/// A desktop has no share sheet: a text opens as a new mail, and a file in its viewer, to be saved or sent from there.
class DesktopShareSheet final : public IShareSheet {
public:
    void ShareText(const std::string& text) override {
        Service<IAddressOpener>().OpenUrl("mailto:?body=" + Uri::Escape(text));
    }

    void ShareLocalSavedFile(const std::string& escapedPath) override {
        Service<IAddressOpener>().OpenUrl("file://" + escapedPath);
    }
};

}  // namespace

std::unique_ptr<IAddressOpener> IAddressOpener::CreateForPlatform() {
    return std::make_unique<DesktopOpener>();
}

std::unique_ptr<IShareSheet> IShareSheet::CreateForPlatform() {
    return std::make_unique<DesktopShareSheet>();
}

}  // namespace Pelmar::Engine
