#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "painting/model/AColorModel.hpp"
#include "painting/model/DrawingModel.hpp"
#include "painting/model/GemPlacements.hpp"

namespace Pelmar::Gameplay::Vorlin {

/// One picture as a player paints it. A derived class decides how the progress is stored, read back and counted.
class ACreation {
public:
    ACreation() = default;
    explicit ACreation(ColorModelPtr colorModel);
    explicit ACreation(DrawingModelPtr drawing);
    ACreation(const ACreation&) = default;
    ACreation& operator=(const ACreation&) = default;
    virtual ~ACreation() = default;

    /// Throws `ModelError` when there is none.
    const DrawingModelPtr& GetDrawingModel() const;
    /// None for a free creation.
    const ColorModelPtr& GetColorModel() const;

    /// By how much the board enlarges the slots' hit areas.
    virtual float GetSlotScaleFactor() const = 0;
    /// Starts again from an empty board.
    virtual void Restart() = 0;
    /// Joins the entries into `progress`. `count` is the number of gems on the board.
    virtual void Save(std::span<const std::string> entries, int count);

    /// How many gems the progress records.
    virtual int ComputeTotalProgress() const = 0;
    /// The gems to put back when the creation is opened.
    virtual GemPlacements GemsProgress() const = 0;
    /// How many gems of that id the progress records.
    virtual int GemProgress(std::string_view key) const = 0;

    /// A slot index and a gem id for each gem, as in "0,poire-013:15,brillant-041"; `ProgressText` reads it.
    std::string progress;

protected:
    virtual DrawingModelPtr FetchDrawingModel() const = 0;
    virtual ColorModelPtr FetchColorModel() const { return nullptr; }

private:
    mutable DrawingModelPtr drawingModel_;
    mutable ColorModelPtr colorModel_;
};

}  // namespace Pelmar::Gameplay::Vorlin
