#pragma once

#include <string>
#include <vector>

namespace Pelmar::Loc {

struct Language {
    /// The language code, which is also the name of its culture and of its term file.
    std::string key;
    std::string label;
    bool isDefault = false;
    /// Font files of the operating system, without folder and extension, the preferred one first.
    std::vector<std::string> systemFonts;
};

/// The languages that the game is translated into.
struct SupportedLanguages {
    /// Reads the resource "SupportedLanguages"; logs an error and lists nothing when it cannot.
    static SupportedLanguages Load();

    std::vector<Language> languages;
};

}  // namespace Pelmar::Loc
