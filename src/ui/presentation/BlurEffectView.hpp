#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/interface/pointer/PointerListeners.hpp"
#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Engine {
class Image;
class Material;
class RawImage;
class Texture;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {

class BetterButton;

/// A backdrop that shows a still, blurred picture of the screen, with a close cross in its top-left corner. It starts
/// transparent.
class BlurEffectView final : public Engine::Component, public Engine::IPointerClickListener {
public:
    static constexpr std::string_view kDefaultCrossName = "BlurEffectViewCloseButton";
    static constexpr Color kDefaultCrossColor = Theme::kPink;
    static constexpr float kCrossOffsetFromTop = 21;
    static constexpr float kCrossOffsetFromLeft = 15;
    static constexpr float kCrossSize = 28;

    static BlurEffectView& Build();

    /// What a closing tap calls.
    std::function<void()> OnClick;

    /// Captures and blurs the screen; acts only once. `crossSpriteName` names a sprite in the folder "ui", and
    /// `crossOffset` counts from the left edge and from the top of the safe area.
    void Init(std::string_view crossSpriteName = kDefaultCrossName, Vec2 crossSize = {kCrossSize, kCrossSize},
              Vec2 crossOffset = {kCrossOffsetFromLeft, kCrossOffsetFromTop}, Color crossColor = kDefaultCrossColor);
    /// Which taps close: those on the backdrop, and those on the cross, which is shown only then.
    void SetClosable(bool backgroundActive, bool iconActive);
    /// Fades in; the cross answers from then on.
    void StartBlur(float duration, std::function<void()> callback = {});
    void ActivateClickEvents();
    /// Fades out.
    void Dismiss(float duration, std::function<void()> callback = {});

    void OnPointerClick(const Engine::PointerEvent& event) override;

    /// The radii of `n` box blurs that together come close to a Gaussian blur.
    static std::vector<int> BoxesForGauss(float sigma, int n);
    /// An opaque copy of a render target's pixels.
    static std::shared_ptr<Engine::Texture> ToTexture2D(const Engine::Texture& renderTexture);

private:
    void Blur();
    void Close();

    Engine::RawImage* image_ = nullptr;
    Engine::LayoutRect* topLeftContainerLayoutRect_ = nullptr;
    BetterButton* closableButton_ = nullptr;
    Engine::Image* cross_ = nullptr;
    std::shared_ptr<Engine::Material> blurMaterial_;
    bool backgroundActive_ = false;
    bool iconActive_ = false;
    bool isInitialized_ = false;
};

}  // namespace Pelmar::UI
