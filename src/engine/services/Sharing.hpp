#pragma once

#include <memory>
#include <string>

#include "engine/data/Bytes.hpp"
#include "engine/services/Service.hpp"

namespace Pelmar::Engine {

/// Offers a text or a file to the player's other apps.
class IShareSheet {
public:
    static std::unique_ptr<IShareSheet> CreateForPlatform();
    virtual ~IShareSheet() = default;

    virtual void ShareText(const std::string& text) = 0;
    /// `escapedPath` is an absolute path, percent-encoded.
    virtual void ShareLocalSavedFile(const std::string& escapedPath) = 0;
};

/// Hands an address to the app that the system has for it.
class IAddressOpener {
public:
    static std::unique_ptr<IAddressOpener> CreateForPlatform();
    virtual ~IAddressOpener() = default;

    virtual void OpenUrl(const std::string& address) = 0;
};

/// Records a movie file frame by frame, one at a time. Frames are RGBA, bottom row first. Failures are thrown.
class IMovieEncoder {
public:
    static std::unique_ptr<IMovieEncoder> CreateForPlatform();
    virtual ~IMovieEncoder() = default;

    virtual void Init(const std::string& filePath, int width, int height, int framesPerSecond) = 0;
    virtual void StartRecording() = 0;
    /// A frame of another size than the movie's is stretched to it.
    virtual void AppendFrame(ByteView pixels, int width, int height) = 0;
    virtual void FinishRecording() = 0;
};

}  // namespace Pelmar::Engine
