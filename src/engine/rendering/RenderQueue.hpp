#pragma once

#include <cstdint>
#include <vector>

#include "engine/rendering/SortingLayer.hpp"

namespace Pelmar::Engine {

class Camera;
class DrawContext;
class Renderer;
class SpriteMask;

/// The running renderers in drawing order, and the sprite masks. Joining and leaving take constant time; the next frame
/// sorts only the newcomers.
class RenderQueue {
public:
    std::uint64_t NextCreationRank() { return ++lastCreationRank_; }

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(SpriteMask& mask) { masks_.push_back(&mask); }
    void Remove(SpriteMask& mask) { std::erase(masks_, &mask); }

    void Draw(const Camera& camera, DrawContext& context);

private:
    struct Entry {
        SortingKey key;
        std::uint64_t creationRank;
        /// None once it has left.
        Renderer* renderer;

        bool operator<(const Entry& other) const {
            return key != other.key ? key < other.key : creationRank < other.creationRank;
        }
    };

    void Settle();
    const SpriteMask* MaskFor(SortingKey key) const;

    std::vector<Entry> entries_;
    std::vector<Entry> merged_;
    std::size_t sortedCount_ = 0;
    std::size_t leftCount_ = 0;
    bool drawing_ = false;
    std::vector<SpriteMask*> masks_;
    std::uint64_t lastCreationRank_ = 0;
};

}  // namespace Pelmar::Engine
