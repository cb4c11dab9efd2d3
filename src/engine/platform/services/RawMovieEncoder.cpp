/*
 * Records a movie by converting each RGBA frame to three full planes of YUV and adding it to a
 * file. The calls go Init, StartRecording, AppendFrame for each frame, FinishRecording.
 * StartRecording replaces the file with a header alone, and each frame is then appended whole, so
 * finishing has nothing left to write.
 */
#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/services/Sharing.hpp"
#include "engine/storage/Files.hpp"

namespace Pelmar::Engine {
namespace {

constexpr std::size_t kBytesPerPixel = 4;

/// How one plane of a frame follows from red, green and blue (BT.601, studio range).
struct ColorPlane {
    float offset, red, green, blue;
};
// White gives 16 + 255 * 0.8588 = 235 in the first plane. The factors of the other two add up to
// zero, so any grey gives 128 there, and pure blue gives 128 + 112 = 240. Results stay within 16
// to 240, so they fit a byte without clamping.
constexpr ColorPlane kColorPlanes[] = {
    {16, 0.2568f, 0.5041f, 0.0979f}, {128, -0.1482f, -0.2910f, 0.4392f}, {128, 0.4392f, -0.3678f, -0.0714f}};

std::size_t PixelCount(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A movie frame cannot be empty");
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

/// Writes uncompressed YUV4MPEG2, which video players open and which needs no codec.
class RawMovieEncoder final : public IMovieEncoder {
public:
    void Init(const std::string& filePath, int width, int height, int framesPerSecond) override {
        path_ = filePath;
        width_ = width;
        height_ = height;
        framesPerSecond_ = framesPerSecond;
        recording_ = false;
    }

    void StartRecording() override {
        Files::WriteText(path_,
                         fmt::format("YUV4MPEG2 W{} H{} F{}:1 Ip A1:1 C444\n", width_, height_, framesPerSecond_))
            .OrThrow();
        // Set only after the header is written: if that throws, AppendFrame goes on refusing
        // frames.
        recording_ = true;
    }

    void AppendFrame(ByteView pixels, int width, int height) override {
        if (!recording_) throw std::logic_error("No movie is being recorded");
        if (pixels.size() != PixelCount(width, height) * kBytesPerPixel) {
            throw std::invalid_argument("The frame does not have the stated size");
        }
        Bytes frame = ToBytes("FRAME\n");
        for (const ColorPlane& plane : kColorPlanes) {
            // The rows of `pixels` run from bottom to top and those of the file from top to
            // bottom, so the last row goes first.
            for (int y = height_ - 1; y >= 0; --y) {
                for (int x = 0; x < width_; ++x) {
                    // Takes the nearest pixel when the frame differs in size from the movie. From
                    // 2 pixels to 4, columns 0, 1, 2, 3 read 0, 0, 1, 1.
                    const std::size_t source = static_cast<std::size_t>(y * height / height_) * width +
                                               static_cast<std::size_t>(x * width / width_);
                    const std::uint8_t* rgb = &pixels[source * kBytesPerPixel];
                    const float level = plane.offset + plane.red * rgb[0] + plane.green * rgb[1] + plane.blue * rgb[2];
                    frame.push_back(static_cast<std::uint8_t>(std::lround(level)));
                }
            }
        }
        Files::Append(path_, frame).OrThrow();
    }

    void FinishRecording() override { recording_ = false; }

private:
    std::string path_;
    int width_ = 0;
    int height_ = 0;
    int framesPerSecond_ = 0;
    bool recording_ = false;
};

}  // namespace

std::unique_ptr<IMovieEncoder> IMovieEncoder::CreateForPlatform() {
    return std::make_unique<RawMovieEncoder>();
}

}  // namespace Pelmar::Engine
