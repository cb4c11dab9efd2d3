/*
 * Draws the shadow as a second image on a separate object, kept just before the owner among its
 * siblings. OnStart finds or creates that object, and UpdateAspect then brings it into step after
 * each frame's updates: parent and order first, then placement, offset and growth, and last the
 * image settings and colour. The shadow is not a child of the owner, so enabling, disabling and
 * destroying are passed on to it explicitly.
 */
#include "ui/widgets/VorlinDropShadow.hpp"

#include "engine/interface/images/Image.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/SceneObject.hpp"
#include "ui/theme/Frame.hpp"

namespace Pelmar::UI {

void VorlinDropShadow::SetColor(Color color) {
    color_ = color;
    if (shadowImage_) shadowImage_->SetColor(color);
}

void VorlinDropShadow::OnStart() {
    image_ = Owner().GetComponent<Engine::Image>();
    // The owner must carry an Image: its name goes into the shadow's name, and its settings are
    // copied from here on.
    const std::string name = ShadowExtension::GenerateShadowName(*image_);
    shadowSceneObject_ = ShadowExtension::GetChildByName(Owner(), name);
    if (!shadowSceneObject_) shadowSceneObject_ = &Engine::SceneObject::CreateRect(name);
    shadowImage_ = &shadowSceneObject_->GetOrAddComponent<Engine::Image>();
    UpdateAspect();
}

void VorlinDropShadow::OnEnable() {
    if (shadowSceneObject_) shadowSceneObject_->SetActive(true);
}

void VorlinDropShadow::OnDisable() {
    if (shadowSceneObject_) shadowSceneObject_->SetActive(false);
}

void VorlinDropShadow::OnDestroy() {
    if (shadowSceneObject_) shadowSceneObject_->Destroy();
}

void VorlinDropShadow::UpdateShadowInHierachy() {
    if (!shadowSceneObject_) return;
    const Engine::LayoutRect& own = GetLayoutRect();
    Engine::LayoutRect& shadow = shadowSceneObject_->GetLayoutRect();
    shadow.SetParent(own.Parent());
    const int ownIndex = own.SiblingIndex();
    const int shadowIndex = shadow.SiblingIndex();
    // Taking the shadow out from before the owner moves the owner down by one, hence the two
    // targets. With the owner at 3, a shadow at 1 goes to 2 and the owner stays at 3; a shadow at
    // 5 goes to 3 and pushes the owner to 4.
    if (shadowIndex != ownIndex - 1) shadow.SetSiblingIndex(shadowIndex < ownIndex ? ownIndex - 1 : ownIndex);
    ShadowExtension::CopyValues(shadow, own);
}

void VorlinDropShadow::UpdateAspect() {
    if (!shadowImage_) return;
    UpdateShadowInHierachy();

    const Engine::LayoutRect& own = GetLayoutRect();
    Engine::LayoutRect& shadow = shadowSceneObject_->GetLayoutRect();
    shadow.SetLocalPosition(own.LocalPosition() + shadowOffset_);
    shadow.SetLocalAngle(own.LocalAngle());
    shadow.SetLocalScale(1);
    ShadowExtension::SetPivot(shadow, Anchor::kCenter);
    // The centred pivot makes the growth equal on opposite sides. A width of 100 with an offset of
    // 1 gives a scale of 1.01, so 101 points. An empty rectangle keeps scale 1, which avoids a
    // division by zero.
    if (own.Width() > 0 && own.Height() > 0) shadow.SetLocalScale(1.f + scaleOffset_ / own.Size());

    ShadowExtension::CopyComponent(*image_, *shadowImage_);
    shadowImage_->SetColor(color_);
}

namespace ShadowExtension {

Engine::SceneObject* GetChildByName(const Engine::SceneObject& sceneObject, std::string_view childName) {
    return sceneObject.FindChild(childName);
}

std::string GenerateShadowName(const Engine::Image& image) {
    return "Shadow-GENERATED-" + image.Owner().Name();
}

void CopyValues(Engine::LayoutRect& layoutRect, const Engine::LayoutRect& target) {
    Frame{target.AnchorMin(), target.AnchorMax(), target.Pivot(), target.AnchoredPosition(), target.SizeDelta()}
        .ApplyTo(layoutRect);
    layoutRect.SetLocalScale(target.LocalScale());
    layoutRect.SetAngle(target.Angle());
}

void SetPivot(Engine::LayoutRect& layoutRect, Vec2 pivot) {
    // Moving the pivot from 0 to 0.5 on a width of 100 at scale 1 shifts the position by 50 along
    // the rectangle's own rotated axis, which cancels the jump that the new pivot alone would
    // cause.
    const Vec2 shift = (pivot - layoutRect.Pivot()) * layoutRect.Size() * layoutRect.LocalScale();
    const Vec2 position = layoutRect.LocalPosition() + Rotated(shift, layoutRect.LocalAngle());
    layoutRect.SetPivot(pivot);
    layoutRect.SetLocalPosition(position);
}

void CopyComponent(const Engine::Image& original, Engine::Image& target) {
    target.CopySettingsFrom(original);
}

}  // namespace ShadowExtension
}  // namespace Pelmar::UI
