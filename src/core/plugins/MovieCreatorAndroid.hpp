#pragma once

#include <string>

#include "core/plugins/IMovieCreator.hpp"
#include "engine/services/Sharing.hpp"

namespace Pelmar::Plugins {

/// Records through the device's movie encoder, whose failures reach the caller.
class MovieCreatorAndroid final : public IMovieCreator {
public:
    MovieCreatorAndroid(const std::string& tmpFilePath, int videoWidth, int videoHeight, int fps);

    void StartRecording() override;
    /// A texture of another size than the video's is passed over.
    void Append(const Engine::Texture& texture) override;
    /// The `w` by `h` pixels at the texture's origin, stretched to the video's size. `size` is their length in bytes.
    void Append(const Engine::Texture& texture, int w, int h, int size);
    /// RGBA, bottom row first.
    void Append(Engine::ByteView bytes);
    /// Does nothing on this platform.
    void CreateBoomerangMovie(int, std::string_view, int, std::string_view) override {}
    void FinishRecording(std::string_view prompt, std::string_view yes, std::string_view no) override;

private:
    int width_;
    int height_;
    Engine::IMovieEncoder& encoder_ = Engine::Service<Engine::IMovieEncoder>();
};

}  // namespace Pelmar::Plugins
