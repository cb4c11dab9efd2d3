#pragma once

#include <optional>

#include "app/data/gemdex/GemItemData.hpp"
#include "ui/collection/UICollectionViewCell.hpp"

namespace Pelmar::Engine {
class Image;
class Label;
}  // namespace Pelmar::Engine

namespace Pelmar::Gems {
class Gem;
}

namespace Pelmar::Vorlin {

/// One gem of a shape's row: the turning gem once it is the player's, its empty cut in its colour before that.
class MyGemsPelmCollectionViewCell final : public UI::UICollectionViewCell {
public:
    static MyGemsPelmCollectionViewCell& Build();

    void Init() override;
    void SetLayout() override;
    void SetData(const GemItemData& item);

    /// None until the cell has shown an unlocked gem.
    Gems::Gem* GemView() const { return gem_.Get(); }
    const std::optional<GemItemData>& Data() const { return data_; }

private:
    Handle<Gems::Gem> gem_;
    Engine::LayoutRect* gemContainer_ = nullptr;
    Engine::Image* gemIcon_ = nullptr;
    Engine::SceneObject* newCorner_ = nullptr;
    Engine::Label* newCornerText_ = nullptr;
    std::optional<GemItemData> data_;
};

}  // namespace Pelmar::Vorlin
