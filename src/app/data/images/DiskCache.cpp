/*
 * Stores image files in one folder and keeps the set of their names in memory, so that asking for
 * a copy needs no disk access. Init fills that set from the folder and must run before the cache
 * is used. Downloads are written on workers, and a name enters the set only after its file has
 * been written. The set has its own lock, because workers and callers share it.
 */
#include "app/data/images/DiskCache.hpp"

#include <mutex>
#include <set>

#include "app/data/images/StringExtensions.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/network/Uri.hpp"
#include "engine/storage/Paths.hpp"
#include "engine/tasks/Workers.hpp"

namespace Pelmar::Vorlin {

/// A set of file names for any thread.
class DiskCache::Names {
public:
    bool Contains(const std::string& name) const {
        const std::lock_guard lock(mutex_);
        return names_.contains(name);
    }
    void Add(const std::string& name) {
        const std::lock_guard lock(mutex_);
        names_.insert(name);
    }
    void Remove(const std::string& name) {
        const std::lock_guard lock(mutex_);
        names_.erase(name);
    }

private:
    // Mutable so that the const Contains can lock it.
    mutable std::mutex mutex_;
    std::set<std::string> names_;
};

// The set and the folder path must both exist before the folder is listed.
void DiskCache::Init() {
    content_ = std::make_shared<Names>();
    InitPath();
    LoadAndCheckExpiry();
}

void DiskCache::InitPath() {
    basePath_ = Engine::Paths::Join(Engine::Paths::Persistent(), "__cache__");
    Engine::Files::CreateFolder(basePath_, Engine::Files::Existing::Close).OrLog();
}

void DiskCache::LoadAndCheckExpiry() {
    const Engine::DateTime now = Engine::Clock::UtcNow();
    for (const std::string& path : Engine::Files::List(basePath_, Engine::Files::Depth::WithSubFolders)) {
        // An access time that cannot be read counts as now, giving an age of 0, so the file is
        // kept.
        if ((now - Engine::Files::LastAccessTime(path).value_or(now)).TotalSeconds() > kExpiryInSeconds) {
            Engine::Files::Delete(path).OrLog();
        } else {
            content_->Add(Engine::Paths::FileName(path));
        }
    }
}

std::string DiskCache::CacheKeyFor(std::string_view address) {
    // A dot counts only after the last slash: a/b.png ends in .png, while a.b/c has no extension.
    const std::size_t mark = address.find_last_of("./");
    const bool hasExtension = mark != std::string_view::npos && address[mark] == '.';
    return StringExtensions::Md5Hash(address) + std::string(hasExtension ? address.substr(mark) : "");
}

std::optional<std::string> DiskCache::InCache(std::string_view address) const {
    const std::string name = CacheKeyFor(address);
    if (!content_->Contains(name)) return std::nullopt;
    return Engine::Uri::FromPath(Engine::Paths::Join(basePath_, name));
}

void DiskCache::Forget(std::string_view address) {
    // Only the name goes; the file stays until it is overwritten or expires.
    content_->Remove(CacheKeyFor(address));
}

void DiskCache::Add(std::string_view address, Engine::Bytes bytes) {
    AddWithCacheKey(CacheKeyFor(address), std::move(bytes));
}

void DiskCache::AddWithCacheKey(std::string name, Engine::Bytes bytes) {
    // The job holds its own share of the set and its own inputs, so it does not depend on this
    // object.
    Engine::Workers::Run([content = content_, folder = basePath_, name = std::move(name), bytes = std::move(bytes)] {
        if (Engine::Files::Write(Engine::Paths::Join(folder, name), bytes)) content->Add(name);
    });
}

Engine::Task<> DiskCache::AddFiles(std::map<std::string, Engine::Bytes> files) {
    Log::Message("Diskcache.AddFiles]");
    return Engine::Workers::Run([content = content_, folder = basePath_, files = std::move(files)] {
        Log::Message("DiskCache.AddFiles task begins");
        Engine::FileResult written;
        for (const auto& [name, bytes] : files) {
            if (content->Contains(name)) continue;
            written = Engine::Files::Write(Engine::Paths::Join(folder, name), bytes);
            if (!written) break;
            content->Add(name);
        }
        Log::Message("DiskCache.AddFiles task ends");
        // Thrown only after the end is logged. Files written before the failure stay known to the
        // cache.
        written.OrThrow();
    });
}

void DiskCache::AddFromFile(const std::string& sourceFileName) {
    const std::string name = Engine::Paths::FileName(sourceFileName);
    // A failed copy throws before the name is added.
    Engine::Files::Copy(sourceFileName, Engine::Paths::Join(basePath_, name)).OrThrow();
    content_->Add(name);
}

}  // namespace Pelmar::Vorlin
