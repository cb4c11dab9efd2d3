/*
 * Finds places for gems in a rosette and stores them as layers. Inscribe and Settle move a slot
 * until Fits accepts it, then AddGem lays it without a further check. AddGem and AddString mark
 * the full circle in taken_, whereas the layers hold one sector that symmetry_ repeats. Grounds
 * are not marked and leave the radius as it is, so gems may lie on them.
 */
#include "pictures/drawing/Rosette.hpp"

#include <algorithm>

#include "pictures/geometry/Track.hpp"

namespace Pelmar::Tools::Pictures {
namespace {

constexpr float kWidestRosette = 120;
constexpr float kRosetteGap = 1.5F * Mosaic::kGap;

std::vector<Frame> OntoAll(Spokes spokes) {
    std::vector<Frame> frames = Symmetry{spokes.count}.Images();
    for (Frame& frame : frames) frame = Frame::At({0, 0}, 1, spokes.staggered ? spokes.Pitch() / 2 : 0) * frame;
    return frames;
}

}  // namespace

Rosette::Rosette(int folds) : symmetry_{folds}, taken_({Vec(-kWidestRosette), Vec(kWidestRosette)}) {}

std::vector<Layer> Rosette::Layers() const {
    // Later grounds lie behind earlier ones.
    std::vector<Layer> layers(grounds_.rbegin(), grounds_.rend());
    layers.insert(layers.end(), strings_.begin(), strings_.end());
    layers.insert(layers.end(), gems_.rbegin(), gems_.rend());
    return layers;
}

std::vector<Frame> Rosette::OntoSector(Spokes spokes) const {
    std::vector<Frame> frames;
    // Half a fold is enough, as the symmetry mirrors it. With 8 folds and 24 spokes, `half` takes
    // 0 and 2, or 1 and 3 when staggered; with the mirror images that makes three spokes to a
    // fold.
    for (int half = spokes.staggered; half * symmetry_.folds <= spokes.count; half += 2) {
        frames.push_back(Frame::At({0, 0}, 1, spokes.Pitch() * half / 2));
    }
    return frames;
}

bool Rosette::Fits(const Slot& slot, Spokes spokes) const {
    const Slot mirrored = slot.Moved({.xAxis = {-1, 0}});
    const Frame next = Frame::At({0, 0}, 1, spokes.Pitch());
    const Frame onto = OntoSector(spokes).front();
    // A gem centred on its spoke coincides with its own mirror image, so that test is only for
    // those beside it.
    return slot.Clears(mirrored.Moved(next), kRosetteGap) &&
           (slot.centre.x == 0 || slot.Clears(mirrored, kRosetteGap)) && taken_.Fits(slot.Moved(onto), kRosetteGap) &&
           taken_.Fits(mirrored.Moved(onto), kRosetteGap);
}

void Rosette::AddGem(const Slot& slot, Spokes spokes) {
    for (const Slot& copy : Orbit(slot, OntoAll(spokes))) taken_.Add(copy);
    for (const Vec point : slot.Extremes()) radius_ = std::max(radius_, glm::length(point));
    Jewels jewels;
    for (const Frame& frame : OntoSector(spokes)) {
        jewels.slots.push_back(slot.Moved(frame));
        jewels.slots.push_back(slot.Moved(frame * Frame{.xAxis = {-1, 0}}));
    }
    gems_.push_back({jewels, symmetry_});
}

Slot Rosette::Settle(Slot slot, Spokes spokes) {
    constexpr float kSlide = 0.05F;
    while (!Fits(slot, spokes)) slot.centre.y += kSlide;
    AddGem(slot, spokes);
    return slot;
}

Slot Rosette::Inscribe(Slot slot, Spokes spokes, float inner, float outer) {
    constexpr float kSmallest = 2.2F;
    constexpr float kShrink = 0.96F;
    constexpr float kSlide = 0.15F;
    // Large sizes come first, and each is tried from `inner` outwards. From size 10 the last try
    // is at about 2.21; the gem, by then 2.12, goes to the middle and slides out from there, past
    // `outer` if need be.
    for (; slot.size > kSmallest; slot.size *= kShrink) {
        for (slot.centre = {0, inner + slot.Reach({0, -1})}; slot.centre.y + slot.Reach({0, 1}) <= outer;
             slot.centre.y += kSlide) {
            if (Fits(slot, spokes)) return Settle(slot, spokes);
        }
    }
    slot.centre = {0, (inner + outer) / 2};
    return Settle(slot, spokes);
}

void Rosette::AddString(const Polyline& curve, Color color, float beadSize, Spokes spokes) {
    const Track track(curve);
    const std::vector<Frame> frames = OntoAll(spokes);
    // Steps of a third of a bead leave no gap in the space taken, and the bound lets the last one
    // reach the end of the curve.
    for (float at = 0; at < track.Length() + beadSize / 3; at += beadSize / 3) {
        const Slot bead{.centre = track.At(at), .size = beadSize};
        for (const Frame& frame : frames) taken_.Add(bead.Moved(frame));
        radius_ = std::max(radius_, glm::length(bead.centre) + beadSize / 2);
    }
    const float grains = beadSize / Drawing{}.grain;
    Line line{.colors = {color}, .startSize = grains, .endSize = grains};
    for (const Frame& frame : OntoSector(spokes)) line.curves.push_back(frame(curve));
    strings_.push_back({line, symmetry_});
}

void Rosette::AddGround(const Shape& area, Color color, float beadSize, Spokes spokes) {
    const float grains = 1.15F * beadSize / Drawing{}.grain;
    grounds_.push_back(
        {Fill{.shape = area.Repeated(OntoSector(spokes)), .colors = {color}, .sizes = {grains}, .rows = 0}, symmetry_});
}

}  // namespace Pelmar::Tools::Pictures
