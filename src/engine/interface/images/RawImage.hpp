#pragma once

#include <memory>
#include <utility>

#include "engine/interface/canvas/Graphic.hpp"

namespace Pelmar::Engine {

class Texture;

/// Stretches a texture over its rectangle, or fills it with its plain colour when it has none.
class RawImage : public Graphic {
public:
    explicit RawImage(Color color = Color::White()) { SetColor(color); }

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    /// The part of the texture that is shown; at first all of it.
    const Rect& UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv) { uvRect_ = uv; }

protected:
    void OnDraw(DrawContext& context, Color color) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Pelmar::Engine
