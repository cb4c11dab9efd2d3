/*
 * Turns the text of a source into drawings made of layers, and into mandala recipes. Read splits
 * the text into lines of words, and Run walks them, giving a block to RunBlock and a plain line to
 * RunLine. RunBlock changes its own copy of the context and calls Run again, so a block's frame,
 * symmetry and swaps end with it. Colours, motifs and the last shape are members and stay for
 * later lines and sources. Layers go to the newest drawing, so a picture line must come before
 * them.
 */
#include "pictures/drawing/SourceReader.hpp"

#include <algorithm>
#include <sstream>

#include "pictures/drawing/Figures.hpp"

namespace Pelmar::Tools::Pictures {
namespace {

std::optional<Cut> CutNamed(std::string_view name) {
    const auto found = std::ranges::find(kCuts, name, CutName);
    return found == kCuts.end() ? std::nullopt : std::optional(*found);
}

/// The cuts that come next on the line, or else the round one.
std::vector<Cut> ReadCuts(Words& words) {
    // Nothing is passed here, so a word that is no cut stays for the caller to read as a size or
    // an option. Once the first name is a cut, an unknown one later in the list is a mistake.
    if (!CutNamed(words.Peek().substr(0, words.Peek().find(',')))) return {Cut::brillant};
    std::vector<Cut> cuts;
    for (const std::string& name : words.List()) {
        if (!CutNamed(name)) words.Fail("unknown cut \"" + name + "\"");
        cuts.push_back(*CutNamed(name));
    }
    return cuts;
}

/// Reads "x,y [scale] [bearing]"; a negative scale mirrors.
Frame ReadPlacement(Words& words) {
    const Vec position = words.Point();
    const float scale = words.NumberOr(1);
    // The flip of the x axis comes first, then the scale, turn and move: "3,4 -0.5 90" mirrors the
    // content, halves it, turns it by 90 degrees and puts it at the point.
    return Frame::At(position, std::abs(scale), words.NumberOr(0) * kDegree) * Frame{.xAxis = {glm::sign(scale), 0}};
}

float ReadTilt(Words& words, const Frame& frame) {
    // In a mirrored frame the axes have the opposite handedness, so the sign changes and the tilt
    // is mirrored with the rest.
    return words.Number() * kDegree * glm::sign(glm::dot(Left(frame.xAxis), frame.yAxis));
}

std::size_t ClosingBrace(std::span<const Words> lines, std::size_t opening) {
    int depth = 0;
    for (std::size_t i = opening; i < lines.size(); ++i) {
        // The opening line itself brings the depth to 1, so the search ends on its own brace and
        // not on a nested one.
        depth += lines[i].OpensBlock() - (lines[i].Peek() == "}");
        if (depth == 0) return i;
    }
    lines[opening].Fail("the block is not closed");
}

}  // namespace

void SourceReader::Read(const std::string& name, const std::string& text) {
    category_ = name;
    std::vector<Words> lines;
    std::istringstream stream(text);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Blank and comment lines are counted before they are dropped, so a message gives the
        // line's number in the text.
        Words words(line, name + ":" + std::to_string(++number));
        if (!words.Done()) lines.push_back(std::move(words));
    }
    Run(lines, {});
}

void SourceReader::Run(std::span<const Words> lines, const Context& context) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Record(lines[i]);
        if (lines[i].OpensBlock()) {
            const std::size_t closing = ClosingBrace(lines, i);
            RunBlock(lines[i], lines.subspan(i + 1, closing - i - 1), context);
            i = closing;
            Record(lines[i]);
        } else {
            RunLine(lines[i], context);
        }
    }
}

// Adds to the newest drawing's source what is run, not what is written: a repeated body is
// recorded each time, and a motif's body where it is used rather than where it is defined.
void SourceReader::Record(const Words& line) {
    if (!drawings_.empty()) drawings_.back().source += line.Text();
}

void SourceReader::RunBlock(Words header, std::span<const Words> body, Context context) {
    const Frame frame = context.frame;
    const std::string kind = header.Word();
    if (kind == "motif") {
        // The body is copied because the lines die with Read, while motifs serve later sources. It
        // is not run here, so a mistake in it shows at the first use.
        motifs_[header.Word()].assign(body.begin(), body.end());
    } else if (kind == "at") {
        context.frame = frame * ReadPlacement(header);
        Run(body, context);
    } else if (kind == "turn") {
        const int count = header.Count();
        const float step = header.NumberOr(360.0F / count) * kDegree;
        for (int i = 0; i < count; ++i) {
            // Each copy starts from the block's own frame, not from the copy before. A count of 8
            // alone turns by 45 degrees; "3 20" gives turns of 0, 20 and 40.
            context.frame = frame * Frame::At({0, 0}, 1, step * i);
            Run(body, context);
        }
    } else if (kind == "mirror" || kind == "folds") {
        const int folds = kind == "mirror" ? 1 : header.Count();
        std::vector<Vec> done;
        // A layer keeps one symmetry, so the new one replaces the outer one, and the body is run
        // for the images of the outer one instead.
        for (const Frame& image : context.symmetry.Images()) {
            context.frame = image * frame;
            const Vec mark = context.frame({0, 1});
            // Images that put the frame's point (0, 1) in the same place count as one: marks of
            // (2, 1), (-2, 1) and (2, 1) run the body twice.
            if (std::ranges::any_of(done, [&](Vec other) { return glm::distance(other, mark) < 1e-3F; })) continue;
            done.push_back(mark);
            context.symmetry = {folds, context.frame.origin, Bearing(context.frame.yAxis)};
            Run(body, context);
        }
    } else {
        header.Fail("unknown block \"" + kind + "\"");
    }
}

void SourceReader::RunLine(Words words, const Context& context) {
    const auto add = [&](auto content) { Current(words).layers.push_back({std::move(content), context.symmetry}); };
    const std::string command = words.Word();
    if (command == "picture") {
        StartPicture(words);
    } else if (command == "color") {
        DefineColor(words);
    } else if (command == "mandala") {
        ReadMandala(words);
    } else if (command == "variant") {
        Current(words).recolorings.push_back(ReadSwaps(words, {}));
    } else if (command == "use") {
        UseMotif(words, context);
    } else if (command == "fill" || command == "rim") {
        add(ReadFill(words, context, command == "rim"));

    } else if (command == "line") {
        add(ReadLine(words, context));
    } else if (command == "gem") {
        add(ReadGems(words, context));
    } else if (command == "ring") {
        add(ReadRing(words, context));
    } else {
        words.Fail("unknown command \"" + command + "\"");
    }
    if (!words.Done()) words.Fail("unexpected \"" + words.Word() + "\"");
}

void SourceReader::StartPicture(Words& words) {
    // The source starts with the colour lines read so far, which may stand before the picture, and
    // with this line, which Run recorded before the drawing existed.
    Drawing drawing{.id = words.Word(), .category = category_, .source = palette_ + words.Text()};
    drawing.grain = words.NumberOr(drawing.grain);
    if (words.Accept("finest")) drawing.finest = words.Number();
    if (words.Accept("extent")) drawing.extent = words.Number();
    drawings_.push_back(std::move(drawing));
}

void SourceReader::DefineColor(Words& words) {
    const std::string name = words.Word();
    const std::string stoneName = words.Word();
    colors_[name] = ColorOfStone(stoneName);
    if (!colors_[name]) words.Fail("unknown stone \"" + stoneName + "\"");
    palette_ += words.Text();
}

void SourceReader::ReadMandala(Words& words) {
    MandalaRecipe recipe{.id = words.Word(), .category = category_};
    recipe.folds = words.Count();
    recipe.seed = static_cast<unsigned>(words.Number());
    recipe.palette = ReadColors(words, {});
    mandalas_.push_back(std::move(recipe));
}

void SourceReader::UseMotif(Words& words, Context context) {
    const auto motif = motifs_.find(words.Word());
    if (motif == motifs_.end()) words.Fail("unknown motif");
    context.frame = context.frame * ReadPlacement(words);
    context.swaps = ReadSwaps(words, context.swaps);
    Run(motif->second, context);
}

Fill SourceReader::ReadFill(Words& words, const Context& context, bool rim) {
    Fill fill{.colors = ReadColors(words, context), .cuts = ReadCuts(words), .rim = rim};
    // A rim has one row for each colour, so "red,pink" gives two, unless a rows option below sets
    // another number.
    if (rim) fill.rows = static_cast<int>(fill.colors.size());
    const bool sized = words.AtNumber();
    if (sized) fill.sizes = words.Numbers();
    while (!words.Done() && words.Peek() != ":") ReadFillOption(words, context, fill);
    // Without a colon the fill takes the last shape where it was placed then; the present frame
    // does not move it.
    fill.shape = words.Accept(":") ? ReadFigures(words, context.frame, context.symmetry.folds > 0) : lastShape_;
    if (fill.shape.parts.empty()) words.Fail("expected a figure");
    if ((fill.around || fill.across) && fill.rows == Fill::kAllRows) fill.rows = 0;
    // Small gems draw the outline; large ones give the inside its sparkle.
    if (!sized && !rim && fill.rows == Fill::kAllRows) fill.sizes = {1, 1.15F, 1.35F, 1.55F};
    // A clipped fill leaves the last shape alone, so several fills in a row can lie inside the
    // same one.
    if (!fill.clip) lastShape_ = fill.shape;
    return fill;
}

void SourceReader::ReadFillOption(Words& words, const Context& context, Fill& fill) const {
    const auto bearing = [&] { return Bearing(context.frame.Direction(Heading(words.Number() * kDegree))); };
    const std::string option = words.Word();
    if (option == "inside") {
        fill.clip = lastShape_;
    } else if (option == "apart") {
        fill.apart = true;
    } else if (option == "cycle") {
        fill.cycle = true;
    } else if (option == "rows") {
        fill.rows = words.Count();
    } else if (option == "tilt") {
        fill.tilt = words.Number() * kDegree;
    } else if (option == "around") {
        fill.around = context.frame(words.Point());
    } else if (option == "across") {
        fill.across = bearing();
    } else if (option == "fade") {
        fill.fade = bearing();
    } else {
        words.Fail("unknown option \"" + option + "\"");
    }
}

Line SourceReader::ReadLine(Words& words, const Context& context) const {
    Line line{.colors = ReadColors(words, context), .cut = ReadCuts(words).front()};
    line.startSize = words.NumberOr(1);
    line.endSize = words.NumberOr(line.startSize);
    if (words.Accept("tilt")) line.tilt = ReadTilt(words, context.frame);
    if (!words.Accept(":")) words.Fail("expected a colon");
    line.curves = ReadFigures(words, context.frame, context.symmetry.folds > 0).parts;
    return line;
}

Jewels SourceReader::ReadGems(Words& words, const Context& context) const {
    const std::vector<Color> colors = ReadColors(words, context);
    Slot slot{.cut = ReadCuts(words).front(), .size = words.Number()};
    Jewels jewels;
    while (words.AtPoint()) {
        // The colours go round: three gems in "red,blue" are red, blue and red.
        slot.color = colors[jewels.slots.size() % colors.size()];
        slot.centre = words.Point();
        slot.Aim(Heading(words.NumberOr(0) * kDegree));
        jewels.slots.push_back(slot.Moved(context.frame));
    }
    return jewels;
}

Jewels SourceReader::ReadRing(Words& words, const Context& context) const {
    const std::vector<Color> colors = ReadColors(words, context);
    Slot slot{.cut = ReadCuts(words).front(), .size = words.Number()};
    const Vec centre = words.Point();
    const float radius = words.Number();
    const int count = words.Count();
    const float first = words.Accept("from") ? words.Number() * kDegree : 0;
    // With an end, both ends hold a gem: 4 gems from 0 to 90 stand 30 degrees apart. Without one,
    // the gems share the full turn, 90 degrees each for 4, and none falls on the first.
    const float step = words.Accept("to") ? (words.Number() * kDegree - first) / (count - 1) : kTurn / count;
    const float tilt = words.Accept("tilt") ? words.Number() * kDegree : 0;
    Jewels jewels;
    for (int i = 0; i < count; ++i) {
        slot.color = colors[i % colors.size()];
        slot.centre = centre + Heading(first + step * i) * radius;
        slot.Aim(Heading(first + step * i + tilt));
        jewels.slots.push_back(slot.Moved(context.frame));
    }
    return jewels;
}

Color SourceReader::ColorNamed(const Words& words, const std::string& name, const Recoloring& swaps) const {
    const auto found = colors_.find(name);
    if (found == colors_.end()) words.Fail("unknown colour \"" + name + "\"");
    // The swap is looked up by colour, not by name, and just once: with red>blue and blue>green,
    // red becomes blue.
    return swaps.contains(found->second) ? swaps.at(found->second) : found->second;
}

std::vector<Color> SourceReader::ReadColors(Words& words, const Context& context) const {
    std::vector<Color> colors;
    for (const std::string& name : words.List()) colors.push_back(ColorNamed(words, name, context.swaps));
    return colors;
}

Recoloring SourceReader::ReadSwaps(Words& words, const Recoloring& outer) const {
    Recoloring swaps = outer;
    while (!words.Done()) {
        const std::vector<std::string> pair = words.List('>');
        if (pair.size() != 2) words.Fail("expected a swap such as red>blue");
        // The left colour is taken as defined and the right one through the outer swaps, so
        // red>blue within blue>green turns red into green. A colour named here overrides its outer
        // swap; the others stay.
        swaps[ColorNamed(words, pair[0], {})] = ColorNamed(words, pair[1], outer);
    }
    return swaps;
}

Drawing& SourceReader::Current(const Words& words) {
    if (drawings_.empty() || drawings_.back().category != category_) words.Fail("no picture has begun");
    return drawings_.back();
}

}  // namespace Pelmar::Tools::Pictures
