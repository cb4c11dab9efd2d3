#include "engine/platform/system/SingleInstance.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

#include "engine/storage/Paths.hpp"

namespace Pelmar::Engine {
namespace {

constexpr const char* kSocketName = "links";
constexpr int kHandOverAttempts = 100;
constexpr std::chrono::milliseconds kHandOverPause(30);

// A socket's address holds about a hundred bytes, fewer than a data folder's path may have, so the folder is named by
// its descriptor.
sockaddr_un SocketAddressIn(const FileDescriptor& folder) {
    sockaddr_un address{.sun_family = AF_UNIX};
    fmt::format_to_n(address.sun_path, sizeof address.sun_path - 1, "/proc/self/fd/{}/{}", folder.Get(), kSocketName);
    return address;
}

FileDescriptor OpenLinkSocket() {
    return FileDescriptor(::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

}  // namespace

SingleInstance::SingleInstance(const std::string& dataFolder, std::string_view link)
    : role_(Negotiate(Paths::Join(dataFolder, ".instance"), link)) {}

SingleInstance::Role SingleInstance::Negotiate(const std::string& folder, std::string_view link) {
    ::mkdir(folder.c_str(), S_IRWXU);
    folder_ = FileDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder_ || ::fchmod(folder_.Get(), S_IRWXU) != 0) return Fail("cannot use " + folder);

    // The other game may be just starting, and not listen yet, or just ending.
    for (int attempt = 0; attempt < kHandOverAttempts; ++attempt) {
        if (::flock(folder_.Get(), LOCK_EX | LOCK_NB) == 0) return Listen();
        if (errno != EWOULDBLOCK) return Fail("cannot lock " + folder);
        if (link.size() > kLongestMessage) {
            errno = EMSGSIZE;
            return Fail("cannot hand the link to the running game");
        }
        if (Send(link)) return Role::HandedOver;
        std::this_thread::sleep_for(kHandOverPause);
    }
    return Fail("another game uses this data folder and does not answer");
}

SingleInstance::Role SingleInstance::Listen() {
    ::unlinkat(folder_.Get(), kSocketName, 0);
    socket_ = OpenLinkSocket();
    const sockaddr_un address = SocketAddressIn(folder_);
    // On a file system without sockets the lock still protects the save, and only the hand-over is lost.
    if (::bind(socket_.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) socket_.Close();
    return Role::Primary;
}

bool SingleInstance::Send(std::string_view link) const {
    const sockaddr_un address = SocketAddressIn(folder_);
    const FileDescriptor sender = OpenLinkSocket();
    return ::sendto(sender.Get(), link.data(), link.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&address),
                    sizeof address) >= 0;
}

SingleInstance::Role SingleInstance::Fail(std::string_view what) {
    error_ = fmt::format("{}: {}", what, std::generic_category().message(errno));
    return Role::Failed;
}

std::optional<std::string> SingleInstance::Receive() {
    if (!socket_) return std::nullopt;
    // A longer link arrives one byte too long, and so is refused rather than cut to a link that looks whole.
    std::array<char, kLongestMessage + 1> buffer;
    const ssize_t length = ::recv(socket_.Get(), buffer.data(), buffer.size(), 0);
    if (length < 0) return std::nullopt;
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace Pelmar::Engine
