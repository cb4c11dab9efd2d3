#pragma once

#include "app/screens/cells/TitleAndCounter.hpp"
#include "ui/collection/UICollectionViewCell.hpp"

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
    TitleAndCounter row_;
};

}  // namespace Pelmar::Vorlin
