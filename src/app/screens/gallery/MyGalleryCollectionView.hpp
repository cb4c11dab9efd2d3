#pragma once

#include <string_view>

#include "app/screens/grid/PictureGridView.hpp"

namespace Pelmar::Engine {
class Label;
}

namespace Pelmar::Vorlin {

/// The gallery's grid. While it is empty it shows a frame, and a line that says what will hang there.
class MyGalleryCollectionView final : public PictureGridView {
public:
    static MyGalleryCollectionView& Build();

    void Init() override;
    void SetEmptyHint(bool isEmpty, std::string_view textKey);

private:
    Engine::LayoutRect* emptyHint_ = nullptr;
    Engine::Label* emptyText_ = nullptr;
};

}  // namespace Pelmar::Vorlin
