/*
 * Reads font files, keeps the parsed faces and finds system fonts through Fontconfig. `Keep` makes
 * and owns the faces, while two maps remember what came of each request, failures included. A
 * system font costs only an entry in a list until a character needs it; then its file takes the
 * same path as any other.
 */
#include "engine/text/fonts/FontLibrary.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/runtime/Log.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Resources.hpp"
#include "engine/text/fonts/Font.hpp"
#include "engine/text/fonts/FontFace.hpp"

namespace Pelmar::Engine {

/// The system's outline fonts, the best stand-in for our own first.
class FontLibrary::SystemFonts {
public:
    struct Entry {
        std::string path;
        int index = 0;
        // Borrowed from the pattern in `fonts_`, so valid only as long as that set.
        FcCharSet* characters = nullptr;
    };

    SystemFonts() {
        const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
            FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")), FcPatternDestroy);
        if (!config_ || !wanted) return;
        // The sort expects a pattern that both substitutions have completed.
        FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        // The false argument keeps fonts that add no characters to those before them, so that
        // `SystemFiles` can list them too.
        fonts_.reset(FcFontSort(config_.get(), wanted.get(), FcFalse, nullptr, &result));
        for (int i = 0; fonts_ && i < fonts_->nfont; ++i) Add(fonts_->fonts[i]);
    }

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    void Add(const FcPattern* font) {
        Entry entry;
        FcChar8* path = nullptr;
        FcBool hasOutlines = FcFalse;
        FcPatternGetBool(font, FC_OUTLINE, 0, &hasOutlines);
        FcPatternGetString(font, FC_FILE, 0, &path);
        FcPatternGetInteger(font, FC_INDEX, 0, &entry.index);
        FcPatternGetCharSet(font, FC_CHARSET, 0, &entry.characters);
        // What a pattern lacks is left at its initial value, so this also drops fonts without a
        // path or a character set.
        if (!hasOutlines || !path || !entry.characters) return;
        entry.path = reinterpret_cast<const char*>(path);
        entries_.push_back(std::move(entry));
    }

    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config_{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts_{nullptr, FcFontSetDestroy};
    std::vector<Entry> entries_;
};

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() = default;

std::shared_ptr<Font> FontLibrary::Resource(const std::string& name) {
    // The new entry is null and stays so if reading fails, which keeps later calls from trying
    // again.
    const auto [entry, isNew] = resources_.try_emplace(name);
    if (isNew) {
        const FontFace* face = Keep(name, Resources::LoadText("fonts/" + name + ".font"), 0);
        if (face) entry->second = std::make_shared<Font>(name, *face);
    }
    return entry->second;
}

const FontFace* FontLibrary::FaceOfFile(const std::string& path, int index) {
    const auto [entry, isNew] = files_.try_emplace({path, index});
    if (isNew) entry->second = Keep(path, Files::ReadText(path), index);
    return entry->second;
}

std::vector<std::string> FontLibrary::SystemFiles() {
    std::vector<std::string> paths;
    for (const SystemFonts::Entry& entry : System().Entries()) paths.push_back(entry.path);
    std::ranges::sort(paths);
    // A collection has an entry for each of its faces. Only equal neighbours are removed, hence
    // the sort before.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

const FontFace* FontLibrary::SystemFaceFor(char32_t character) {
    for (const SystemFonts::Entry& entry : System().Entries()) {
        // The character set answers without opening the file. If a font that should have the
        // character cannot be read, the search goes on with the next.
        if (!FcCharSetHasChar(entry.characters, character)) continue;
        if (const FontFace* face = FaceOfFile(entry.path, entry.index)) return face;
    }
    return nullptr;
}

const FontFace* FontLibrary::Keep(const std::string& name, std::optional<std::string> bytes, int index) {
    // Moving the contents out leaves the optional filled, so the message below can still tell a
    // missing file from an unusable one.
    std::unique_ptr<FontFace> face = bytes ? FontFace::Parse(std::move(*bytes), index) : nullptr;
    if (!face) {
        Log::Error("The font '{}' is {}", name, bytes ? "not a usable font file" : "missing");
        return nullptr;
    }
    // The vector may move its pointers as it grows, but the faces stay where they are, so the
    // addresses given out remain valid.
    return faces_.emplace_back(std::move(face)).get();
}

FontLibrary::SystemFonts& FontLibrary::System() {
    if (!system_) system_ = std::make_unique<SystemFonts>();
    return *system_;
}

}  // namespace Pelmar::Engine
