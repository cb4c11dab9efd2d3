/*
 * Ties a colour model to its picture and to the creation that paints it, which bears the same id.
 * The picture is kept after the first successful lookup, while the creation is asked for anew at
 * each call.
 */
#include "app/data/records/ByNumbers.hpp"

#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "engine/database/ColumnMap.hpp"

namespace Pelmar::Vorlin {

const DrawingPtr& ByNumbers::GetDrawing() const {
    // A failed lookup isn't remembered, so the next call tries again.
    if (!drawing_) drawing_ = Drawing::Get(drawingID);
    return drawing_;
}

CreationPtr ByNumbers::TryGetCreation() const {
    return Creation::Get(id);
}

std::string ByNumbers::ImageURI() const {
    return Creation::URI(id, drawingID);
}

void ByNumbers::MapColumns(Engine::ColumnMap& columns) {
    columns.Map("id", id);
    columns.Map("drawingID", drawingID);
    columns.Map("isDefault", isDefault);
    columns.Map("data", data);
    columns.Map("gemKeys", gemKeys);
}

Gameplay::Vorlin::DrawingModelPtr ByNumbers::FetchDrawingModel() const {
    return Drawing::Require(GetDrawing(), drawingID).Model();
}

}  // namespace Pelmar::Vorlin
