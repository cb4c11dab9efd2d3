#pragma once

#include "app/screens/cells/TitleAndCounter.hpp"
#include "ui/collection/UICollectionViewCell.hpp"

namespace Pelmar::Vorlin {

/// The last line of the collection: how many gems of the main pack the player owns, out of all of them.
class MyGemsGemCountViewCell final : public UI::UICollectionViewCell {
public:
    static MyGemsGemCountViewCell& Build();

    void Init() override;
    void SetLayout() override;
    void SetValues(int unlocked, int total);

private:
    TitleAndCounter row_;
    int totalPicsDone_ = 0;
    int totalPics_ = 0;
};

}  // namespace Pelmar::Vorlin
