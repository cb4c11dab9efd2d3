#include "engine/runtime/Object.hpp"

#include <stdexcept>

#include "engine/runtime/Handle.hpp"
#include "engine/runtime/TypeName.hpp"

namespace Pelmar::Engine {

// Kept across runtimes, so that a handle from an ended game can never name an object of the next.
constinit std::vector<std::uint32_t> Object::generations_;
constinit std::vector<std::uint32_t> Object::freeSlots_;

Object::Object() {
    if (freeSlots_.empty()) {
        id_.slot = static_cast<std::uint32_t>(generations_.size());
        generations_.push_back(1);
    } else {
        id_.slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    id_.generation = generations_[id_.slot];
}

Object::~Object() {
    ExpireHandles();
}

void Object::ExpireHandles() {
    Expire(id_);
}

void Object::Expire(ObjectId id) {
    if (!id.IsAlive()) return;
    // A slot that has used up its generations is retired.
    if (++generations_[id.slot] != 0) freeSlots_.push_back(id.slot);
}

void ThrowEmptyHandle(const std::type_info& handleType) {
    throw std::logic_error("Used an empty " + NameOf(handleType).shortName);
}

}  // namespace Pelmar::Engine
