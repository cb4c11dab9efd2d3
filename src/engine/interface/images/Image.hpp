#pragma once

#include <memory>
#include <utility>

#include "engine/interface/canvas/Graphic.hpp"

namespace Pelmar::Engine {

class Sprite;

/// Fills its rectangle with a sprite, or with its plain colour when it has none.
class Image : public Graphic {
public:
    enum class Type {
        Simple,
        Sliced,
        Tiled,
        Filled,  ///< A sector of the sprite, swept round its centre.
    };
    enum class FillOrigin { Right, Top, Left, Bottom };

    Image() = default;
    /// Sliced when the sprite has a border.
    explicit Image(std::shared_ptr<Sprite> sprite, Color color = Color::White());

    const std::shared_ptr<Sprite>& GetSprite() const { return look_.sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { look_.sprite = std::move(sprite); }
    Type GetType() const { return look_.type; }
    void SetType(Type type) { look_.type = type; }
    /// A simple or filled image then keeps the sprite's proportions, and stands at the pivot's side of the spare room.
    bool PreserveAspect() const { return look_.preserveAspect; }
    void SetPreserveAspect(bool preserve) { look_.preserveAspect = preserve; }
    /// Multiplies the size of a sliced image's border, or of a tile.
    float BorderScale() const { return look_.borderScale; }
    void SetBorderScale(float scale) { look_.borderScale = scale; }

    /// The share of a full turn that a filled image shows; at first all, clockwise from the top.
    float FillAmount() const { return look_.fillAmount; }
    void SetFillAmount(float amount) { look_.fillAmount = Clamp01(amount); }
    bool FillClockwise() const { return look_.fillClockwise; }
    void SetFillClockwise(bool clockwise) { look_.fillClockwise = clockwise; }
    FillOrigin GetFillOrigin() const { return look_.fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { look_.fillOrigin = origin; }

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();
    /// Takes over every setting of `original` but its colour and its material.
    void CopySettingsFrom(const Image& original);

protected:
    void OnDraw(DrawContext& context, Color color) override;

private:
    struct Look {
        std::shared_ptr<Sprite> sprite;
        Type type = Type::Simple;
        bool preserveAspect = false;
        float borderScale = 1;
        float fillAmount = 1;
        bool fillClockwise = true;
        FillOrigin fillOrigin = FillOrigin::Top;
    };

    Rect DrawnRect() const;
    void DrawSector(DrawContext& context, const Rect& rect, Color color) const;

    Look look_;
};

}  // namespace Pelmar::Engine
