#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/geometry/Curves.hpp"

namespace Pelmar::Tools::Pictures {

/// One line of a source, read word by word. A word of the wrong kind throws std::runtime_error, naming the line.
class Words {
public:
    /// Drops what follows a '#'. `place` is the file and the line number.
    Words(const std::string& line, std::string place);

    [[nodiscard]] bool Done() const { return next_ == words_.size(); }
    /// Empty at the end of the line.
    [[nodiscard]] std::string_view Peek() const { return Done() ? "" : std::string_view(words_[next_]); }
    [[nodiscard]] bool OpensBlock() const { return !words_.empty() && words_.back() == "{"; }
    /// Whether a number, or a list of numbers, comes next.
    [[nodiscard]] bool AtNumber() const;
    [[nodiscard]] bool AtPoint() const { return AtNumber() && Peek().find(',') != std::string_view::npos; }

    /// The whole line.
    [[nodiscard]] std::string Text() const;

    std::string Word();
    /// Passes the next word if it is this one.
    bool Accept(std::string_view word);
    /// The items of a word such as "red,pink".
    std::vector<std::string> List(char separator = ',');
    std::vector<float> Numbers();
    float Number();
    /// A whole number above zero.
    int Count();
    float NumberOr(float fallback) { return AtNumber() && !AtPoint() ? Number() : fallback; }
    /// "x,y" as sources give it, with y down, made a point with y up.
    Vec Point();
    /// The points that follow; "x,y!" marks a corner.
    std::vector<Curves::Knot> Knots();

    [[noreturn]] void Fail(const std::string& reason) const;

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
    std::string place_;
};

}  // namespace Pelmar::Tools::Pictures
