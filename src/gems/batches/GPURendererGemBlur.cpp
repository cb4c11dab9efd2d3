/*
 * Draws gems with an optional smear along their motion. A blurring batch remembers where its gems
 * stood at the last late update, turns the distance since then into a smear vector, and uploads it
 * with the sprite data; a batch without blur uploads as the sharp gems do. The smear's duration
 * and weights are global: the duration is read at each update, while the weights are pushed to the
 * batches when they are built and when the weight changes.
 */
#include "gems/batches/GPURendererGemBlur.hpp"

#include <array>
#include <cmath>
#include <numeric>

#include "engine/runtime/Time.hpp"

namespace Pelmar::Gems {
namespace {

using BlurKernel = std::array<float, 9>;

/// The weights add up to 1.
BlurKernel GaussianKernel(float deviation) {
    BlurKernel kernel;
    for (std::size_t index = 0; index < kernel.size(); ++index) {
        // Distance from the middle sample, index 4, in deviations: with a deviation of 5 the end
        // samples lie at -0.8 and 0.8, and weigh exp(-0.32), about 0.73, before the division by
        // the sum.
        const float distance = (static_cast<float>(index) - (kernel.size() - 1) / 2.f) / deviation;
        kernel[index] = std::exp(-distance * distance / 2);
    }
    const float sum = std::accumulate(kernel.begin(), kernel.end(), 0.f);
    for (float& weight : kernel) weight /= sum;
    return kernel;
}

struct GlobalBlur {
    float duration = 1.f / 650;
    float weight = 5;
    // Computed from `weight`, so it must stay declared after it.
    BlurKernel kernel = GaussianKernel(weight);

    static GlobalBlur& Get() { return Engine::Runtime::Get<GlobalBlur>(); }
};

}  // namespace

GPURendererGemBlur::GPUSprite GPURendererGemBlur::CreateNewSprite(const Engine::TexturePtr& texArray,
                                                                  const Engine::MaterialPtr& inMaterial, Vec2 size,
                                                                  const Engine::Transform& spriteTransform,
                                                                  bool useBlur, int sortingLayerIndex,
                                                                  int sortingOrder) {
    GPURendererGemBlur& batch = GetOrCreateRenderer({inMaterial, texArray, sortingLayerIndex, sortingOrder}, useBlur);
    const GPUSprite sprite = batch.AddNewGPUSprite(size, PRSOf(spriteTransform));
    // Starts the gem with no motion; otherwise its first smear would run from the origin or from
    // where the slot's former gem stood.
    TempSetBlurPreviousPosition(sprite, spriteTransform.Position());
    return sprite;
}

GPURendererGemBlur::GPUSprite GPURendererGemBlur::ChangeSpriteSortingLayer(
    const GPUSprite& sprite, int newSortingLayerIndex, int newSortingOrder, bool useBlur,
    const Engine::MaterialPtr& overrideMaterial) {
    const GPURendererGemBlur& batch = *sprite.Renderer;
    if (batch.IsSortedAt(newSortingLayerIndex, newSortingOrder)) return sprite;

    // An override replaces the material but not the texture, which comes from the old batch.
    const Kind kind(overrideMaterial ? overrideMaterial : batch.SharedMaterial(), batch.SharedMaterial()->MainTexture(),
                    newSortingLayerIndex, newSortingOrder);
    const GPUSprite moved = MoveSprite(sprite, GetOrCreateRenderer(kind, useBlur));
    // The base's move does not carry the previous position over. Taking it from the old slot keeps
    // the smear unbroken across the change; coming from a sharp batch, the gem starts at rest.
    TempSetBlurPreviousPosition(moved, batch.isUsingBlur_ ? batch.previousPos_[sprite.index] : Vec2(GetPRS(moved)));
    return moved;
}

void GPURendererGemBlur::TempSetBlurPreviousPosition(const GPUSprite& sprite, Vec2 pos) {
    // A sharp batch has no entries to write to.
    if (sprite.Renderer->isUsingBlur_) sprite.Renderer->previousPos_[sprite.index] = pos;
}

float GPURendererGemBlur::GetGlobalBlurDuration() {
    return GlobalBlur::Get().duration;
}

void GPURendererGemBlur::SetGlobalBlurDuration(float duration) {
    GlobalBlur::Get().duration = duration;
}

float GPURendererGemBlur::GetGlobalBlurWeight() {
    return GlobalBlur::Get().weight;
}

void GPURendererGemBlur::SetGlobalBlurWeight(float weight) {
    GlobalBlur& blur = GlobalBlur::Get();
    if (weight == blur.weight) return;
    blur.weight = weight;
    blur.kernel = GaussianKernel(weight);
    // Reaches the batches that already exist; later ones read the kernel in their constructor.
    for (const auto& batch : Renderers().All()) static_cast<GPURendererGemBlur&>(*batch).SetBlurAlphaArray();
}

GPURendererGemBlur::GPURendererGemBlur(const Kind& kind, bool useBlur)
    : GPUGemSprites(kind),
      isUsingBlur_(useBlur),
      dataBlur_(useBlur ? kCapacity : 0, Vec4(0)),
      previousPos_(dataBlur_.size(), Vec2(0)) {
    SetBlurAlphaArray();
}

void GPURendererGemBlur::RendererLateUpdate() {
    if (!isUsingBlur_) {
        UploadSharpGems();
        return;
    }
    const float frameSeconds = Engine::Time::Delta();
    // Scales a frame's motion to the blur's duration: if the duration is a tenth of the frame, a
    // gem that moved 2 units gets a smear of 0.2. A frame of no length gives no smear, and no
    // division by zero.
    const float shareOfMove = frameSeconds > 0 ? GetGlobalBlurDuration() / frameSeconds : 0;
    for (int slot = 0; slot < Slots().HighWaterMark(); ++slot) {
        const Vec2 position(dataPRS_[slot]);
        dataBlur_[slot] = {(position - previousPos_[slot]) * shareOfMove, 0, 0};
        previousPos_[slot] = position;
    }
    // Uploaded first, because its result matters to the reach: when a gem stops, its place stays
    // the same but its smear falls to zero, and the reach must still be worked out again.
    const bool smeared = Upload("_BlurData_GemBlur", dataBlur_);
    UploadSprites("_PRS_GemBlur", "_SizeAlpha_GemBlur", dataBlur_, smeared);
}

void GPURendererGemBlur::SetBlurAlphaArray() {
    if (auto* renderer = GetMeshRenderer())
        renderer->Properties().SetFloatArray("_BlurAlphaArray", GlobalBlur::Get().kernel);
}

}  // namespace Pelmar::Gems
