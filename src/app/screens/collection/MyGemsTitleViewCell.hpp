#pragma once

#include "ui/collection/UICollectionViewCell.hpp"

namespace Pelmar::Engine {
class Image;
class Label;
}  // namespace Pelmar::Engine

namespace Pelmar::Vorlin {

class GemShapeListData;

/// The name of a shape over its row, with a badge that counts its new gems.
class MyGemsTitleViewCell final : public UI::UICollectionViewCell {
public:
    static MyGemsTitleViewCell& Build();

    void Init() override;
    void SetLayout() override;
    void SetData(const GemShapeListData& data, int section);

private:
    Engine::Label* shapeText_ = nullptr;
    /// The badge.
    Engine::Image* newCounter_ = nullptr;
    Engine::Label* newCounterText_ = nullptr;
};

}  // namespace Pelmar::Vorlin
