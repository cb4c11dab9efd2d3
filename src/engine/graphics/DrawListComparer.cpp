/*
 * Walks two draw lists side by side and collects the target areas of draws without a like partner
 * in the other. `Compare` first points `before_` and `after_` at the lists, which `AreAlike`
 * relies on; each side remembers the vertex ranges it has worked out, since looking ahead may test
 * one draw many times. `AddCovers` turns unmatched draws into rectangles through `CoverOf`. The
 * walk ends early once the result is the whole target.
 */
#include "engine/graphics/DrawListComparer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/graphics/Shader.hpp"

namespace Pelmar::Engine {
namespace {

/// How far ahead in each list a draw is looked for, to tell draws that came or went from draws that changed. Beyond
/// it, the draws in between count as changed in both lists, which is never wrong, only costlier to draw.
constexpr std::size_t kLookAhead = 32;

bool HaveSameFloats(const std::vector<float>& a, std::size_t aFirst, const std::vector<float>& b, std::size_t bFirst,
                    std::size_t count) {
    // Draws without values may start at the very end of the list, so nothing is read for a count
    // of zero.
    return count == 0 || std::memcmp(a.data() + aFirst, b.data() + bFirst, count * sizeof(float)) == 0;
}

/// A shared array is alike only to itself, since its owner shares another whenever its values change.
bool AreAlikeArrays(const DrawList& a, const DrawList::ArrayUse& x, const DrawList& b, const DrawList::ArrayUse& y) {
    if (x.shared || y.shared) return x.shared == y.shared;
    const std::span<const float> xFloats = a.FloatsOf(x), yFloats = b.FloatsOf(y);
    return xFloats.size() == yFloats.size() &&
           (xFloats.empty() || std::memcmp(xFloats.data(), yFloats.data(), xFloats.size_bytes()) == 0);
}

bool IsFinite(const Rect& rect) {
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) && std::isfinite(rect.height);
}

// Needs at least one index, since the results are dereferenced; callers turn away empty draws
// first.
std::pair<std::uint32_t, std::uint32_t> IndexBoundsOf(const DrawList& list, const DrawCommand& command) {
    const auto first = list.indices.begin() + command.firstIndex;
    const auto [lowest, highest] = std::minmax_element(first, first + command.indexCount);
    return {*lowest, *highest};
}

}  // namespace

void DrawListComparer::Side::Start(const DrawList& drawn) {
    list = &drawn;
    ranges.resize(drawn.commands.size());
    // The flags are reset while old ranges may remain in `ranges`; they are not read until
    // `RangeOf` has replaced them.
    ranged.assign(drawn.commands.size(), false);
}

DrawListComparer::VertexRange DrawListComparer::Side::RangeOf(std::size_t command) {
    if (!ranged[command]) {
        const auto [first, last] = IndexBoundsOf(*list, list->commands[command]);
        ranges[command] = {first, last};
        ranged[command] = true;
    }
    return ranges[command];
}

ChangedParts DrawListComparer::Compare(const DrawList& before, const DrawList& after) {
    // A new view or background can change any pixel, so comparing single draws would gain nothing.
    if (!(before.worldToTarget == after.worldToTarget) || !(before.background == after.background)) {
        return ChangedParts::Everything();
    }
    changed_ = {};
    before_.Start(before);
    after_.Start(after);
    const std::size_t beforeCount = before.commands.size(), afterCount = after.commands.size();
    std::size_t inBefore = 0, inAfter = 0;
    while (inBefore < beforeCount && inAfter < afterCount && !changed_.IsEverything()) {
        if (AreAlike(inBefore, inAfter)) {
            ++inBefore;
            ++inAfter;
            continue;
        }
        std::size_t distance = 1;
        // The nearest match wins. With A B C before and A C after, B meets C, distance 1 finds C
        // in the earlier list, only B's area is added, and the walk goes on at C in both.
        for (; distance <= kLookAhead; ++distance) {
            if (inBefore + distance < beforeCount && AreAlike(inBefore + distance, inAfter)) {
                AddCovers(before_, inBefore, inBefore + distance);
                inBefore += distance;
                break;
            }
            if (inAfter + distance < afterCount && AreAlike(inBefore, inAfter + distance)) {
                AddCovers(after_, inAfter, inAfter + distance);
                inAfter += distance;
                break;
            }
        }
        // The loop passes its limit only if no match ended it. One draw on each side then counts
        // as changed, which also guarantees progress.
        if (distance > kLookAhead) {
            AddCovers(before_, inBefore, inBefore + 1);
            AddCovers(after_, inAfter, inAfter + 1);
            ++inBefore;
            ++inAfter;
        }
    }
    // One list may have draws left when the other runs out, and these have no partner. If
    // everything has changed already, both calls do nothing.
    AddCovers(before_, inBefore, beforeCount);
    AddCovers(after_, inAfter, afterCount);
    return changed_;
}

bool DrawListComparer::AreAlike(std::size_t before, std::size_t after) {
    const DrawList& a = *before_.list;
    const DrawList& b = *after_.list;
    const DrawCommand& x = a.commands[before];
    const DrawCommand& y = b.commands[after];
    if (x.shader != y.shader || x.pass != y.pass || x.textured != y.textured || x.blended != y.blended ||
        x.mesh != y.mesh || x.indexCount != y.indexCount || !(x.clip == y.clip) ||
        !(x.objectToWorld == y.objectToWorld)) {
        return false;
    }

    // Both draws have the same shader by now, so its input counts hold for either list. The
    // starting positions are not compared, as they shift whenever earlier draws come or go.
    const Shader& shader = *x.shader;
    std::size_t valueCount = 0;
    for (const Shader::Input& input : shader.Values()) valueCount += input.FloatCount();
    const auto textures = static_cast<std::ptrdiff_t>(shader.Textures().size());
    const auto arrays = static_cast<std::ptrdiff_t>(shader.Arrays().size());
    if (!HaveSameFloats(a.values, x.firstValue, b.values, y.firstValue, valueCount) ||
        !std::equal(a.textures.begin() + x.firstTexture, a.textures.begin() + x.firstTexture + textures,
                    b.textures.begin() + y.firstTexture) ||
        !std::equal(a.arrays.begin() + x.firstArray, a.arrays.begin() + x.firstArray + arrays,
                    b.arrays.begin() + y.firstArray,
                    [&](const auto& xArray, const auto& yArray) { return AreAlikeArrays(a, xArray, b, yArray); })) {
        return false;
    }

    // Both use the same mesh here, so an equal start and count mean the same triangles.
    if (x.mesh) return x.firstIndex == y.firstIndex;
    // Must come before `RangeOf`, which cannot take a draw without indices.
    if (x.indexCount == 0) return true;
    const VertexRange xRange = before_.RangeOf(before), yRange = after_.RangeOf(after);
    // Ranges of different lengths cannot hold the same vertices, and the comparison below reads
    // one length from both lists.
    if (xRange.last - xRange.first != yRange.last - yRange.first) return false;
    const std::size_t vertexCount = xRange.last - xRange.first + 1;
    if (std::memcmp(a.vertices.data() + xRange.first, b.vertices.data() + yRange.first, vertexCount * sizeof(Vertex)) !=
        0) {
        return false;
    }
    // Indices are compared relative to the first vertex used: 10 in a range from 8 and 14 in a
    // range from 12 are both 2, so a draw that only moved within the list stays alike.
    return std::equal(a.indices.begin() + x.firstIndex, a.indices.begin() + x.firstIndex + x.indexCount,
                      b.indices.begin() + y.firstIndex, [&](std::uint32_t xIndex, std::uint32_t yIndex) {
                          return xIndex - xRange.first == yIndex - yRange.first;
                      });
}

void DrawListComparer::AddCovers(const Side& side, std::size_t first, std::size_t end) {
    for (std::size_t command = first; command < end && !changed_.IsEverything(); ++command) {
        changed_.Add(CoverOf(*side.list, side.list->commands[command]));
    }
}

Rect DrawListComparer::CoverOf(const DrawList& list, const DrawCommand& command) {
    // Without indices there are no vertices to take bounds of.
    if (command.indexCount == 0) return {};
    // The clip is the fallback for a shader that may move the list's own vertices when no reach
    // was given.
    Rect drawn = command.clip.bounds;
    if (command.reach) {
        drawn = *command.reach;
    } else if (command.mesh) {
        drawn = command.objectToWorld.MapBounds(command.mesh->Bounds());
    } else if (command.shader->KeepsVerticesInPlace()) {
        // Worked out anew rather than taken from a `Side`, as this is static and serves any list.
        const auto [first, last] = IndexBoundsOf(list, command);
        drawn = command.objectToWorld.MapBounds(
            BoundsOf(std::span(list.vertices).subspan(first, std::size_t{last} - first + 1)));
    }
    // Vertices without a place may land anywhere.
    if (!IsFinite(drawn)) return ChangedParts::kWholeTarget;
    // Bounds and clip are both in world units, so they are intersected before being mapped to the
    // target.
    drawn = IntersectionOf(drawn, command.clip.bounds);
    // A draw that covers no area leaves no pixel.
    if (!(drawn.width > 0 && drawn.height > 0)) return {};
    return list.worldToTarget.MapBounds(drawn);
}

}  // namespace Pelmar::Engine
