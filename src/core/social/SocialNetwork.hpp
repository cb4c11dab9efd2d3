#pragma once

namespace Pelmar::Social {

/// The networks that a picture may be shared to.
struct SocialNetwork {
    enum class NETWORK { FACEBOOK, INSTAGRAM };
};

}  // namespace Pelmar::Social
