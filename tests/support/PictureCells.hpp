#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "app/screens/cells/VorlinViewCell.hpp"
#include "app/screens/library/LibraryCollectionView.hpp"
#include "app/screens/library/LibraryVorlinCollectionView.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/interface/images/RawImage.hpp"
#include "engine/text/labels/Label.hpp"
#include "support/HeadlessGame.hpp"
#include "ui/collection/UICollectionView.hpp"

/// Reads picture cells as the player sees them.
namespace Pelmar::Testing::PictureCells {

/// The item must be in view.
inline Vorlin::VorlinViewCell& At(const UI::UICollectionView& list, int item) {
    auto* cell = dynamic_cast<Vorlin::VorlinViewCell*>(list.VisibleCellAt({0, item}));
    if (!cell) throw std::runtime_error("There is no picture cell for item " + std::to_string(item));
    return *cell;
}

/// The cell of that picture in the library's row, brought into view.
inline Vorlin::VorlinViewCell& InLibraryRow(Vorlin::LibraryCollectionView& list, int row, const std::string& picture) {
    list.AnimateTo({row, 0}, UI::UICollectionView::TargetPosition::Front, 0);
    auto& strip = *list.VisibleCellAt({row, 1})->Owner().FindInChildren<Vorlin::LibraryVorlinCollectionView>();
    for (int item = 0; item < strip.dataSource->NumberOfItemsInSection(strip, 0); ++item) {
        if (strip.GetDrawing({0, item}) != picture) continue;
        strip.AnimateTo({0, item}, UI::UICollectionView::TargetPosition::Center, 0);
        return At(strip, item);
    }
    throw std::runtime_error("No strip shows " + picture);
}

/// The file name of the preview, such as "fox_001.jpg"; empty when none shows.
inline std::string Preview(const Vorlin::VorlinViewCell& cell) {
    const auto texture = cell.PreviewTexture();
    return texture && cell.Image().Alpha() > 0 ? texture->Name().substr(texture->Name().rfind('/') + 1) : "";
}

/// The label that shows: a counter, the ribbon's or a number; or none.
inline const Engine::Label* MarkLabel(const Engine::Component& cell) {
    for (const Engine::Label* label : cell.Owner().FindAllInChildren<Engine::Label>()) {
        if (label->Enabled() && label->Alpha() > 0) return label;
    }
    return nullptr;
}

inline std::string Mark(const Engine::Component& cell) {
    const Engine::Label* label = MarkLabel(cell);
    return label ? label->Text() : "";
}

/// Jumps the list from item to item, three times, with no frame between the jumps at first and then one and two, faster
/// than the pictures arrive; then lets it rest for a second. `check` runs after every frame.
inline void JumpAbout(HeadlessGame& game, UI::UICollectionView& list, std::initializer_list<int> items,
                      UI::UICollectionView::TargetPosition position, const std::function<void()>& check) {
    for (int framesBetween = 0; framesBetween < 3; ++framesBetween) {
        for (const int item : items) {
            list.AnimateTo({0, item}, position, 0);
            for (int frame = 0; frame < framesBetween; ++frame) {
                game.Step();
                check();
            }
        }
    }
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        check();
    }
}

}  // namespace Pelmar::Testing::PictureCells
