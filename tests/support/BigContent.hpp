#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/StartGame.hpp"
#include "app/data/records/Creation.hpp"
#include "engine/network/Uri.hpp"
#include "engine/storage/Resources.hpp"
#include "support/HeadlessApp.hpp"
#include "support/TestContent.hpp"

/// Years of content and of play, for the benchmarks.
namespace Pelmar::Testing::BigContent {

inline constexpr int kPictureCount = 2000;
/// "category0" holds this many pictures, and each of the others `kCategorySize`.
inline constexpr int kLargestCategorySize = 500;
inline constexpr int kCategorySize = 50;
inline constexpr int kGemsPerCreation = 1000;

/// Adds the pictures "picture0" onwards to the running app's content; every other one gets a creation.
inline void AddPicturesAndCreations() {
    const std::vector<std::string> entries(kGemsPerCreation, "0,poire-001");
    TestContent::Database().BeginTransaction();
    Vorlin::VorlinDB::Instance().saveDB.BeginTransaction();
    for (int number = 0; number < kPictureCount; ++number) {
        const std::string id = "picture" + std::to_string(number);
        Vorlin::VorlinCategory category;
        category.catOrder = number < kLargestCategorySize ? 0 : 1 + (number - kLargestCategorySize) / kCategorySize;
        category.id = "category" + std::to_string(category.catOrder);
        TestContent::AddCategory(category);
        TestContent::AddDrawing(id, category.id);
        TestContent::AddColorModel(id + "_a", id);
        if (number % 2 != 0) continue;
        Vorlin::Creation::GetOrCreate(*Vorlin::VorlinDB::GetByNumbers(id + "_a"))->Save(entries, kGemsPerCreation);
    }
    Vorlin::VorlinDB::Instance().saveDB.Commit();
    TestContent::Database().Commit();
    TestContent::Keep();
}

/// Starts the app on the shipped content and all that, with a content host on which every picture has a preview.
inline void Launch(HeadlessApp& app) {
    namespace fs = std::filesystem;
    const fs::path host = app.DataFolder() / "host";
    fs::copy(fs::path(Engine::Paths::Streaming()) / "Content", host, fs::copy_options::recursive);
    for (int number = 0; number < kPictureCount; ++number) {
        fs::create_symlink("fox_001.jpg", host / "jpg" / ("picture" + std::to_string(number) + ".jpg"));
    }

    Vorlin::PlayerProps::SetTutoPlayed(true);
    app.Start([address = Engine::Uri::FromPath(host.string())] {
        Engine::Resources::Override("ContentHost", R"({"address": ")" + address + R"(/"})");
        Vorlin::StartGame();
    });
    app.WaitForStart();
    AddPicturesAndCreations();
    app.Relaunch();
}

}  // namespace Pelmar::Testing::BigContent
