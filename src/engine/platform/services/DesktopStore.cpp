#include "engine/data/Md5.hpp"
#include "engine/services/Store.hpp"
#include "engine/storage/Paths.hpp"

namespace Pelmar::Engine {
namespace {

/// No store stands behind a desktop build, so there is never a ticket and the player is never asked.
class NoReviewFlow final : public IReviewFlow {
public:
    Task<std::optional<ReviewTicket>> RequestTicket() override {
        return Task<std::optional<ReviewTicket>>::Completed(std::nullopt);
    }
    Task<> Launch(const ReviewTicket&) override { return Task<>::Completed(); }
};

/// Bundles delivered apart from the game lie in the folder "AssetPacks" of the player's data.
class FolderAssetDelivery final : public IAssetDelivery {
public:
    BundleRequest RetrieveBundle(const std::string& name) override { return Bundle::LoadFromFileAsync(PathOf(name)); }

    std::vector<std::string> CachedVersions(const std::string& name) const override {
        const auto archive = Files::ReadBytes(PathOf(name));
        if (!archive) return {};
        return {Md5(*archive)};
    }

private:
    static std::string PathOf(const std::string& name) {
        return Paths::Join(Paths::Join(Paths::Persistent(), "AssetPacks"), name);
    }
};

}  // namespace

std::unique_ptr<IReviewFlow> IReviewFlow::CreateForPlatform() {
    return std::make_unique<NoReviewFlow>();
}

std::unique_ptr<IAssetDelivery> IAssetDelivery::CreateForPlatform() {
    return std::make_unique<FolderAssetDelivery>();
}

}  // namespace Pelmar::Engine
