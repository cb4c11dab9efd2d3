#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/runtime/Object.hpp"
#include "gems/catalogue/GemBundles.hpp"
#include "gems/catalogue/GemInfos.hpp"

namespace Pelmar::Gems {

/// The catalogue of every gem, and what each is drawn with. All gems of a cut share its colourless frames and its
/// shadow, loaded on first use, and a gem's materials carry its tint: so the art of all gems together stays under 60
/// MB. What is loaded stays while anything holds it, and until the game next gives memory back after the last has
/// gone: the art of a game goes with the game.
///
/// Whatever takes a gem id or a gem name throws `std::out_of_range` for an unknown one, except `FindGemInfos`. A
/// texture or a sprite is none until its bundle is loaded.
class GemDB final : public Engine::Object {
public:
    using GemBundle = Gems::GemBundle;
    using Shape = GemInfos::shape_type;

    /// Built on first use.
    static GemDB& Instance();
    GemDB();

    static const GemInfos& GetGemInfos(std::string_view gemID);
    /// None for an id that the catalogue lacks, such as one from a damaged save.
    [[nodiscard]] static const GemInfos* FindGemInfos(std::string_view gemID);
    static const std::string& OriginForGemName(std::string_view gemName);

    static Vec2 GetGemSize(std::string_view gemID) { return GetGemInfos(gemID).size; }
    static Engine::TexturePtr GetGemTexture2DArray(std::string_view gemID);
    /// Throws `std::runtime_error` when the frames, the shadow or the sparkle of the gem cannot be had.
    static void RequireArt(std::string_view gemID);
    /// For a sprite renderer or an image, whose colour gives the gem's turn offset in red.
    static Engine::MaterialPtr GetGemMaterial(std::string_view gemID, bool forceDuplicateMaterial);
    /// The one material of that shader with the gem's tint.
    static Engine::MaterialPtr GetTintedMaterial(std::string_view gemID, std::string_view shaderName);
    static Engine::SpritePtr GetShadowSprite(std::string_view gemID);
    static Engine::SpritePtr GetSparkleSprite();
    /// The cut's flat shape, with a longer side of 1.
    static Engine::MeshPtr GetShapeMesh(Shape shape);
    /// The hollow of the gem's cut, as the board draws it under an unturned slot.
    static Engine::SpritePtr GetGemEmbossSprite(std::string_view gemID);
    /// An emboss for the board, such as "9_0", at the size of a slot of scale 1.
    static Engine::SpritePtr GetEmbossSprite(std::string_view embossID);

    /// In catalogue order.
    std::vector<const GemInfos*> GemsInPack(PACK pack) const;
    /// In the order of the database.
    std::vector<std::string> GemIDsInPack(std::string_view packName) const;
    /// None when no gem is the birthstone of that day.
    const GemInfos* BirthdateGem(int month, int day) const;

    /// The picture of that name in the "gems" bundle.
    Engine::SpritePtr TryGetGemSprite(const std::string& gemID);
    /// The built-in sprite named after the gem's shape.
    Engine::SpritePtr TryGetGemSprite3D(const std::string& gemID);
    /// An untextured material for a flat picture of the gem.
    Engine::MaterialPtr TryGetGemMaterial(std::string_view gemID, bool forceDuplicateMaterial);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// Drops the art that nothing outside the catalogue holds.
    void ReleaseUnused();

    std::vector<GemInfos> gemData_;
    ByName<const GemInfos*> byID_;
    std::vector<std::string> gemOrder_;
    ByName<std::string> gemOrigin_;

    ByName<Engine::SpritePtr> cachedSprites_;
    ByName<Engine::SpritePtr> embosses_;
    /// By shader name, then by gem id.
    ByName<ByName<Engine::MaterialPtr>> cachedMaterials_;
    std::array<Engine::TexturePtr, GemInfos::kShapeCount> cachedFrames_;
    std::array<Engine::MeshPtr, GemInfos::kShapeCount> cachedMeshes_;
    Engine::SpritePtr cachedSparkleSprite_;
};

}  // namespace Pelmar::Gems
