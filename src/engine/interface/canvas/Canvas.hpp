#pragma once

#include "engine/rendering/Renderer.hpp"

namespace Pelmar::Engine {

class Camera;

/// Draws the graphics on its object and under it: parents before children, siblings in order. A root canvas has its own
/// place in the drawing order; a nested one only when it overrides sorting, which also frees it from the masks above.
/// Its graphics take touches only if it has a `HitTester` beside it.
class Canvas final : public Renderer {
public:
    enum class RenderMode {
        World,              ///< The rectangle stays where it is put.
        ScreenSpaceCamera,  ///< As a root, the rectangle covers the camera's view; see `CanvasScaler`.
    };

    /// Brings every screen canvas and all pending layout up to date now, instead of before the next drawing.
    static void ForceUpdateCanvases();

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    /// The root canvas's camera; the main one unless another was set.
    Camera& WorldCamera();
    void SetWorldCamera(Camera& camera);

    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrideSorting) { overrideSorting_ = overrideSorting; }
    /// Overrides sorting and takes this place in the drawing order.
    void SortAt(SortingLayer layer, int order);

    /// The outermost canvas above this one, or this one.
    Canvas& RootCanvas();
    bool IsRootCanvas() const;
    /// Whether it draws its graphics itself, rather than leaving them to the canvas above.
    bool SortsItself() const { return overrideSorting_ || IsRootCanvas(); }

    /// Does nothing unless this is a root canvas in screen space.
    void FitToScreen();

    void Draw(DrawContext& context) override;

private:
    void OnCreate() override;

    RenderMode renderMode_ = RenderMode::World;
    Handle<Camera> worldCamera_;
    bool overrideSorting_ = false;
};

}  // namespace Pelmar::Engine
