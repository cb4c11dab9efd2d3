#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.hpp"

namespace Pelmar::Engine {

struct TextStyle {
    /// Replaces the label's colour; the label's alpha still applies.
    std::optional<Color> color;
    /// The size as a share of the label's font size.
    float scale = 1;
    bool bold = false;
    std::optional<std::string> link;
};

/// A text with its markup taken out: the code points that show, in runs of one style.
///
/// The tags are `<b>`, `<color=#RRGGBB>`, `<size=80%>` and `<link="id">`, each with its closing tag, and `<br>`.
/// Anything else between angle brackets is ordinary text.
struct StyledText {
    struct Run {
        /// The run begins where the one before it ends.
        std::size_t end = 0;
        TextStyle style;
    };

    static StyledText Plain(std::string_view text);
    static StyledText Parse(std::string_view markup);

    std::u32string codePoints;
    std::vector<Run> runs;
};

}  // namespace Pelmar::Engine
