#include "app/screens/gallery/MyGalleryCollectionViewCell.hpp"

#include "app/data/images/ImageProvider.hpp"
#include "app/data/records/Creation.hpp"
#include "app/screens/cells/PictureCard.hpp"

namespace Pelmar::Vorlin {

MyGalleryCollectionViewCell& MyGalleryCollectionViewCell::Build() {
    auto& cell = BuildCell<MyGalleryCollectionViewCell>();
    cell.image_ = PictureCard::AddTo(cell).picture;
    return cell;
}

void MyGalleryCollectionViewCell::SetCreationId(const CreationIds& ids) {
    TextureImageExtensions::LoadURI(*image_, Creation::Preview(ids.id, ids.vorlin));
}

}  // namespace Pelmar::Vorlin
