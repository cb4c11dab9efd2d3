// Writes the "gems" and "embosses" bundles and the gem catalogue.

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <future>

#include "gems/art/GemArt.hpp"
#include "gems/art/Zip.hpp"
#include "gems/generator/CatalogueFiles.hpp"
#include "gems/generator/CutRenderer.hpp"
#include "gems/generator/Embosses.hpp"

namespace Pelmar::Tools {
namespace {

// Renders the cuts in parallel, one thread each, and collects them in the order of kCuts. The jobs
// share the studio by reference. It is declared before the futures, whose destructors wait for
// their threads, so it outlives the jobs even if one of them throws.
std::vector<RenderedCut> RenderAllCuts() {
    const Studio studio;
    std::vector<std::future<RenderedCut>> jobs;
    for (const Cut cut : kCuts) jobs.push_back(std::async(std::launch::async, RenderCut, cut, std::cref(studio)));
    std::vector<RenderedCut> cuts;
    for (auto& job : jobs) cuts.push_back(job.get());
    return cuts;
}

void Generate(const std::string& resourcesFolder, const std::string& bundlesFolder) {
    const std::vector<RenderedCut> cuts = RenderAllCuts();
    std::map<std::string, std::string> entries;
    for (const Cut cut : kCuts) {
        // The lookup by enum value relies on kCuts listing the cuts in the order of their values,
        // starting at 0.
        entries[FramesEntryName(cut)] = EncodeFrames(cuts[static_cast<int>(cut)].frames);
        entries[fmt::format("{}_shadow.png", CutName(cut))] = ShadowBitmap(cut).EncodePng();
    }
    Zip::Write(bundlesFolder + "/gems", entries);

    const EmbossAtlas atlas = RenderEmbosses();
    Zip::Write(bundlesFolder + "/embosses",
               {{"embosses.png", atlas.image.EncodePng()}, {"embosses.json", atlas.index}});

    for (const auto& [name, text] : CatalogueFiles(cuts)) {
        std::ofstream file(resourcesFolder + "/" + name);
        // Flushing before the test brings out write errors that would otherwise stay in the
        // buffer. A file that could not be opened fails here too.
        if (!(file << text << std::flush)) throw std::runtime_error("Cannot write " + name);
    }
}

}  // namespace
}  // namespace Pelmar::Tools

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: generate_gems <resources folder> <bundles folder>\n");
        return EXIT_FAILURE;
    }
    // Any standard exception from the steps above ends as a message and a failing exit code, so a
    // calling build stops.
    try {
        Pelmar::Tools::Generate(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "generate_gems: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
