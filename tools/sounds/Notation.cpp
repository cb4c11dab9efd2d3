/*
 * Turns written notes into frequencies and beats; Phrase splits the text at white space and has
 * Pitch convert each name.
 */
#include "sounds/Notation.hpp"

#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Pelmar::Tools {

double Pitch(std::string_view name) {
    constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
    constexpr int kConcertA = 4 * 12 + 9;  // semitones above C0
    constexpr double kConcertPitch = 440;

    const bool sharp = name.size() == 3 && name[1] == '#';
    // The length is tested first, so an empty name is rejected before its characters are read.
    // Flats and octaves above 9 are refused.
    if (name.size() != (sharp ? 3u : 2u) || name[0] < 'A' || name[0] > 'G' || !std::isdigit(name.back())) {
        throw std::invalid_argument("'" + std::string(name) + "' is not a note");
    }
    // The index in kSemitones is the distance from C: F#5 gives 60 + 5 + 1 = 66, nine semitones
    // above A4, or 740 Hz.
    const int semitone = (name.back() - '0') * 12 + static_cast<int>(kSemitones.find(name[0])) + (sharp ? 1 : 0);
    return kConcertPitch * std::exp2((semitone - kConcertA) / 12.0);
}

std::vector<Note> Phrase(std::string_view text) {
    std::vector<Note> notes;
    std::istringstream words{std::string(text)};
    double beat = 0;
    for (std::string word; words >> word;) {
        const std::size_t colon = word.find(':');
        const std::string name = word.substr(0, colon);
        const double length = colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1));
        // A rest adds no note but still moves the beat on.
        if (name != "-") notes.push_back({Pitch(name), beat, length});
        beat += length;
    }
    return notes;
}

}  // namespace Pelmar::Tools
