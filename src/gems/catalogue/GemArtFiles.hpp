#pragma once

#include <map>
#include <string>

#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/Sprite.hpp"
#include "gems/catalogue/GemInfos.hpp"

namespace Pelmar::Engine {
class Bundle;
}

/// Reads the art that tools/gems writes. Nothing is cached here, and what is missing or damaged gives none.
namespace Pelmar::Gems::GemArtFiles {

using SpritesByName = std::map<std::string, Engine::SpritePtr, std::less<>>;

/// The colourless frames of a cut, as a texture array.
Engine::TexturePtr LoadFrames(GemInfos::shape_type shape);

/// A picture of the "gems" bundle, sized as a shadow.
Engine::SpritePtr LoadSprite(const std::string& name);

/// Every emboss, all on one texture.
SpritesByName LoadEmbosses();

/// The flat shape of a cut whose longer side is 1.
Engine::MeshPtr LoadShapeMesh(GemInfos::shape_type shape);

/// Whether the "gems" bundle has the frames and the shadow of every cut, and every file of it reads whole. It reads the
/// whole bundle, some 40 MB, and may run on any thread.
[[nodiscard]] bool IsWhole(const Engine::Bundle& gems);

}  // namespace Pelmar::Gems::GemArtFiles
