#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Texture.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

namespace Pelmar::Engine {

/// Shader values by name. A name that the shader does not declare is kept and ignored; one that was never set reads as
/// zero. Setting a value again allocates nothing unless it has grown.
class PropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { SetFloatArray(name, {&value, 1}); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetVector(std::string_view name, Vec4 value) { SetVectorArray(name, {&value, 1}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetFloatArray(std::string_view name, std::span<const float> values);
    void SetVectorArray(std::string_view name, std::span<const Vec4> values);
    /// An array that its owner never changes once it is set here, so that a draw can keep it instead of a copy. The
    /// owner sets another in its place when its values change.
    void SetSharedArray(std::string_view name, std::shared_ptr<const std::vector<float>> floats);
    void SetTexture(std::string_view name, TexturePtr texture);
    void Clear();

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    /// Any value as its floats, four for each vector; empty when it is not set.
    std::span<const float> GetFloats(std::string_view name) const;
    /// None unless the value was set with `SetSharedArray`.
    std::shared_ptr<const std::vector<float>> GetSharedArray(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;

    /// Changes with each write.
    std::uint32_t Version() const { return version_; }
    /// Equal for blocks of equal values, in whatever order they were set.
    std::uint32_t Checksum() const;

private:
    struct Property {
        std::string name;
        std::vector<float> floats;
        /// In place of `floats`, when set.
        std::shared_ptr<const std::vector<float>> shared;
        TexturePtr texture;

        std::span<const float> Floats() const { return shared ? std::span<const float>(*shared) : floats; }
    };

    const Property* Find(std::string_view name) const;
    Property& Write(std::string_view name);

    std::vector<Property> properties_;
    std::uint32_t version_ = 0;
};

}  // namespace Pelmar::Engine
