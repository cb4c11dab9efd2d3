#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {
class Image;
}

namespace Pelmar::UI {

/// Gives the image of its object a shadow: a copy in one colour on a sibling just behind it, shifted and grown, which
/// it makes in its first frame and keeps in step from then on.
class VorlinDropShadow final : public Engine::Component {
public:
    Vec2 ShadowOffset() const { return shadowOffset_; }
    void SetShadowOffset(Vec2 offset) { shadowOffset_ = offset; }
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    /// Points added to the shadow's width and height.
    Vec2 ScaleMultiplier() const { return scaleOffset_; }
    void SetScaleMultiplier(Vec2 offset) { scaleOffset_ = offset; }

    void UpdateShadowInHierachy();
    void UpdateAspect();

private:
    void OnStart() override;
    void OnAfterUpdate() override { UpdateAspect(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Vec2 shadowOffset_{0, 0};
    Color color_ = Color::Black();
    Vec2 scaleOffset_{1, 1};
    Handle<Engine::Image> image_;
    Handle<Engine::Image> shadowImage_;
    Handle<Engine::SceneObject> shadowSceneObject_;
};

namespace ShadowExtension {

Engine::SceneObject* GetChildByName(const Engine::SceneObject& sceneObject, std::string_view childName);
std::string GenerateShadowName(const Engine::Image& image);
/// Gives `layoutRect` the placement of `target`.
void CopyValues(Engine::LayoutRect& layoutRect, const Engine::LayoutRect& target);
/// Leaves the rectangle where it is on screen.
void SetPivot(Engine::LayoutRect& layoutRect, Vec2 pivot);
/// Every setting but the colour and the material.
void CopyComponent(const Engine::Image& original, Engine::Image& target);

}  // namespace ShadowExtension
}  // namespace Pelmar::UI
