#pragma once

#include <vector>

#include "pictures/drawing/Mandala.hpp"
#include "pictures/mosaic/Mosaic.hpp"

namespace Pelmar::Tools::Pictures {

/// Where the copies of an ornament stand round the origin.
struct Spokes {
    int count;       ///< A multiple of the rosette's folds.
    bool staggered;  ///< Half a pitch on from straight up.

    [[nodiscard]] float Pitch() const { return kTurn / count; }
    [[nodiscard]] Spokes Between() const { return {count, !staggered}; }
};

/// A drawing in the round that knows which places are taken. Ornaments are given as they stand on a spoke that points
/// straight up, and are repeated on all spokes.
class Rosette {
public:
    explicit Rosette(int folds);

    /// How far the ornaments reach from the origin.
    [[nodiscard]] float Radius() const { return radius_; }
    /// Grounds, then strings, then gems.
    [[nodiscard]] std::vector<Layer> Layers() const;

    /// Whether the gem and its mirror image clear the other ornaments and their own copies.
    [[nodiscard]] bool Fits(const Slot& slot, Spokes spokes) const;
    void AddGem(const Slot& slot, Spokes spokes);
    /// Slides the gem outwards from where it is until it fits, and adds it there.
    Slot Settle(Slot slot, Spokes spokes);
    /// Adds the gem as large as it fits, up to its size, anywhere on the spoke between two radii. Where there is no
    /// room at all, it settles beyond them.
    Slot Inscribe(Slot slot, Spokes spokes, float inner, float outer);
    void AddString(const Polyline& curve, Color color, float beadSize, Spokes spokes);
    /// Paves what the ornaments leave of the area.
    void AddGround(const Shape& area, Color color, float beadSize, Spokes spokes);

private:
    /// The maps onto the spokes that touch the drawing's first sector.
    [[nodiscard]] std::vector<Frame> OntoSector(Spokes spokes) const;

    Symmetry symmetry_;
    Mosaic taken_;
    float radius_ = 0;
    std::vector<Layer> grounds_;
    std::vector<Layer> strings_;
    std::vector<Layer> gems_;
};

}  // namespace Pelmar::Tools::Pictures
