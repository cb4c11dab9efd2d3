#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Affine.hpp"
#include "painting/rtree/Envelope.hpp"

namespace Pelmar::Gameplay::Vorlin {

struct BoardConfig;

/// The emboss image of a slot, such as "9_10", and how to mirror it so that its light comes from the usual side.
struct EmbossType {
    std::string key;
    int flipX = 1;
    int flipY = 1;

    bool operator==(const EmbossType&) const = default;
};

/// The place of one gem in a picture. The drawing's origin is the middle of its view box, and y points up.
class Slot final : public RTree::ISpatialData {
public:
    static constexpr std::uint16_t kBrillant = 1;

    Slot() = default;
    Slot(std::uint16_t shape, Vec2 position, float radians, float scale)
        : e(shape), t(radians), s(scale), p(position) {}

    Vec2 Translation() const { return p; }
    /// In degrees.
    float Rotation() const { return t * kDegreesPerRadian; }
    /// From the slot's own space to the drawing's.
    Engine::Affine Matrix() const { return Engine::Affine::Placement(p, Rotation(), {s, s}); }
    /// The bounds in the drawing of a rectangle of the slot's own space.
    Rect Apply(const Rect& rect) const { return Matrix().MapBounds(rect); }

    /// Enlarges or shrinks the hit area, and not the gem. Until the board hands it its measures (which must outlive the
    /// slot), the hit area takes the defaults of `BoardConfig`.
    float SlotScaleFactor() const { return slotScaleFactor_; }
    void SetSlotScaleFactor(float factor);
    void SetSlotScaleFactor(float factor, const BoardConfig& measures);

    /// The bounds of the hit area, for a given factor and for the slot's own. Main thread only.
    RTree::Envelope ComputeEnvelope(float factor) const;
    RTree::Envelope GetEnvelope() const override;

    EmbossType GetEmbosseType() const;

    /// The shape, as the number of a `GemInfos::shape_type`.
    std::uint16_t e = kBrillant;
    /// The angle in radians, anticlockwise.
    float t = 0;
    /// The scale: at 1 the slot holds a gem of `BoardConfig::gemSize`.
    float s = 1;
    /// The centre.
    Vec2 p{0, 0};
    /// Its place among the picture's slots.
    int Index = 0;

private:
    float slotScaleFactor_ = 1;
    const BoardConfig* measures_ = nullptr;
    mutable std::optional<RTree::Envelope> envelope_;
};

}  // namespace Pelmar::Gameplay::Vorlin
