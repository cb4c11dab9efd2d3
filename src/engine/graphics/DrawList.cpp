#include "engine/graphics/DrawList.hpp"

#include <cstring>

namespace Pelmar::Engine {
namespace {

template <class T>
bool HaveSameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

void DrawList::ClearCommands() {
    commands.clear();
    vertices.clear();
    indices.clear();
    values.clear();
    arrays.clear();
    textures.clear();
}

bool DrawList::operator==(const DrawList& other) const {
    static_assert(sizeof(Vertex) == 9 * sizeof(float), "Padding would take part in the comparison");
    return worldToTarget == other.worldToTarget && background == other.background && commands == other.commands &&
           textures == other.textures && HaveSameBytes(values, other.values) &&
           HaveSameBytes(vertices, other.vertices) && HaveSameBytes(indices, other.indices) &&
           HaveSameBytes(arrays, other.arrays);
}

}  // namespace Pelmar::Engine
