#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmar::Engine {

class FontFace;

/// A typeface that labels can be drawn in at any size, with the fonts that stand in for the characters it lacks.
/// Fonts of one file share their glyphs, so making one again is cheap.
class Font {
public:
    /// The game's font "fonts/<name>": Script, LinealBold, LinealMedium or LinealRegular. Every call gives the same
    /// object. Logs an error and gives null when it is missing or corrupt.
    static std::shared_ptr<Font> Load(std::string_view name);
    /// The font of a label that was given none.
    static std::shared_ptr<Font> Default();
    /// A new font made from a font file. Logs an error and gives null when it is missing or corrupt.
    static std::shared_ptr<Font> FromFile(const std::string& path);
    /// The full paths of the operating system's font files, sorted.
    static std::vector<std::string> SystemFontFiles();

    Font(std::string name, const FontFace& face);

    /// The resource's name or the file's path.
    const std::string& Name() const { return name_; }
    const FontFace& Face() const { return *faces_.front(); }

    /// Texts laid out from now on take the characters that this font lacks from `fallback`. Adding a font of the same
    /// file again changes nothing.
    void AddFallback(const Font& fallback);
    /// The face that draws a character: this font's, a fallback's, or that of any system font which has it.
    const FontFace& FaceFor(char32_t character) const;

private:
    std::string name_;
    /// The font's own face, then the fallbacks. The `FontLibrary` owns them.
    std::vector<const FontFace*> faces_;
};

}  // namespace Pelmar::Engine
