#pragma once

#include <cstdint>
#include <optional>

#include "engine/graphics/Texture.hpp"
#include "engine/math/Affine.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

/// An orthographic view of the scene, centred on its object and turned with it. The main camera draws the screen; any
/// other draws only when asked.
class Camera : public Component {
public:
    /// Made on first use, at the world's origin, which is therefore the middle of the screen.
    static Camera& Main();

    /// Half the visible height in world units. Until it is set, a unit is a point.
    float OrthographicSize() const;
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }

    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    /// The sorting layers that the camera sees (`SortingLayers::MaskOf`); at first all.
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    /// For a camera that looks beyond the screen, where a mask would cut its picture.
    bool IgnoresSpriteMasks() const { return ignoresSpriteMasks_; }
    void SetIgnoresSpriteMasks(bool ignores) { ignoresSpriteMasks_ = ignores; }

    /// Always those of the screen.
    int PixelWidth() const;
    int PixelHeight() const;
    /// The visible width and height in world units.
    Vec2 ViewSize() const;

    /// Screen points are in pixels from the bottom-left corner.
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

    /// The scene as it stands, at the screen's size, whether the camera is enabled or not. Pending layout is not run.
    TexturePtr Render() const;
    /// The same, into a list.
    void Record(DrawList& list) const;

private:
    Affine TargetToWorld() const;

    std::optional<float> orthographicSize_;
    Color backgroundColor_ = Color::White();
    std::uint32_t cullingMask_ = ~0u;
    bool ignoresSpriteMasks_ = false;
};

}  // namespace Pelmar::Engine
