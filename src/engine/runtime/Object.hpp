#pragma once

#include <cstdint>
#include <vector>

namespace Pelmar::Engine {

/// Names one object for good: an id is never given to another object. The default id names none.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    /// For hashing and ordering.
    std::uint64_t Key() const { return std::uint64_t{generation} << 32 | slot; }
    bool operator==(const ObjectId&) const = default;
};

/// The base of whatever a `Handle` can name, and so of whatever can own a subscription or a tween. It says nothing of
/// who owns the object. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }

protected:
    /// Makes every handle read as none from now on, ahead of the destructor.
    void ExpireHandles();

private:
    friend ObjectId;
    friend class Scene;

    /// As `ExpireHandles`, for an object that the caller need not reach.
    static void Expire(ObjectId id);

    static std::vector<std::uint32_t> generations_;
    static std::vector<std::uint32_t> freeSlots_;

    ObjectId id_;
};

inline bool ObjectId::IsAlive() const {
    return generation != 0 && Object::generations_[slot] == generation;
}

}  // namespace Pelmar::Engine
