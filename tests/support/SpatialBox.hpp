#pragma once

#include "painting/rtree/Envelope.hpp"

namespace Pelmar::Testing {

/// The plainest item that a slot tree can hold: a box and nothing else.
struct SpatialBox final : RTree::ISpatialData {
    explicit SpatialBox(RTree::Envelope bounds) : envelope(bounds) {}
    RTree::Envelope GetEnvelope() const override { return envelope; }

    RTree::Envelope envelope;
};

}  // namespace Pelmar::Testing
