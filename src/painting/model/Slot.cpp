/*
 * Works out a slot's hit area and chooses its emboss image. The envelope is computed on request
 * and cached until a setter changes the factor or the measures. Writing to the shape, angle, scale
 * or centre does not clear it, so these should be final before the first GetEnvelope.
 */
#include "painting/model/Slot.hpp"

#include <algorithm>
#include <array>

#include "painting/settings/BoardConfig.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

struct EmbossVariant {
    int image, flipX, flipY;
};

/// A class is a twelfth of a turn, counted clockwise.
constexpr int kAngleClasses = 12;
constexpr float kRadiansPerTurn = 6.2831855f;
constexpr float kRadiansPerClass = 0.5235988f;
using VariantsByClass = std::array<EmbossVariant, kAngleClasses>;

/// Assher, carre, coussin, emeraude, ovale and rectangle, which look the same upside down.
constexpr std::array<std::uint16_t, 6> kXYSymmetricShapes{0, 2, 4, 5, 8, 10};

// clang-format off
constexpr VariantsByClass kSymmetricVariants{{
    {0, 1, 1},   {1, 1, 1},   {2, 1, 1},  {1, -1, 1}, {0, -1, 1}, {11, -1, 1},
    {0, -1, -1}, {1, -1, -1}, {2, 1, -1}, {1, 1, -1}, {0, 1, -1}, {11, 1, 1}}};
// Classes 0 to 5 and 11 match the table above. In classes 6 to 10 these shapes use images 8 to 10,
// where the symmetric ones reuse images 0 to 2 flipped vertically.
constexpr VariantsByClass kOtherVariants{{
    {0, 1, 1},   {1, 1, 1},   {2, 1, 1},  {1, -1, 1}, {0, -1, 1}, {11, -1, 1},
    {10, -1, 1}, {9, -1, 1},  {8, 1, 1},  {9, 1, 1},  {10, 1, 1}, {11, 1, 1}}};
// clang-format on

}  // namespace

void Slot::SetSlotScaleFactor(float factor) {
    if (factor != slotScaleFactor_) envelope_.reset();
    slotScaleFactor_ = factor;
}

void Slot::SetSlotScaleFactor(float factor, const BoardConfig& measures) {
    // Measures are compared by address, so a change made inside the same object does not clear the
    // envelope.
    if (&measures != measures_) envelope_.reset();
    measures_ = &measures;
    SetSlotScaleFactor(factor);
}

RTree::Envelope Slot::ComputeEnvelope(float factor) const {
    static const BoardConfig kShipped;
    const BoardConfig& config = measures_ ? *measures_ : kShipped;
    const float ratio = config.shapeRatios.at(e);
    const float side = config.gemSize * factor;
    // The longer side always equals `side`: with a side of 10, a ratio of 0.5 gives 5 by 10 and a
    // ratio of 2 gives 10 by 5.
    const Vec2 size = ratio < 1 ? Vec2(ratio * side, side) : Vec2(side, side / ratio);
    return RTree::Envelope::FromRect(Apply(Rect::FromCenter({0, 0}, size)));
}

RTree::Envelope Slot::GetEnvelope() const {
    if (!envelope_) envelope_ = ComputeEnvelope(slotScaleFactor_);
    return *envelope_;
}

EmbossType Slot::GetEmbosseType() const {
    if (e == kBrillant) return {"1_0"};
    // Negating the anticlockwise angle makes the count clockwise: a quarter turn, 1.5708, leaves
    // 4.7124, which is class 9. An angle of 0.1 rounds to 12, and the remainder brings it back to
    // class 0.
    const int angleClass = RoundToInt(Wrap(kRadiansPerTurn - t, kRadiansPerTurn) / kRadiansPerClass) % kAngleClasses;
    const bool isSymmetric = std::ranges::count(kXYSymmetricShapes, e) > 0;
    const EmbossVariant variant = (isSymmetric ? kSymmetricVariants : kOtherVariants)[angleClass];
    return {std::to_string(e) + '_' + std::to_string(variant.image), variant.flipX, variant.flipY};
}

}  // namespace Pelmar::Gameplay::Vorlin
