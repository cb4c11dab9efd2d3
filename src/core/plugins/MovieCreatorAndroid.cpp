/*
 * Passes frames read back from textures to the device's movie encoder. The constructor initialises
 * the encoder with the file, size and frame rate, so it comes before recording, appending and
 * finishing.
 */
#include "core/plugins/MovieCreatorAndroid.hpp"

#include "engine/graphics/Texture.hpp"
#include "engine/runtime/Log.hpp"

namespace Pelmar::Plugins {

MovieCreatorAndroid::MovieCreatorAndroid(const std::string& tmpFilePath, int videoWidth, int videoHeight, int fps)
    : width_(videoWidth), height_(videoHeight) {
    Log::Message("[MovieCreatorAndroid] Constructor");
    encoder_.Init(tmpFilePath, videoWidth, videoHeight, fps);
}

void MovieCreatorAndroid::StartRecording() {
    Log::Message("[MovieCreatorAndroid] StartRecording");
    encoder_.StartRecording();
}

void MovieCreatorAndroid::Append(const Engine::Texture& texture) {
    // The byte overload below reports every frame as width_ by height_, so only a texture of
    // exactly that size may reach it.
    if (texture.Width() != width_ || texture.Height() != height_) return;
    const Engine::Bitmap frame = texture.ReadPixels();
    Append(frame.Bytes());
}

void MovieCreatorAndroid::Append(const Engine::Texture& texture, int w, int h, int /*size*/) {
    // The crop's own size goes along with its bytes, since it may differ from the video's.
    const Engine::Bitmap frame = texture.ReadPixels().Crop(0, 0, w, h);
    encoder_.AppendFrame(frame.Bytes(), w, h);
}

void MovieCreatorAndroid::Append(Engine::ByteView bytes) {
    encoder_.AppendFrame(bytes, width_, height_);
}

void MovieCreatorAndroid::FinishRecording(std::string_view, std::string_view, std::string_view) {
    Log::Message("[MovieCreatorAndroid] FinishRecording");
    encoder_.FinishRecording();
}

}  // namespace Pelmar::Plugins
