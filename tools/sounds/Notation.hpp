#pragma once

#include <string_view>
#include <vector>

namespace Pelmar::Tools {

struct Note {
    double frequency;  // hertz
    double start;      // beats from the start of the phrase
    double length;     // beats
};

/// The frequency of a note name such as "A4" or "F#5". Throws on anything else.
[[nodiscard]] double Pitch(std::string_view name);

/// Reads a phrase such as "E5:2 G5 -:1.5 D5:0.5": notes with their lengths in beats (1 if omitted), "-" for a rest.
[[nodiscard]] std::vector<Note> Phrase(std::string_view text);

}  // namespace Pelmar::Tools
