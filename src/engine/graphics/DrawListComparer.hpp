#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/ChangedParts.hpp"
#include "engine/graphics/DrawList.hpp"

namespace Pelmar::Engine {

/// Finds where one list draws differently from another. Draws that are alike in both, in the same order, draw the
/// same pixels over the same pixels; whatever else a draw covers, in either list, has changed. Draws that went, came,
/// changed or moved in the order therefore count, and so does a texture whose version has changed. It keeps its memory
/// from one comparison to the next.
class DrawListComparer {
public:
    ChangedParts Compare(const DrawList& before, const DrawList& after);

    /// Where on its target a draw of `list` may leave pixels, in target coordinates: its triangles, the reach that it
    /// was given, or its whole clip when its shader may place them elsewhere; never beyond its clip.
    static Rect CoverOf(const DrawList& list, const DrawCommand& command);

private:
    /// The list's own vertices that a draw uses, from `first` to `last`.
    struct VertexRange {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
    };
    struct Side {
        const DrawList* list = nullptr;
        /// Found when first needed.
        std::vector<VertexRange> ranges;
        std::vector<bool> ranged;

        void Start(const DrawList& drawn);
        VertexRange RangeOf(std::size_t command);
    };

    bool AreAlike(std::size_t before, std::size_t after);
    /// Adds each draw of `side` from `first` to the one before `end`.
    void AddCovers(const Side& side, std::size_t first, std::size_t end);

    Side before_, after_;
    ChangedParts changed_;
};

}  // namespace Pelmar::Engine
