#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Pelmar::Engine {

class Font;
class FontFace;

/// Keeps every font file that was read, for the whole run, and searches the operating system's fonts.
/// What cannot be read is reported once and is null from then on.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();

    std::shared_ptr<Font> Resource(const std::string& name);
    const FontFace* FaceOfFile(const std::string& path, int index = 0);

    std::vector<std::string> SystemFiles();
    /// The system font nearest to a plain sans-serif among those that have the character, or null.
    const FontFace* SystemFaceFor(char32_t character);

private:
    class SystemFonts;

    const FontFace* Keep(const std::string& name, std::optional<std::string> bytes, int index);
    SystemFonts& System();

    std::vector<std::unique_ptr<FontFace>> faces_;
    std::map<std::string, std::shared_ptr<Font>> resources_;
    std::map<std::pair<std::string, int>, const FontFace*> files_;
    /// Made on first need: listing the system's fonts is slow, and most runs never do.
    std::unique_ptr<SystemFonts> system_;
};

}  // namespace Pelmar::Engine
