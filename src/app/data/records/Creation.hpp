#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/images/ImageSource.hpp"
#include "app/data/records/Records.hpp"
#include "engine/data/Bytes.hpp"
#include "painting/model/ACreation.hpp"

namespace Pelmar::Engine {
class ColumnMap;
}

namespace Pelmar::Vorlin {

/// The player's work on one picture: a row of the save database, and a preview image in a file beside it. A by-numbers
/// creation has the id of the colour model that it paints.
///
/// A change that the database refuses, as on a full disk, is logged as an error, leaves the row as it was and tells the
/// player once. The change is kept in memory (`UnsavedChanges`), where every query of the save's creations finds it,
/// and every later save writes it first; so play goes on from what the player last saw, whichever screen opens the
/// creation, and nothing is lost once the disk takes a save again, unless the game ends before.
class Creation final : public Gameplay::Vorlin::ACreation {
public:
    static constexpr std::string_view kTable = "Creation";

    /// None when the save has no such creation.
    [[nodiscard]] static CreationPtr Get(std::string_view creationID);
    /// These three store the creation that they make. They throw when the content lacks the picture.
    static CreationPtr CreateNewByNumber(const ByNumbers& byNumber);
    static CreationPtr CreateNewFreeCreation(const std::string& drawingID,
                                             const std::optional<std::string>& creationID = std::nullopt);
    static CreationPtr GetOrCreate(const ByNumbers& byNumber);
    static std::vector<CreationIds> CreationsIdsWithType(CreationStatus status);

    /// The file address of the creation's preview or, while it has none, the address of the picture's own.
    static std::string URI(std::string_view creationID, std::string_view drawingID);
    /// `URI`, with the picture's own preview to stand in while the creation's does not decode; its next save writes it
    /// again.
    static ImageSource Preview(std::string_view creationID, std::string_view drawingID);
    static std::string PreviewFolder();
    /// Makes the folder of the previews.
    static void Setup();

    /// No constructor stores anything.
    Creation();
    Creation(std::string creationID, std::string drawingID, CreationStatus status, std::string categoryID);
    /// Free creations; the second gets a new GUID.
    Creation(std::string creationID, std::string drawingID, std::string categoryID);
    Creation(std::string drawingID, std::string categoryID);
    explicit Creation(const ByNumbersPtr& colorModel);

    bool HasProgress() const { return !progress.empty(); }
    bool IsCompleted() const { return type == CreationStatus::COMPLETED; }
    /// Whether the content still holds the picture and, unless the creation is free, its colour model. Without them a
    /// creation cannot be opened: asking for its drawing model throws.
    bool HasContent() const;
    /// Fetched once; none when the content lacks the picture.
    const DrawingPtr& GetDrawing() const;
    /// The preview's file, which lies in the preview folder whatever the id.
    std::string SavePath() const;
    std::string URI() const { return URI(id, vorlin); }
    ImageSource Preview() const { return Preview(id, vorlin); }

    /// Replaces the preview in one step. False, with an error logged, when it cannot be written.
    bool SaveImage(Engine::ByteView jpeg) const;
    /// Removes the preview and the row.
    void Delete();

    float GetSlotScaleFactor() const override;
    /// Also deletes the preview.
    void Restart() override;
    /// A creation in progress is complete when `count` is its number of slots.
    void Save(std::span<const std::string> entries, int count) override;
    int ComputeTotalProgress() const override;
    /// A completed creation gives its colour model's gems. A malformed entry is passed over with a warning.
    Gameplay::Vorlin::GemPlacements GemsProgress() const override;
    int GemProgress(std::string_view key) const override;

    void MapColumns(Engine::ColumnMap& columns);

    std::string id;
    /// The picture's id.
    std::string vorlin;
    CreationStatus type = CreationStatus::STATIC;
    /// The picture's category when the creation was made.
    std::string category;
    /// Save-database dates.
    std::string creation_date;
    std::string progress_date;

private:
    Gameplay::Vorlin::DrawingModelPtr FetchDrawingModel() const override;
    Gameplay::Vorlin::ColorModelPtr FetchColorModel() const override;

    /// It writes the changes that it holds.
    friend class UnsavedChanges;

    static CreationPtr Inserted(CreationPtr creation);
    /// Writes the changes that the save refused before, then this one, and keeps this one when the save refuses it.
    void Store(void (*update)(const Creation&));
    /// Inserts the row if it is still missing, and otherwise runs `update` on it. Throws `Engine::DatabaseError`.
    void Write(void (*update)(const Creation&));
    Gameplay::Vorlin::GemPlacements GemsOfProgressText() const;

    mutable DrawingPtr drawing_;
    bool awaitsInsertion_ = false;
    /// The row to insert takes the place of one that lies in the save still, of a creation of the same id whose
    /// deletion the save refused.
    bool replacesRow_ = false;
};

}  // namespace Pelmar::Vorlin
