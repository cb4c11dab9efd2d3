#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/patterns/Singleton.hpp"
#include "engine/data/Bytes.hpp"
#include "engine/tasks/Task.hpp"

namespace Pelmar::Vorlin {

/// Keeps downloaded images in a folder. Files that have not been used for a week are deleted at the next start, unless
/// the folder is a link: then it is used as it is, and nothing in it is deleted.
class DiskCache final : public Singleton<DiskCache> {
public:
    static constexpr int kExpiryInSeconds = 604'800;

    const std::string& BasePath() const { return basePath_; }
    /// The name of an address's file.
    static std::string CacheKeyFor(std::string_view address);
    /// The file address of the copy, if the cache knows of one. The file may have gone since.
    std::optional<std::string> InCache(std::string_view address) const;
    /// For a copy that has turned out to be gone or damaged.
    void Forget(std::string_view address);

    /// These two write on a worker, replacing any file of that name. The cache knows of the file once it is whole.
    void Add(std::string_view address, Engine::Bytes bytes);
    void AddWithCacheKey(std::string name, Engine::Bytes bytes);
    /// By file name, leaving out those it has. The first write that fails ends the task with that failure.
    Engine::Task<> AddFiles(std::map<std::string, Engine::Bytes> files);
    /// Copies at once. Throws when the cache has a file of that name.
    void AddFromFile(const std::string& sourceFileName);

protected:
    void Init() override;

private:
    class Names;

    void InitPath();
    void LoadAndCheckExpiry();

    /// Shared with the workers.
    std::shared_ptr<Names> content_;
    std::string basePath_;
};

}  // namespace Pelmar::Vorlin
