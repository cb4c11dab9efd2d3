#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/PropertyBlock.hpp"
#include "engine/graphics/Shader.hpp"

namespace Pelmar::Engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with its values. Share one wherever the values are the same: only then do quads go in one draw.
class Material : public PropertyBlock {
public:
    static MaterialPtr Create(std::string_view shaderName) { return std::make_shared<Material>(shaderName); }
    explicit Material(std::string_view shaderName) : shader_(&Shader::Find(shaderName)) {}

    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    const Shader& GetShader() const { return *shader_; }
    const std::string& ShaderName() const { return shader_->Name(); }

    /// Drawn when the renderer brings no texture of its own.
    TexturePtr MainTexture() const { return GetTexture(Shader::kMainTexture); }
    void SetMainTexture(TexturePtr texture) { SetTexture(Shader::kMainTexture, std::move(texture)); }

    /// Equal for materials of the same shader and equal values.
    std::uint32_t Checksum() const {
        return PropertyBlock::Checksum() ^ static_cast<std::uint32_t>(std::hash<std::string>{}(ShaderName()));
    }

private:
    const Shader* shader_;
};

}  // namespace Pelmar::Engine
