#pragma once

#include "ui/collection/UICollectionViewCell.hpp"

namespace Pelmar::Engine {
class Label;
}

namespace Pelmar::Vorlin {

/// The last line of the library: the completed colour models of all its rows, against those there are.
class LibraryCollectionTotalViewCell final : public UI::UICollectionViewCell {
public:
    static LibraryCollectionTotalViewCell& Build();

    void Init() override;
    void SetValues(int done, int total);
    /// Fits the two texts, and stretches the line between them.
    void UpdateLayout();

private:
    Engine::Label* title_ = nullptr;
    Engine::LayoutRect* line_ = nullptr;
    Engine::Label* counter_ = nullptr;
};

}  // namespace Pelmar::Vorlin
