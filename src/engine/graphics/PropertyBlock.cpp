/*
 * Keeps shader values in a flat list that is searched by name. The setters end in `Write`, which
 * finds or appends the entry and raises the version, while the getters go through `Find` and leave
 * the block as it is. Numbers are held as floats, either copied into the entry or shared with the
 * owner of the array.
 */
#include "engine/graphics/PropertyBlock.hpp"

#include <algorithm>
#include <functional>
#include <utility>

namespace Pelmar::Engine {

void PropertyBlock::SetFloatArray(std::string_view name, std::span<const float> values) {
    Property& property = Write(name);
    property.floats.assign(values.begin(), values.end());
    // `Floats` prefers the shared array, so one left here would hide the new values.
    property.shared = nullptr;
}

void PropertyBlock::SetVectorArray(std::string_view name, std::span<const Vec4> values) {
    // The cast below reads the vectors as one run of floats, 2 vectors as 8 floats, which needs a
    // `Vec4` without padding.
    static_assert(sizeof(Vec4) == 4 * sizeof(float));
    SetFloatArray(name, {reinterpret_cast<const float*>(values.data()), values.size() * 4});
}

void PropertyBlock::SetSharedArray(std::string_view name, std::shared_ptr<const std::vector<float>> floats) {
    Property& property = Write(name);
    property.floats.clear();
    property.shared = std::move(floats);
}

void PropertyBlock::SetTexture(std::string_view name, TexturePtr texture) {
    Write(name).texture = std::move(texture);
}

void PropertyBlock::Clear() {
    properties_.clear();
    // The count goes on instead of starting over, so a block that is cleared and refilled does not
    // look unchanged.
    ++version_;
}

Vec4 PropertyBlock::GetVector(std::string_view name) const {
    const std::span<const float> floats = GetFloats(name);
    Vec4 vector{0, 0, 0, 0};
    // Floats after the fourth are left out and absent ones stay 0: a single float 2 reads as (2,
    // 0, 0, 0).
    for (int index = 0; index < std::min<int>(floats.size(), 4); ++index) vector[index] = floats[index];
    return vector;
}

Color PropertyBlock::GetColor(std::string_view name) const {
    const Vec4 vector = GetVector(name);
    return {vector.x, vector.y, vector.z, vector.w};
}

// The span points into the entry or its shared array, so it must not outlive the next write to
// that name or a `Clear`.
std::span<const float> PropertyBlock::GetFloats(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->Floats() : std::span<const float>();
}

std::shared_ptr<const std::vector<float>> PropertyBlock::GetSharedArray(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->shared : nullptr;
}

TexturePtr PropertyBlock::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->texture : nullptr;
}

std::uint32_t PropertyBlock::Checksum() const {
    constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
    const std::hash<std::string_view> hash;
    std::uint64_t sum = 0;
    for (const Property& property : properties_) {
        const std::span<const float> floats = property.Floats();
        const std::uint64_t value = hash({reinterpret_cast<const char*>(floats.data()), floats.size_bytes()});
        // Adding the terms makes the order of the entries irrelevant. Name and value are mixed
        // within a term, so two names that swap values change the sum. A texture counts by its id,
        // not by its pixels.
        sum += ((hash(property.name) * kMixer ^ value) + (property.texture ? property.texture->Id() : 0)) * kMixer;
    }
    return static_cast<std::uint32_t>(sum >> 32);
}

const PropertyBlock::Property* PropertyBlock::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    return found == properties_.end() ? nullptr : &*found;
}

// The reference holds only until the next call, since appending may move the entries. The version
// rises even if the caller then stores the same value.
PropertyBlock::Property& PropertyBlock::Write(std::string_view name) {
    ++version_;
    const auto found = std::ranges::find(properties_, name, &Property::name);
    return found != properties_.end() ? *found : properties_.emplace_back(Property{std::string(name)});
}

}  // namespace Pelmar::Engine
