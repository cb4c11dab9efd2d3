#pragma once

#include <string>

#include "app/data/records/Records.hpp"
#include "painting/model/AColorModel.hpp"

namespace Pelmar::Engine {
class ColumnMap;
}

namespace Pelmar::Vorlin {

/// One of the colour models by which a picture is painted by numbers.
class ByNumbers final : public Gameplay::Vorlin::AColorModel {
public:
    /// Fetched once; none when the content lacks the picture.
    const DrawingPtr& GetDrawing() const;
    /// The creation that paints this model; none until the player starts it.
    [[nodiscard]] CreationPtr TryGetCreation() const;
    /// That creation's preview, or else the picture's own.
    std::string ImageURI() const;

    void MapColumns(Engine::ColumnMap& columns);

    /// Also the id of the creation.
    std::string id;
    std::string drawingID;
    bool isDefault = false;

private:
    Gameplay::Vorlin::DrawingModelPtr FetchDrawingModel() const override;

    mutable DrawingPtr drawing_;
};

}  // namespace Pelmar::Vorlin
