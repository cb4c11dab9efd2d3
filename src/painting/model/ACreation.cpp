/*
 * Holds a creation's drawing and colour model, asking the derived class for whichever the
 * constructor did not receive, and stores the board's entries as progress text.
 */
#include "painting/model/ACreation.hpp"

#include <utility>

#include "painting/model/ModelError.hpp"
#include "painting/model/ProgressText.hpp"

namespace Pelmar::Gameplay::Vorlin {

// The drawing is initialised before the move because drawingModel_ is declared first. The colour
// model must not be null.
ACreation::ACreation(ColorModelPtr colorModel)
    : drawingModel_(colorModel->GetDrawingModel()), colorModel_(std::move(colorModel)) {}

ACreation::ACreation(DrawingModelPtr drawing) : drawingModel_(std::move(drawing)) {}

const DrawingModelPtr& ACreation::GetDrawingModel() const {
    if (!drawingModel_) drawingModel_ = FetchDrawingModel();
    if (!drawingModel_) throw ModelError("The creation's picture is missing");
    return drawingModel_;
}

const ColorModelPtr& ACreation::GetColorModel() const {
    // A null result is not remembered, so a free creation asks again at each call.
    if (!colorModel_) colorModel_ = FetchColorModel();
    return colorModel_;
}

void ACreation::Save(std::span<const std::string> entries, int /*count*/) {
    progress = ProgressText::Join(entries);
}

}  // namespace Pelmar::Gameplay::Vorlin
