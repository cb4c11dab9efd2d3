#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/culture/Unicode.hpp"
#include "engine/data/Deflate.hpp"
#include "engine/data/Strings.hpp"
#include "engine/rendering/SpriteMask.hpp"
#include "engine/scene/SceneObject.hpp"
#include "gems/catalogue/GemInfos.hpp"
#include "painting/PaintingTemplates.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/model/ACreation.hpp"
#include "painting/model/ProgressText.hpp"
#include "painting/settings/BoardConfig.hpp"
#include "support/GemBundles.hpp"
#include "support/Sounds.hpp"
#include "ui/UITemplates.hpp"

/// Pictures and creations made in memory, for the tests and benchmarks of painting.
namespace Pelmar::Testing {

/// What start-up does for painting.
inline void LoadPaintingAssets(HeadlessGame& game) {
    UI::RegisterTemplates();
    Gameplay::Vorlin::RegisterTemplates();
    LoadSounds();
    LoadGemBundles(game);
}

class MemoryColorModel final : public Gameplay::Vorlin::AColorModel {
public:
    MemoryColorModel(Gameplay::Vorlin::DrawingModelPtr drawing, const std::vector<int>& stepOfSlot, std::string keys)
        : drawing_(std::move(drawing)) {
        std::u32string stepMap;
        for (const int step : stepOfSlot) stepMap.push_back(U'!' + step);
        data = Engine::Deflate::Compress(Engine::AsBytes(Engine::Unicode::Encode(stepMap)));
        gemKeys = std::move(keys);
    }

private:
    Gameplay::Vorlin::DrawingModelPtr FetchDrawingModel() const override { return drawing_; }

    Gameplay::Vorlin::DrawingModelPtr drawing_;
};

/// Its progress text is all that it keeps.
class MemoryCreation final : public Gameplay::Vorlin::ACreation {
public:
    using ACreation::ACreation;

    /// Records the gem of its step on each slot whose index `isPainted` accepts.
    template <class Predicate>
    void PaintByNumbers(Predicate isPainted) {
        std::vector<std::string> entries;
        for (const auto& step : GetColorModel()->GetSteps().steps) {
            for (const int slot : step.placements) {
                if (isPainted(slot)) entries.push_back(Gameplay::Vorlin::ProgressText::Entry(slot, step.key));
            }
        }
        Save(entries, static_cast<int>(entries.size()));
    }

    float GetSlotScaleFactor() const override { return slotScaleFactor; }
    void Restart() override { progress.clear(); }
    int ComputeTotalProgress() const override { return static_cast<int>(GemsProgress().Count()); }

    Gameplay::Vorlin::GemPlacements GemsProgress() const override {
        return Gameplay::Vorlin::ProgressText::Read(progress, *GetDrawingModel()).gems;
    }

    int GemProgress(std::string_view key) const override {
        return Gameplay::Vorlin::ProgressText::CountGem(progress, *GetDrawingModel(), key);
    }

    float slotScaleFactor = 1;

private:
    Gameplay::Vorlin::DrawingModelPtr FetchDrawingModel() const override { return nullptr; }
};

/// An empty creation whose slots fill a view box of 800 row by row from the bottom left. Slot `i` belongs to step
/// `i % stepCount`, and each of up to twelve steps has a cut of its own. All slots but the brillants are turned.
inline MemoryCreation GridCreation(int slotCount, int stepCount) {
    using namespace Gameplay::Vorlin;
    constexpr float kSide = 800;
    const int columns = static_cast<int>(std::ceil(std::sqrt(slotCount)));
    const float pitch = kSide / static_cast<float>(columns);

    std::vector<Slot> slots;
    std::vector<int> stepOfSlot;
    for (int index = 0; index < slotCount; ++index) {
        const auto shape = static_cast<std::uint16_t>(stepOfSlot.emplace_back(index % stepCount));
        const Vec2 position = (Vec2(index % columns, index / columns) + 0.5f) * pitch - kSide / 2;
        slots.emplace_back(shape, position, shape == Slot::kBrillant ? 0 : 0.7f * index,
                           0.85f * pitch / BoardConfig{}.gemSize);
    }

    std::vector<std::string> keys;
    for (int step = 0; step < stepCount; ++step) {
        const auto shape = Gems::GemInfos::ShapeName(static_cast<Gems::GemInfos::shape_type>(step));
        keys.push_back(std::string(shape) + "-0" + std::to_string(10 + step));
    }
    const auto drawing = std::make_shared<DrawingModel>(Vec2(kSide), std::move(slots));
    return MemoryCreation(std::make_shared<MemoryColorModel>(drawing, stepOfSlot, Engine::Strings::Join(keys, ",")));
}

/// The creation's board on its paper, as a game shows it but with no game around it. Its parent holds the mask.
/// A test is a root: unless it hands the board another, it gathers what a game would.
inline Gameplay::Vorlin::BoardView& OpenBoard(
    const Gameplay::Vorlin::ACreation& creation,
    const Gameplay::Vorlin::GameContext& game = Gameplay::Vorlin::GameContext::Gather()) {
    using namespace Gameplay::Vorlin;
    const Vec2 screen = Engine::Screen::SizeInPoints();
    auto& viewport = Engine::SceneObject::Create("Viewport");
    viewport.AddComponent<Engine::SpriteMask>().SetSize(screen);

    auto& board = Engine::Assets::FindTemplate<BoardView>().Instantiate(&viewport.GetTransform());
    board.SetDefaultScale(screen.x / creation.GetDrawingModel()->MaxViewBoxSize() * game.board->scale);
    board.LoadCreation(creation, game);
    board.ApplyProgress(creation.GemsProgress());
    board.SetBackgroundPaper(Engine::Sprite::LoadTile(BoardView::kPaperSprite));
    return board;
}

}  // namespace Pelmar::Testing
