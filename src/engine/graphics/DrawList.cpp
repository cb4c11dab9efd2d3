/*
 * Empties, measures and compares recorded lists. The array block's size follows from its last
 * entry alone, so arrays must be added in order of their offsets.
 */
#include "engine/graphics/DrawList.hpp"

#include <cstring>

namespace Pelmar::Engine {
namespace {

template <class T>
bool HaveSameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // Bytes are compared, so a NaN matches an identical NaN, while 0 and -0 differ. Empty vectors
    // never reach `memcmp`, as their data may be null.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

std::span<const float> DrawList::FloatsOf(const ArrayUse& array) const {
    if (array.shared) return *array.shared;
    return std::span(arrayFloats).subspan(array.first, array.floatCount);
}

std::size_t DrawList::ArrayBlockSize() const {
    // A last array of 70 floats at offset 64 takes up 128, so the block ends at 192.
    return arrays.empty() ? 0 : arrays.back().blockOffset + AlignedArraySize(arrays.back().floatCount);
}

void DrawList::ClearCommands() {
    commands.clear();
    vertices.clear();
    indices.clear();
    values.clear();
    arrays.clear();
    arrayFloats.clear();
    textures.clear();
}

bool DrawList::operator==(const DrawList& other) const {
    static_assert(sizeof(Vertex) == 9 * sizeof(float), "Padding would take part in the comparison");
    return worldToTarget == other.worldToTarget && background == other.background && commands == other.commands &&
           textures == other.textures && arrays == other.arrays && HaveSameBytes(values, other.values) &&
           HaveSameBytes(vertices, other.vertices) && HaveSameBytes(indices, other.indices) &&
           HaveSameBytes(arrayFloats, other.arrayFloats);
}

}  // namespace Pelmar::Engine
