#pragma once

#include <vector>

#include "engine/math/Color.hpp"
#include "engine/rendering/SortingLayer.hpp"
#include "engine/runtime/TypeName.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/SceneObject.hpp"
#include "ui/theme/Frame.hpp"

namespace Pelmar::Engine {
class Canvas;
class CanvasGroup;
class RawImage;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {

/// The base of every view: a component that lays out its own parts and its child views in code. Each view class has a
/// template, `static T& Build()`, and is made with `UIFactory::Create`.
class UIView : public Engine::Component {
public:
    /// The generic view: it covers its parent, and has a white background and a canvas group.
    static UIView& Build();

    /// Looks the components up again, filling only what is still missing.
    virtual void Reset();
    /// Called by the factory. An override calls this first; it acts only once.
    virtual void Init();
    /// Lays out the child views, in the order in which they were added.
    virtual void SetLayout();
    bool Initialized() const { return initialized_; }

    /// The child keeps its local placement, and is drawn by this view's canvas.
    void AddSubView(UIView& child);
    /// `object` stays where it is in the scene, and is destroyed with this view.
    void AddSubObject(Engine::SceneObject& object);

    /// For this view and all its child views.
    void SetRenderingCanvas(Engine::Canvas* canvas);
    Engine::Canvas* RenderingCanvas() const { return renderingCanvas_.Get(); }
    /// Those of the rendering canvas, which there must be.
    Engine::SortingLayer GetSortingLayer() const;
    int GetSortingOrder() const;

    /// The components on the view's own object; none where the template has none.
    Engine::CanvasGroup* GetCanvasGroup() const { return canvasGroup_.Get(); }
    Engine::RawImage* Background() const { return background_.Get(); }

    /// These need a background.
    Color BackgroundColor() const;
    void SetBackgroundColor(Color color);
    bool BackgroundActive() const;
    void SetBackgroundActive(bool active);

protected:
    /// Starts a template: an object named after `View` that carries one.
    template <class View>
    static View& BuildRoot(const Frame& frame = Frame::Fill()) {
        Engine::SceneObject& root = Engine::SceneObject::CreateRect(Engine::NameOf<View>().shortName);
        frame.ApplyTo(root.GetLayoutRect());
        return root.AddComponent<View>();
    }

    /// An override must call these two.
    void OnCreate() override;
    void OnDestroy() override;

    /// The end of `AddSubView`; a collection view links the lists inside `child` to its own here.
    virtual void OnSubViewAdded(UIView& /*child*/) {}
    /// The child views that still exist.
    std::vector<UIView*> Children() const;

private:
    void FindComponents();

    Handle<Engine::Canvas> renderingCanvas_;
    Handle<Engine::CanvasGroup> canvasGroup_;
    Handle<Engine::RawImage> background_;
    std::vector<Handle<UIView>> children_;
    std::vector<Handle<Engine::SceneObject>> childrenSceneObjects_;
    bool initialized_ = false;
};

}  // namespace Pelmar::UI
