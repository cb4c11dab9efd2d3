#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "app/data/images/ImageSource.hpp"
#include "app/data/records/Records.hpp"
#include "engine/culture/DateTime.hpp"

namespace Pelmar::Engine {
class ColumnMap;
}

namespace Pelmar::Gameplay::Vorlin {
class DrawingModel;
}

namespace Pelmar::Vorlin {

/// A picture of the content database.
class Drawing {
public:
    struct ProgressCounts {
        int completed = 0;
        /// The colour models that the picture offers.
        int total = 0;

        bool operator==(const ProgressCounts&) const = default;
    };

    /// None when the content lacks the picture.
    [[nodiscard]] static DrawingPtr Get(std::string_view drawingID);
    /// For work that cannot go on without the picture `drawingID`: throws, naming it, when `found` is none.
    static const Drawing& Require(const DrawingPtr& found, std::string_view drawingID);
    /// Makes exactly these pictures count as new.
    static void UpdateNewDrawings(std::span<const DrawingPtr> drawings);
    static bool IsNew(std::string_view drawingID);
    /// The address of the picture's preview on the content host.
    static std::string ImageUriForID(std::string_view drawingID);

    bool IsNew() const { return IsNew(id); }
    /// Read on first use. Throws when the model is missing or damaged.
    const std::shared_ptr<Gameplay::Vorlin::DrawingModel>& Model() const;
    /// Throws when `releaseDate` is no date.
    Engine::DateTime GetReleaseDate() const;
    /// The preview of the by-numbers creation that was painted last, or else the picture's own.
    std::string LastImageURI() const { return LastImage().address; }
    /// The same, with the picture's own preview to stand in for a creation's that does not decode.
    ImageSource LastImage() const;
    /// Free creations do not count.
    bool HasCreation() const;
    ProgressCounts Progress() const;
    /// The default colour model, or else the one with the lowest id; none when the picture has none.
    ByNumbersPtr GetFirstByNumbers() const;

    std::string ToString() const;
    void MapColumns(Engine::ColumnMap& columns);

    std::string id;
    std::string category;
    /// "yyyy-MM-dd HH:mm".
    std::string releaseDate;
    /// A banner unveils its pictures in this order.
    int bannerOrder = 0;

private:
    mutable std::shared_ptr<Gameplay::Vorlin::DrawingModel> model_;
};

namespace DrawingExtensions {

/// Records a banner's picture as unveiled.
void Unlock(const Drawing& drawing);

}  // namespace DrawingExtensions
}  // namespace Pelmar::Vorlin
