#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/system/FileDescriptor.hpp"

namespace Pelmar::Engine {

/// Keeps two games from running on one data folder, where both would write the same save.
///
/// The first holds a lock, which the system releases however the process ends, and listens on a socket that only this
/// user can open. A later launch hands its link over that socket.
class SingleInstance {
public:
    enum class Role {
        /// This is the only game on the folder for as long as the object lives.
        Primary,
        /// Another game runs there and has been given the link; this one must exit.
        HandedOver,
        /// Neither could be done; see `Error`.
        Failed,
    };

    /// The longest link that the socket carries whole, in bytes. A longer one is not sent, and one that arrives longer
    /// arrives one byte too long, so that the game refuses it rather than take it cut to a link that looks whole.
    static constexpr std::size_t kLongestMessage = 4096;

    /// `link` may be empty.
    SingleInstance(const std::string& dataFolder, std::string_view link);

    Role Outcome() const { return role_; }
    const std::string& Error() const { return error_; }

    /// The link of the next launch that was handed over (empty when it had none), without blocking. Any process of this
    /// user may write to the socket, so check it.
    std::optional<std::string> Receive();

private:
    Role Negotiate(const std::string& folder, std::string_view link);
    Role Listen();
    bool Send(std::string_view link) const;
    Role Fail(std::string_view what);

    FileDescriptor folder_;
    FileDescriptor socket_;
    std::string error_;
    Role role_;
};

}  // namespace Pelmar::Engine
