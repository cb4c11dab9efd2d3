/*
 * Picks a frame from the running time at each update and puts it into the raw image. No position
 * is stored, so a slow update skips frames instead of slowing the loop down.
 */
#include "app/data/components/SpritesToGif.hpp"

#include "engine/interface/images/RawImage.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Vorlin {

void SpritesToGif::OnCreate() {
    // An image assigned beforehand is kept; the object's own is only the fallback.
    if (!image) image = Owner().GetComponent<Engine::RawImage>();
    Log::Assert(image, "SpritesToGif cannot be initialized without image component");
}

void SpritesToGif::OnUpdate() {
    // The check for empty frames also guards the remainder below, which would otherwise divide by
    // zero.
    if (!image || frames.empty()) return;
    // At 20 frames per second and a time of 1.33 s the product 26.6 is cut to 26, which in a loop
    // of 8 frames gives index 2.
    const std::size_t index = static_cast<std::size_t>(Engine::Time::Now() * framesPerSecond) % frames.size();
    image->SetTexture(frames[index]);
    Log::Message("{}", index);
}

}  // namespace Pelmar::Vorlin
