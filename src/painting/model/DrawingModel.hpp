#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/Bytes.hpp"
#include "painting/model/Slot.hpp"

namespace Pelmar::Gameplay::Vorlin {

/// The geometry of a picture. A slot's place in `slots` is its index everywhere, saves included.
class DrawingModel {
public:
    /// Reads {"viewBox": [width, height], "slots": [{"e": shape, "p": [x, y], "t": radians, "s": scale}]}, as it stands
    /// or from a raw DEFLATE stream. Throws `ModelError` when it is corrupt.
    static std::shared_ptr<DrawingModel> FromJson(std::string_view text);
    static std::shared_ptr<DrawingModel> FromDeflatedJson(Engine::ByteView stream);

    /// Numbers the slots.
    DrawingModel(Vec2 viewBoxSize, std::vector<Slot> allSlots);

    Vec2 GetViewBox() const { return viewBox; }
    float MaxViewBoxSize() const { return std::max(viewBox.x, viewBox.y); }
    bool HasShape(int shape) const;

    Vec2 viewBox;
    std::vector<Slot> slots;
};

using DrawingModelPtr = std::shared_ptr<DrawingModel>;

}  // namespace Pelmar::Gameplay::Vorlin
