#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/runtime/Event.hpp"
#include "engine/scene/Component.hpp"
#include "ui/callouts/CalloutSettings.hpp"

namespace Pelmar::Engine {
class CanvasGroup;
class Font;
struct FontMaterial;
class Image;
class Label;
class RigidBody;
class SpringJoint;
class SpriteRenderer;
}  // namespace Pelmar::Engine

namespace Pelmar::Components {

/// A balloon with a title and a subtitle that floats on a string above a body. It breaks free when it is pulled too
/// hard, when the body goes or when its time is up, and then flies off the top of the screen.
class Callout final : public Engine::Component {
public:
    static Callout& Build();

    /// Ties a new call-out `anchorOffset` above the body's centre. False when the body has one already, which is then
    /// given in `callout`. Without `settings`, the manager's default ones.
    static bool TryCreateOn(Engine::RigidBody& body, float anchorOffset, Handle<Callout>& callout,
                            const CalloutSettings* settings = nullptr);

    Engine::Event<> OnDisplay;
    Engine::Event<> OnDisplayEnd;
    Engine::Event<> OnRelease;

    const std::string& Text() const;
    void SetText(std::string text);
    const std::string& SubText() const;
    void SetSubText(std::string text);
    Color GetColor() const;
    void SetColor(Color color);
    float FontRatio() const { return fontRatio_; }
    void SetFontRatio(float ratio);
    void SetFontMaterials(const std::shared_ptr<Engine::Font>& fontAsset, const Engine::FontMaterial& fontMaterial);

    /// None once released.
    Engine::RigidBody* LinkedBody() const { return linkedBody_.Get(); }
    Vec2 ContainerPosition() const;

    void ResetReleaseTime();
    void Release(bool releaseQuick);
    Routine BumpBalloonScale(float duration, float maxAdditionalScale);

private:
    /// A bead of the string, and its place from the body (0) to the balloon (1).
    struct Link {
        Engine::Transform* transform;
        float relativeDistanceFromAnchor;
    };

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnAfterUpdate() override;
    void OnDestroy() override;

    void TieTo(Engine::RigidBody& body, float anchorOffset);
    void AnimateShow();
    float RenderersAlpha() const;
    void SetRenderersAlpha(float alpha);
    /// Returns the size of the text.
    Vec2 LayOutLine(Engine::Label& label, Engine::Image& background, float fontSize, float bottom) const;
    bool CanBeReleased() const;
    void DrawTiedLink(Vec2 balloonEnd);
    void DrawFreedLink();

    bool isAnchored_ = true;
    float upSpeed_ = 0;
    Vec2 connectedAnchorLocalPosition_{0, 0};
    Vec2 anchorLocalPosition_{0, 0};
    float lifeTime_ = 0;
    float initialTemplateFontSize_ = 0;
    float initialSubTitleFontSize_ = 0;
    float fontRatio_ = 1;
    Engine::Label* title_ = nullptr;
    Engine::Label* subTitle_ = nullptr;
    Engine::Image* titleBackground_ = nullptr;
    Engine::Image* subTitleBackground_ = nullptr;
    std::vector<Engine::SpriteRenderer*> coloredRenderers_;
    std::vector<Engine::SpriteRenderer*> whiteRenderers_;
    std::vector<Link> linkComponents_;
    bool layoutDirty_ = false;
    Engine::RigidBody* balloonBody_ = nullptr;
    Engine::CanvasGroup* containerGroup_ = nullptr;
    Handle<Engine::RigidBody> linkedBody_;
    CalloutSettings settings_;
    Handle<Engine::SpringJoint> springJoint_;
};

}  // namespace Pelmar::Components
