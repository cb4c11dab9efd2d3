// merge_texts OUTPUT_FOLDER FRAGMENT...
//
// Joins JSON fragments of terms into one file for each language; a fragment's language is the name of its folder.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

namespace Pelmar::Tools {
namespace {

using Json = nlohmann::json;
using Path = std::filesystem::path;

/// The terms of one language, and the fragment that each came from.
class TermFile {
public:
    void Add(const Path& fragment) {
        std::ifstream stream(fragment);
        // Keys are claimed while parsing, since a parsed object keeps only the last of two equal keys.
        std::string term;
        const Json terms = Json::parse(stream, [&](int depth, Json::parse_event_t event, Json& parsed) {
            if (event != Json::parse_event_t::key) return true;
            const auto key = parsed.get<std::string>();
            if (depth == 1) term = key;
            Claim(depth == 1 ? term : term + "." + key, fragment);
            return true;
        });
        if (!terms.is_object()) throw std::runtime_error("not an object of terms");
        for (const auto& [key, value] : terms.items()) {
            if (!IsTerm(value)) throw std::runtime_error("\"" + key + "\" is neither a text nor an object of texts");
            terms_[key] = value;
        }
    }

    void Write(const Path& path) const {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream stream(path);
        if (!(stream << terms_.dump(1) << '\n')) throw std::runtime_error("cannot be written");
    }

private:
    static bool IsTerm(const Json& value) {
        if (!value.is_object()) return value.is_string();
        return std::all_of(value.begin(), value.end(), [](const Json& form) { return form.is_string(); });
    }

    void Claim(const std::string& key, const Path& fragment) {
        const auto [origin, isNew] = origins_.emplace(key, fragment);
        if (!isNew) throw std::runtime_error("\"" + key + "\" is already given in " + origin->second.string());
    }

    Json terms_ = Json::object();
    std::map<std::string, Path> origins_;
};

}  // namespace
}  // namespace Pelmar::Tools

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: merge_texts OUTPUT_FOLDER FRAGMENT...\n";
        return 2;
    }
    std::map<std::string, Pelmar::Tools::TermFile> languages;
    std::filesystem::path file;
    try {
        for (int i = 2; i < argc; ++i) {
            file = argv[i];
            languages[file.parent_path().filename()].Add(file);
        }
        for (const auto& [language, terms] : languages) {
            file = std::filesystem::path(argv[1]) / (language + ".json");
            terms.Write(file);
        }
    } catch (const std::exception& error) {
        std::cerr << file.string() << ": " << error.what() << '\n';
        return 1;
    }
}
