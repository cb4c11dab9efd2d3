#pragma once

#include <string>
#include <vector>

#include "ui/collection/IUICollectionViewDelegate.hpp"
#include "ui/collection/UICollectionViewCell.hpp"

namespace Pelmar::Vorlin {

class LibraryVorlinCollectionView;

/// The cell of the library's list that holds one row's strip of pictures.
class LibraryCollectionCategoryViewCell final : public UI::UICollectionViewCell {
public:
    static LibraryCollectionCategoryViewCell& Build();

    void Init() override;
    void SetSize(Vec2 size) override;

    /// Empty until the cell has shown a row.
    const std::string& Category() const { return category_; }
    void SetDrawings(std::string category, std::vector<std::string> drawings);
    void SetCollectionViewDelegate(Handle<UI::IUICollectionViewDelegate> viewDelegate);

    /// From 0 at the strip's left end to 1 at its right end. Setting it stops the strip.
    float GetScrollPos() const;
    void SetScrollPos(float pos);

private:
    LibraryVorlinCollectionView* collection_ = nullptr;
    std::string category_;
};

}  // namespace Pelmar::Vorlin
