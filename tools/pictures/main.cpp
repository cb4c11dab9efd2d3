// Makes the game's pictures from their sources: the content database, the gem-index levels and the content host.

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <iostream>
#include <thread>

#include "gems/art/Zip.hpp"
#include "pictures/content/Plan.hpp"
#include "pictures/content/Rules.hpp"
#include "pictures/mosaic/Composer.hpp"
#include "pictures/output/Databases.hpp"
#include "pictures/output/Files.hpp"
#include "pictures/output/Illustrator.hpp"
#include "pictures/output/SlotCache.hpp"

namespace Pelmar::Tools::Pictures {
namespace {

using Path = std::filesystem::path;

struct Folders {
    // Filled by position from the command line, so the order here must match the usage text in
    // main.
    Path sources, cache, resources, bundles, content;
};

/// Calls `work(index)` for each index below `count`, on a few threads: the rest of the build runs beside us.
template <typename Work>
void ForEachInParallel(std::size_t count, Work work) {
    constexpr unsigned kMostThreads = 4;
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The shared counter hands each index to one worker, so a slow item delays only the
            // worker that took it.
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
    // A worker's exception is rethrown here. The remaining futures then wait in their destructors,
    // and as workers is declared after next, they finish before the counter they use is gone.
    for (std::future<void>& worker : workers) worker.get();
}

Picture MakeWithPreview(const Drawing& drawing, const SlotCache& cache, const Illustrator& illustrator,
                        const Path& preview) {
    const auto cached = cache.Load(drawing);
    // A cached layout alone is not enough: with the preview gone, the drawing is composed again
    // and the file rewritten.
    if (cached && std::filesystem::exists(preview)) return MakePicture(drawing, *cached);
    const std::vector<Slot> slots = Compose(drawing);
    Picture picture = MakePicture(drawing, slots);
    // The preview goes first: if writing it throws, no cache entry is stored that would let a
    // later run accept an older preview as current.
    WriteFile(preview, illustrator.Preview(picture));
    cache.Store(drawing, slots);
    return picture;
}

void RemoveStalePreviews(const Library& library, const Path& previews) {
    for (const auto& file : std::filesystem::directory_iterator(previews)) {
        if (!library.Find(file.path().stem().string())) std::filesystem::remove(file.path());
    }
}

void Publish(const Library& library, const Illustrator& illustrator, const Folders& folders) {
    for (const Category& category : library.categories) {
        if (!category.banner) continue;
        for (const auto& [name, bytes] : illustrator.BannerImages(category, library.PicturesOf(category.id))) {
            WriteFile(folders.content / "banners" / category.id / name, bytes);
        }
    }
    RemoveStalePreviews(library, folders.content / "jpg");
    // Built once, so that the archive and the checksum come from the same bytes.
    const std::string database = ContentDatabase(library);
    Zip::Write(folders.bundles / "database", {{"FullDB", database}});
    WriteFile(folders.resources / "FullDB_md5.txt", Md5(database));
    WriteFile(folders.resources / "SaveDB.bytes", EmptySaveDatabase());
    WriteFile(folders.resources / "JSONs" / "gemdexProgression.json", LevelsJson(library));
}

/// Returns whether the content keeps the rules. Previews are drawn even if not, to show what is wrong.
bool Generate(const Path& program, const Folders& folders) {
    const Path gems = folders.bundles / "gems";
    const Illustrator illustrator(gems);
    // Both checksums are handed to the cache, so a rebuilt program or altered gems give it a
    // different key. The program path comes from argv[0] and must open as a file from the working
    // directory.
    const SlotCache cache(folders.cache, Md5(ReadFile(program)) + Md5(ReadFile(gems)));
    Plan plan = ReadPlan(folders.sources);

    Library& library = plan.library;
    // Sized before the workers start, so that each writes to its own elements without a lock and
    // nothing is reallocated under them.
    library.pictures.resize(plan.drawings.size());
    ForEachInParallel(plan.drawings.size(), [&](std::size_t index) {
        const Drawing& drawing = plan.drawings[index];
        const Path preview = folders.content / "jpg" / (drawing.id + ".jpg");
        library.pictures[index] = MakeWithPreview(drawing, cache, illustrator, preview);
    });
    ScheduleReleases(library);

    const Rules::Faults faults = Rules::CheckLibrary(library);
    for (const std::string& fault : faults) std::cerr << fault << '\n';
    // A single fault holds back the databases, banners and levels, and leaves stale previews in
    // place.
    if (faults.empty()) Publish(library, illustrator, folders);
    return faults.empty();
}

}  // namespace
}  // namespace Pelmar::Tools::Pictures

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: generate_pictures SOURCES CACHE RESOURCES BUNDLES CONTENT\n";
        return 2;
    }
    try {
        // The exit code is 0 when the rules are kept, 1 after a fault or an exception, and 2 for a
        // wrong argument count.
        return Pelmar::Tools::Pictures::Generate(argv[0], {argv[1], argv[2], argv[3], argv[4], argv[5]}) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
