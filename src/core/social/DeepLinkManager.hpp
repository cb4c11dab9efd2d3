#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/Event.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Social {

/// Stands in the start scene, receives the addresses with which the system opens the game, and cuts them into segments.
class DeepLinkManager final : public Engine::Component {
public:
    using Segments = std::vector<std::string>;

    static constexpr std::string_view kDefaultUrl = "";

    /// Logs an error and gives null when the scene has none.
    static DeepLinkManager* Instance();

    /// What follows "://", split at every "/"; one empty segment when there is no "://".
    static Segments PayLoadFromUrl(std::string_view url);

    /// The last address received, that of the launch included.
    const std::string& Url() const { return url_; }
    void SetUrl(std::string url) { url_ = std::move(url); }
    /// Its segments; none until there has been an address.
    const std::optional<Segments>& PayLoad() const { return payLoad_; }
    void SetPayLoad(std::optional<Segments> payLoad) { payLoad_ = std::move(payLoad); }

    /// Acts as if the system had sent the address.
    void FakeDeeplink(const std::string& url) { OnDeepLinkActivated(url); }

    /// Raised for an address that arrives while the game runs, and not for that of the launch.
    Engine::Event<const Segments&> OnDeepLinkEvent;

private:
    void OnCreate() override;
    void OnDeepLinkActivated(const std::string& url);

    std::string url_{kDefaultUrl};
    std::optional<Segments> payLoad_;
};

}  // namespace Pelmar::Social
