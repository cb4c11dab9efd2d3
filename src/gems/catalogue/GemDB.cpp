/*
 * Reads the gem catalogue from JSON when the instance is built, and hands out its entries and the
 * gems' art. The constructor fills `gemData_` once, and `byID_` and the returned entries point
 * into it. Art is loaded at the first request into caches that the getters share, and most failed
 * loads stay null there so that a later request tries again. `ReleaseUnused`, run on the
 * `Releasing` event, drops art that nothing but the caches holds.
 */
#include "gems/catalogue/GemDB.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/FreedMemory.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/storage/Resources.hpp"
#include "gems/catalogue/GemArtFiles.hpp"

namespace Pelmar::Gems {
namespace {

/// The map's value for a name, made empty if it is new.
template <class Map>
auto& EntryOf(Map& map, std::string_view name) {
    // The lookup goes by view, so a string is built only for a new name.
    const auto found = map.find(name);
    return found != map.end() ? found->second : map[std::string(name)];
}

void ApplyTint(Engine::Material& material, const GemTint& tint) {
    std::vector<Vec4> stops;
    // The order fixes the places in `_Ramps`: the stops of the bottom ramp come first, then those
    // of the top one.
    for (const GemTint::Ramp& ramp : {tint.bottom, tint.top}) {
        for (const Color stop : ramp) stops.emplace_back(stop.r, stop.g, stop.b, stop.a);
    }
    material.SetVectorArray("_Ramps", stops);
    material.SetFloat("_Fire", tint.fire);
}

}  // namespace

GemDB& GemDB::Instance() {
    return Engine::Runtime::Get<GemDB>();
}

GemDB::GemDB() {
    Log::Message("will create GemDB singleton");
    const auto load = [](std::string_view name) { return Engine::Resources::LoadJson(name).value_or(nullptr); };
    const Engine::Json database = load("gems_database");
    Log::Assert(database.IsObject(),
                "Gem DB was not loaded from Resources folder. It should be named 'gems_database.json' ");

    gemData_.reserve(database.Members().size());  // the entries must never move
    for (const auto& [id, entry] : database.Members()) {
        // When an entry throws, `emplace_back` adds nothing and `byID_` is not reached, so a
        // malformed gem is absent from both and the loop goes on.
        try {
            const GemInfos& infos = gemData_.emplace_back(entry);
            byID_[id] = &infos;
        } catch (const std::invalid_argument& error) {
            Log::Error("The gem {} is left out of the catalogue: {}", id, error.what());
        }
    }
    gemOrder_ = load("gems_order").AsStrings();
    const Engine::Json origins = load("gems_origin");
    for (const auto& [name, origin] : origins.Members()) gemOrigin_[name] = origin.AsString();
    Engine::FreedMemory::Current().Releasing.Subscribe(*this, [this] { ReleaseUnused(); });
}

// A use count of 1 means that the cache is the only holder. The sparkle sprite and the cuts'
// meshes are not dropped here.
void GemDB::ReleaseUnused() {
    const auto alone = [](const auto& held) { return held.use_count() == 1; };
    // The materials first, as they hold the frames.
    for (auto& [shader, materials] : cachedMaterials_)
        std::erase_if(materials, [&](auto& entry) { return alone(entry.second); });
    std::erase_if(cachedMaterials_, [](const auto& entry) { return entry.second.empty(); });
    // A cut's value is the index of its frames, so a slot is emptied and not erased.
    for (Engine::TexturePtr& frames : cachedFrames_) {
        if (alone(frames)) frames.reset();
    }
    // A sprite stays while its texture is held elsewhere, or the next request could load the same
    // picture a second time. Null entries stay too, which `TryGetGemSprite3D` relies on to
    // remember a failure.
    std::erase_if(cachedSprites_, [&](const auto& entry) {
        return entry.second && alone(entry.second) && alone(entry.second->GetTexture());
    });
    // The embosses share one picture.
    if (std::ranges::all_of(embosses_, [&](const auto& entry) { return alone(entry.second); })) embosses_.clear();
}

const GemInfos& GemDB::GetGemInfos(std::string_view gemID) {
    const GemInfos* infos = FindGemInfos(gemID);
    if (!infos) throw std::out_of_range(fmt::format("The catalogue has no gem '{}'", gemID));
    return *infos;
}

const GemInfos* GemDB::FindGemInfos(std::string_view gemID) {
    const auto& byID = Instance().byID_;
    const auto found = byID.find(gemID);
    return found == byID.end() ? nullptr : found->second;
}

const std::string& GemDB::OriginForGemName(std::string_view gemName) {
    return Instance().gemOrigin_.at(std::string(gemName));
}

Engine::TexturePtr GemDB::GetGemTexture2DArray(std::string_view gemID) {
    const GemInfos& infos = GetGemInfos(gemID);
    // Gems of one cut share one array, as the colour comes from the material's tint. A failed load
    // leaves the slot null, so a request made after the bundle has loaded succeeds.
    Engine::TexturePtr& frames = Instance().cachedFrames_[infos.GetShapeTypeValue()];
    if (!frames) frames = GemArtFiles::LoadFrames(infos.GetShapeType());
    return frames;
}

// Asking is the test, so this also fills the caches. An unknown gem throws `std::out_of_range`
// from `GetGemInfos` instead.
void GemDB::RequireArt(std::string_view gemID) {
    if (!GetGemTexture2DArray(gemID) || !GetShadowSprite(gemID) || !GetSparkleSprite()) {
        throw std::runtime_error(fmt::format("The art of the gem '{}' is not loaded", gemID));
    }
}

Engine::MaterialPtr GemDB::GetGemMaterial(std::string_view gemID, bool forceDuplicateMaterial) {
    constexpr std::string_view kFrames = "_DataTex";
    const Engine::MaterialPtr material = GetTintedMaterial(gemID, "Unlit/pelmFX3D");
    // Done on the cached material before any duplicate is made, so that the duplicate has the
    // frames too. Without `forceDuplicateMaterial` callers share one material, and a change by one
    // shows for the others.
    if (!material->GetTexture(kFrames)) material->SetTexture(kFrames, GetGemTexture2DArray(gemID));
    return forceDuplicateMaterial ? material->Copy() : material;
}

Engine::MaterialPtr GemDB::GetTintedMaterial(std::string_view gemID, std::string_view shaderName) {
    // Kept by shader and then by gem, since one gem's tint is applied to materials of different
    // shaders.
    Engine::MaterialPtr& material = EntryOf(EntryOf(Instance().cachedMaterials_, shaderName), gemID);
    if (!material) {
        const GemTint& tint = GetGemInfos(gemID).tint;
        material = Engine::Material::Create(shaderName);
        ApplyTint(*material, tint);
    }
    return material;
}

Engine::SpritePtr GemDB::GetShadowSprite(std::string_view gemID) {
    // A shape named "oval" asks for "oval_shadow", which `LoadSprite` reads from the file
    // "oval_shadow.png".
    return Instance().TryGetGemSprite(GetGemInfos(gemID).shape + "_shadow");
}

Engine::SpritePtr GemDB::GetSparkleSprite() {
    Engine::SpritePtr& sprite = Instance().cachedSparkleSprite_;
    if (!sprite) sprite = Engine::Sprite::Load("SparkleParticle");
    return sprite;
}

Engine::MeshPtr GemDB::GetShapeMesh(Shape shape) {
    Engine::MeshPtr& mesh = Instance().cachedMeshes_.at(static_cast<std::size_t>(shape));
    if (!mesh) mesh = GemArtFiles::LoadShapeMesh(shape);
    return mesh;
}

Engine::SpritePtr GemDB::GetGemEmbossSprite(std::string_view gemID) {
    // A gem whose cut has the value 3 gets the emboss "3_0".
    return GetEmbossSprite(fmt::format("{}_0", GetGemInfos(gemID).GetShapeTypeValue()));
}

Engine::SpritePtr GemDB::GetEmbossSprite(std::string_view embossID) {
    auto& embosses = Instance().embosses_;
    // One load brings in all the embosses, so an empty map means that none has succeeded yet or
    // that they were released.
    if (embosses.empty()) embosses = GemArtFiles::LoadEmbosses();
    const auto found = embosses.find(embossID);
    return found == embosses.end() ? nullptr : found->second;
}

// The result follows `gemOrder_`, whereas `GemIDsInPack` follows the database and compares the
// pack's name.
std::vector<const GemInfos*> GemDB::GemsInPack(PACK pack) const {
    std::vector<const GemInfos*> gems;
    for (const std::string& id : gemOrder_) {
        // The order still lists the entries that were left out as malformed.
        const auto found = byID_.find(id);
        if (found != byID_.end() && found->second->InPack(pack)) gems.push_back(found->second);
    }
    return gems;
}

std::vector<std::string> GemDB::GemIDsInPack(std::string_view packName) const {
    std::vector<std::string> ids;
    for (const GemInfos& gem : gemData_) {
        if (gem.pack == packName) ids.push_back(gem.key);
    }
    return ids;
}

// The year plays no part. If several primary gems share a day, the first in the database wins;
// null means that the day has none.
const GemInfos* GemDB::BirthdateGem(int month, int day) const {
    const auto found = std::ranges::find_if(gemData_, [&](const GemInfos& gem) {
        return gem.primary_for_date && gem.birthday.Month() == month && gem.birthday.Day() == day;
    });
    return found == gemData_.end() ? nullptr : &*found;
}

Engine::SpritePtr GemDB::TryGetGemSprite(const std::string& gemID) {
    Engine::SpritePtr& sprite = cachedSprites_[gemID];
    if (!sprite) sprite = GemArtFiles::LoadSprite(gemID);
    return sprite;
}

Engine::SpritePtr GemDB::TryGetGemSprite3D(const std::string& gemID) {
    const std::string shape = gemID.substr(0, gemID.find('-'));
    // "oval-red" is looked up as "oval", and an ID without a dash as it stands. Only a new entry
    // is loaded, so a shape that was not found stays null and is not looked for again.
    const auto [entry, isNew] = cachedSprites_.try_emplace(shape);
    if (isNew && Log::Assert(Engine::Resources::PathOf("sprites/" + shape + ".png").has_value(),
                             "cannot found shape {}", shape)) {
        entry->second = Engine::Sprite::Load(shape);
    }
    return entry->second;
}

Engine::MaterialPtr GemDB::TryGetGemMaterial(std::string_view gemID, bool forceDuplicateMaterial) {
    const Engine::MaterialPtr material = GetTintedMaterial(gemID, "VorlinTypo/PelmFX");
    return forceDuplicateMaterial ? material->Copy() : material;
}

}  // namespace Pelmar::Gems
