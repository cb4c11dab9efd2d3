#pragma once

#include <string_view>

#include "ui/collection/UICollectionView.hpp"

namespace Pelmar::Engine {
class Label;
}

namespace Pelmar::Vorlin {

/// The list of tips.
class TipsPopupCollectionView final : public UI::UICollectionView {
public:
    static TipsPopupCollectionView& Build();

    void Init() override;
};

/// One tip: its picture is the cell's background, and leaves the right half to the caption.
class TipsPopupCollectionViewCell final : public UI::UICollectionViewCell {
public:
    static constexpr std::string_view kTipsImageNameID = "tips";

    static TipsPopupCollectionViewCell& Build();

    /// Under the caption stands the text of the same key with ".how", which also names the mouse's way.
    void SetData(int index, std::string_view titleTextKey);

private:
    Engine::Label* text_ = nullptr;
    Engine::Label* explanation_ = nullptr;
};

}  // namespace Pelmar::Vorlin
