#pragma once

#include <string>

#include "ui/collection/UICollectionViewCell.hpp"

namespace Pelmar::Engine {
class Label;
}

namespace Pelmar::Vorlin {

class VorlinCategory;

/// The title of a row of the library: the category's name, and how many of its colour models are completed.
class LibraryCollectionTitleViewCell final : public UI::UICollectionViewCell {
public:
    static LibraryCollectionTitleViewCell& Build();

    void Init() override;

    /// Empty until the cell has shown a row.
    const std::string& Category() const { return category_; }
    /// A total of 0 hides the counter. Without a category the cell stays as it is.
    void SetCategoryDatas(const VorlinCategory* vorlinCategory, int done, int total);

private:
    Engine::Label* label_ = nullptr;
    Engine::Label* counter_ = nullptr;
    /// The counter and the arrow that invites a tap.
    Engine::SceneObject* trailer_ = nullptr;
    std::string category_;
};

}  // namespace Pelmar::Vorlin
