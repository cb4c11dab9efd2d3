/*
 * Reads assets out of a zip archive through libzip. `Bundle` is a thin front: it passes its calls
 * to a shared `Archive`, which indexes the entry names once on opening and then reads entries
 * under a lock. Asynchronous loads run the same code on a worker. `Close` drops the zip handle but
 * keeps the index, so names can still be looked up afterwards while reads give nothing.
 */
#include "engine/storage/Bundle.hpp"

#include <zip.h>

#include <map>
#include <mutex>

#include "engine/tasks/Workers.hpp"

namespace Pelmar::Engine {
namespace {

// In bytes, unpacked: 536,870,912. `Read` refuses a larger entry before it allocates anything.
constexpr zip_uint64_t kLargestAsset = 512 << 20;

std::string WithoutEntryExtension(const std::string& name) {
    // Searching for the slash too keeps a dot in a folder's name from counting: "gems/red.png"
    // gives "gems/red", but "v1.2/red" stays whole.
    const std::size_t mark = name.find_last_of("./");
    return mark != std::string::npos && name[mark] == '.' ? name.substr(0, mark) : name;
}

}  // namespace

/// Shared with the requests under way, which may outlast the bundle.
class Bundle::Archive {
public:
    explicit Archive(zip_t* zip) : zip_(zip, &zip_discard) {
        for (zip_int64_t entry = 0; entry < zip_get_num_entries(zip, 0); ++entry) {
            const auto index = static_cast<zip_uint64_t>(entry);
            const char* name = zip_get_name(zip, index, 0);
            if (name == nullptr || std::string_view(name).ends_with('/')) continue;
            names.emplace_back(name);
            // A full name overwrites, while a shortened one only fills a gap. With "a.png" and
            // "a.txt", "a" means the first; an entry called just "a" takes that name wherever it
            // stands.
            indices[name] = index;
            indices.emplace(WithoutEntryExtension(name), index);
        }
    }

    std::optional<Bytes> Read(std::string_view name) {
        const auto found = indices.find(name);
        // Held until the return, since all reads share one zip handle and `Close` may reset it.
        // `entry` is declared later and so is closed before the lock is released.
        const std::lock_guard lock(mutex_);
        zip_stat_t status;
        if (!zip_ || found == indices.end() || zip_stat_index(zip_.get(), found->second, 0, &status) != 0 ||
            status.size > kLargestAsset) {
            return std::nullopt;
        }
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(zip_.get(), found->second, 0),
                                                                      &zip_fclose);
        Bytes bytes(status.size);
        // The checksum is verified only by the read that finds the end.
        char beyondEnd = 0;
        // The extra read must give 0: 1 would mean more data than announced, and -1 an error such
        // as a wrong checksum.
        if (!entry || zip_fread(entry.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()) ||
            zip_fread(entry.get(), &beyondEnd, 1) != 0) {
            return std::nullopt;
        }
        return bytes;
    }

    std::shared_ptr<BundleAsset> Load(std::string_view name) {
        auto bytes = Read(name);
        if (!bytes) return nullptr;
        auto asset = std::make_shared<BundleAsset>(BundleAsset{std::string(name), std::move(*bytes)});
        // Taken only now because `Read` locks the same mutex, which is not recursive.
        const std::lock_guard lock(mutex_);
        // Drops the records of assets that nobody holds any more, so that the list does not grow
        // with every load.
        std::erase_if(handedOut_, [](const auto& earlier) { return earlier.expired(); });
        handedOut_.push_back(asset);
        return asset;
    }

    void Close(bool emptyAssets) {
        const std::lock_guard lock(mutex_);
        zip_.reset();
        if (!emptyAssets) return;
        for (const auto& handed : handedOut_) {
            // Holders keep a valid object, but its bytes are gone.
            if (const auto asset = handed.lock()) asset->bytes = Bytes();
        }
    }

    // Fixed once the archive is open, so they are read without the lock.
    std::vector<std::string> names;
    std::map<std::string, zip_uint64_t, std::less<>> indices;

private:
    std::mutex mutex_;
    std::unique_ptr<zip_t, void (*)(zip_t*)> zip_;
    // Weak, so that the archive can empty these assets without keeping them alive.
    std::vector<std::weak_ptr<BundleAsset>> handedOut_;
};

std::shared_ptr<Bundle> Bundle::LoadFromFile(const std::string& path) {
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
    if (zip == nullptr) return nullptr;
    // `Archive` takes over the handle. The constructor is private, out of reach of
    // `std::make_shared`.
    return std::shared_ptr<Bundle>(new Bundle(std::make_shared<Archive>(zip)));
}

BundleRequest Bundle::LoadFromFileAsync(std::string path) {
    return Workers::Run([path = std::move(path)] { return LoadFromFile(path); });
}

const std::vector<std::string>& Bundle::AssetNames() const {
    return archive_->names;
}

bool Bundle::Contains(std::string_view name) const {
    return archive_->indices.contains(name);
}

std::optional<Bytes> Bundle::Read(std::string_view name) const {
    return archive_->Read(name);
}

std::shared_ptr<BundleAsset> Bundle::LoadAsset(std::string_view name) const {
    return archive_->Load(name);
}

AssetRequest Bundle::LoadAssetAsync(std::string name) const {
    // A request that runs after `Unload` finds no zip handle and gives null.
    return Workers::Run([archive = archive_, name = std::move(name)] { return archive->Load(name); });
}

void Bundle::Unload(bool unloadAllLoadedObjects) {
    archive_->Close(unloadAllLoadedObjects);
}

}  // namespace Pelmar::Engine
