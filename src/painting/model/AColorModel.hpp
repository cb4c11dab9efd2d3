#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Bytes.hpp"
#include "engine/math/Color.hpp"
#include "painting/model/DrawingModel.hpp"

namespace Pelmar::Gems {
struct GemColors;
}

namespace Pelmar::Gameplay::Vorlin {

/// One way to paint a picture by numbers: which gem goes on which slots, and in what order. Copies share what has been
/// read so far; do not change `data` or `gemKeys` after that.
class AColorModel {
public:
    struct Step {
        /// The gem id, which no other step of the model has.
        std::string key;
        bool magicFill = false;
        /// Slot indexes, in increasing order.
        std::vector<int> placements;
    };

    /// Steps are told apart by their keys, so a step of a copy serves as well.
    struct Steps {
        /// The first for none or for an unknown step, and none after the last.
        const Step* Next(const Step* step) const;
        /// -1 for an unknown step.
        int GetIndex(const Step& step) const;
        [[nodiscard]] const Step* TryGetStep(std::string_view key) const;
        /// In step order.
        std::vector<std::string> GetGemIds() const;

        std::vector<Step> steps;
    };

    struct ModelColors {
        static ModelColors Default() { return {Color::White(), Color::Black(), Color::Black()}; }

        explicit ModelColors(Color all) : ModelColors(all, all, all) {}
        ModelColors(Color text, Color topOblong, Color bottomOblong)
            : Text(text), TopOblong(topOblong), BottomOblong(bottomOblong) {}
        explicit ModelColors(const Gems::GemColors& colors);

        bool operator==(const ModelColors&) const = default;

        Color Text;
        Color TopOblong;
        Color BottomOblong;
    };

    AColorModel() = default;
    AColorModel(const AColorModel&) = default;
    AColorModel& operator=(const AColorModel&) = default;
    virtual ~AColorModel() = default;

    /// Throws `ModelError` when there is none.
    const DrawingModelPtr& GetDrawingModel() const;
    /// Throws `ModelError` when the model is corrupt or does not fit its drawing, which it therefore fetches.
    const Steps& GetSteps() const;
    /// Those of the gem marked "C". Throws `std::out_of_range` when the catalogue lacks it.
    const ModelColors& GetColors() const;

    /// The step map: a raw DEFLATE stream of UTF-8 text with a character for each slot, "!" standing for the first
    /// step.
    Engine::Bytes data;
    /// The steps' gem ids, separated by commas. Each may be followed by "C" (it gives the model its colours) and then
    /// by "M" (a magic-fill step).
    std::string gemKeys;

protected:
    virtual DrawingModelPtr FetchDrawingModel() const = 0;

private:
    mutable DrawingModelPtr drawingModel_;
    mutable std::optional<ModelColors> modelColors_;
    mutable std::shared_ptr<const Steps> steps_;
};

using ColorModelPtr = std::shared_ptr<AColorModel>;

}  // namespace Pelmar::Gameplay::Vorlin
