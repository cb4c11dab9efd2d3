#pragma once

#include "app/data/records/Records.hpp"
#include "ui/collection/UICollectionViewCell.hpp"

namespace Pelmar::Vorlin {

/// The image of one creation.
class MyGalleryCollectionViewCell final : public UI::UICollectionViewCell {
public:
    static MyGalleryCollectionViewCell& Build();

    Engine::RawImage& Image() const { return *image_; }
    void SetCreationId(const CreationIds& ids);

private:
    Engine::RawImage* image_ = nullptr;
};

}  // namespace Pelmar::Vorlin
