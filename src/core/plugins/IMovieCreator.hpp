#pragma once

#include <string_view>

namespace Pelmar::Engine {
class Texture;
}

namespace Pelmar::Plugins {

/// Makes a movie out of rendered frames.
class IMovieCreator {
public:
    virtual ~IMovieCreator() = default;

    virtual void StartRecording() = 0;
    virtual void Append(const Engine::Texture& texture) = 0;
    /// A movie that plays stored frames forwards and backwards, for a social network.
    virtual void CreateBoomerangMovie(int network, std::string_view framePath, int frameCount,
                                      std::string_view vorlinLogoURL) = 0;
    /// The texts are those of the question whether to keep the movie, where the platform asks it.
    virtual void FinishRecording(std::string_view prompt, std::string_view yes, std::string_view no) = 0;
};

}  // namespace Pelmar::Plugins
