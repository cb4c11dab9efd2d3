#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Bytes.hpp"
#include "engine/tasks/Task.hpp"

namespace Pelmar::Engine {

/// One entry of a bundle, as it was packed. Whoever asked for it decodes it.
struct BundleAsset {
    std::string name;
    Bytes bytes;

    std::string_view Text() const { return AsText(bytes); }
};

class Bundle;
/// Their results are null when there is no such bundle or asset, or it is damaged.
using BundleRequest = Task<std::shared_ptr<Bundle>>;
using AssetRequest = Task<std::shared_ptr<BundleAsset>>;

/// A zip archive of named assets. An asset's name is its entry's, with or without the file extension.
/// Every operation but `LoadAssetAsync` may be called on any thread.
class Bundle {
public:
    /// Null when the file is missing or is no archive.
    static std::shared_ptr<Bundle> LoadFromFile(const std::string& path);
    static BundleRequest LoadFromFileAsync(std::string path);

    /// The entries' names, in the archive's order.
    const std::vector<std::string>& AssetNames() const;
    bool Contains(std::string_view name) const;

    /// The asset's bytes, which are the caller's own whatever becomes of the bundle.
    [[nodiscard]] std::optional<Bytes> Read(std::string_view name) const;
    std::shared_ptr<BundleAsset> LoadAsset(std::string_view name) const;
    AssetRequest LoadAssetAsync(std::string name) const;

    /// Closes the archive; later loads give nothing. With the flag, the assets already handed out are emptied too.
    void Unload(bool unloadAllLoadedObjects);

private:
    class Archive;

    explicit Bundle(std::shared_ptr<Archive> archive) : archive_(std::move(archive)) {}

    std::shared_ptr<Archive> archive_;
};

}  // namespace Pelmar::Engine
