/*
 * Fits images to the screen's density when their components start: one component picks between two
 * sprites, the other scales the border of a sliced image. Both act on the image of their own
 * object and do nothing if it has none.
 */
#include "app/data/components/ScaleFactorImages.hpp"

#include "core/device/DeviceUtility.hpp"
#include "engine/interface/images/Image.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Vorlin {

float ScaleFactorImageSelector::GetScaleFactor() {
    return DeviceUtility::ScaleFactor();
}

void ScaleFactorImageSelector::OnStart() {
    if (auto* image = Owner().GetComponent<Engine::Image>()) {
        // Densities below 3 take the 2x sprite, 2.75 as well as 1.
        image->SetSprite(GetScaleFactor() >= 3 ? spriteOblong3x_ : spriteOblong2x_);
    }
}

void SlicedImageScaleFactorController::OnStart() {
    // At a scale factor of 3 the border scale is 1/3, so a border of 30 pixels is drawn 10 points
    // wide.
    if (auto* image = Owner().GetComponent<Engine::Image>()) image->SetBorderScale(1 / DeviceUtility::ScaleFactor());
}

}  // namespace Pelmar::Vorlin
