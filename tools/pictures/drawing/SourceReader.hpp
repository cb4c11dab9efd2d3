#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "pictures/drawing/Drawing.hpp"
#include "pictures/drawing/Mandala.hpp"
#include "pictures/drawing/Words.hpp"

namespace Pelmar::Tools::Pictures {

/// Reads the drawing language that assets/pictures/README.md describes. Colours and motifs that one source defines
/// serve the sources read after it. A mistake throws std::runtime_error, naming the line.
class SourceReader {
public:
    /// The source's pictures belong to the category `name`.
    void Read(const std::string& name, const std::string& text);

    [[nodiscard]] const std::vector<Drawing>& Drawings() const { return drawings_; }
    [[nodiscard]] const std::vector<MandalaRecipe>& Mandalas() const { return mandalas_; }

private:
    /// What the enclosing blocks do to a line.
    struct Context {
        Frame frame;
        Symmetry symmetry;
        Recoloring swaps;
    };

    void Run(std::span<const Words> lines, const Context& context);
    void Record(const Words& line);
    void RunBlock(Words header, std::span<const Words> body, Context context);
    void RunLine(Words words, const Context& context);
    void StartPicture(Words& words);
    void DefineColor(Words& words);
    void ReadMandala(Words& words);
    void UseMotif(Words& words, Context context);

    Fill ReadFill(Words& words, const Context& context, bool rim);
    void ReadFillOption(Words& words, const Context& context, Fill& fill) const;
    Line ReadLine(Words& words, const Context& context) const;
    Jewels ReadGems(Words& words, const Context& context) const;
    Jewels ReadRing(Words& words, const Context& context) const;

    Color ColorNamed(const Words& words, const std::string& name, const Recoloring& swaps) const;
    std::vector<Color> ReadColors(Words& words, const Context& context) const;
    Recoloring ReadSwaps(Words& words, const Recoloring& outer) const;
    Drawing& Current(const Words& words);

    std::string category_;
    std::string palette_;  // the lines that define colours
    std::map<std::string, Color> colors_;
    std::map<std::string, std::vector<Words>> motifs_;
    Shape lastShape_;  // what "inside" and a bare "rim" refer to
    std::vector<Drawing> drawings_;
    std::vector<MandalaRecipe> mandalas_;
};

}  // namespace Pelmar::Tools::Pictures
