/*
 * Scopes a choice between two social networks inside a struct.
 */
#pragma once

namespace Pelmar::Vorlin {

struct SocialNetwork {
    enum class NETWORK { FACEBOOK, INSTAGRAM };
};

}  // namespace Pelmar::Vorlin
