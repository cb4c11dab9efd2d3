/*
 * Gives out fonts by name or path and decides which face draws a character. Reading files and
 * searching the system are left to `FontLibrary`; a font holds only pointers to faces.
 */
#include "engine/text/fonts/Font.hpp"

#include <algorithm>

#include "engine/runtime/Runtime.hpp"
#include "engine/text/fonts/FontFace.hpp"
#include "engine/text/fonts/FontLibrary.hpp"

namespace Pelmar::Engine {

std::shared_ptr<Font> Font::Load(std::string_view name) {
    return Runtime::Get<FontLibrary>().Resource(std::string(name));
}

std::shared_ptr<Font> Font::Default() {
    return Load("LinealMedium");
}

std::shared_ptr<Font> Font::FromFile(const std::string& path) {
    const FontFace* face = Runtime::Get<FontLibrary>().FaceOfFile(path);
    return face ? std::make_shared<Font>(path, *face) : nullptr;
}

std::vector<std::string> Font::SystemFontFiles() {
    return Runtime::Get<FontLibrary>().SystemFiles();
}

Font::Font(std::string name, const FontFace& face) : name_(std::move(name)), faces_{&face} {}

void Font::AddFallback(const Font& fallback) {
    // Takes the fallback's own face, not the fallbacks that it has in turn.
    if (std::ranges::find(faces_, &fallback.Face()) == faces_.end()) faces_.push_back(&fallback.Face());
}

const FontFace& Font::FaceFor(char32_t character) const {
    for (const FontFace* face : faces_) {
        if (face->Has(character)) return *face;
    }
    // Asked last, so the font's own choices win. If no system font helps either, the font's own
    // face is returned, and callers get a face for any character.
    const FontFace* system = Runtime::Get<FontLibrary>().SystemFaceFor(character);
    return system ? *system : Face();
}

}  // namespace Pelmar::Engine
