/*
 * Finds shaders by name and sorts their GLSL into a part for both stages, a vertex part and a
 * fragment part. `Find` reads a file on the first request and keeps the shader in a library that
 * belongs to the runtime. The constructor parses the text line by line, following includes and
 * noting each uniform it understands as an input. `VertexSource` and `FragmentSource` later join a
 * prelude, the shared part and the part of their stage.
 */
#include "engine/graphics/Shader.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <utility>

#include "engine/graphics/PropertyBlock.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/storage/Resources.hpp"

namespace Pelmar::Engine {
namespace {

constexpr int kMaxPlainArrayLength = 16;
constexpr int kMaxIncludeDepth = 8;
constexpr std::string_view kUnchangedPlace = "vec2 Place() { return a_position; }\n";
constexpr std::string_view kMissingShader = "vec4 Shade() { return MainTexel(v_uv) * Premultiply(v_color); }\n";

struct ShaderLibrary {
    // A map keeps its elements in place as it grows, so the references from `Find` and the
    // pointers that materials hold stay valid.
    std::map<std::string, Shader, std::less<>> shaders;
    PropertyBlock globals;
};

// A missing file is logged here and gives nothing; each caller picks its own substitute.
std::optional<std::string> ReadShaderFile(std::string_view path) {
    std::optional<std::string> text = Resources::LoadText(fmt::format("shaders/{}", path));
    Log::Assert(text.has_value(), "The shader file '{}' is missing", path);
    return text;
}

/// Takes the next word off the front of a line of GLSL.
std::string_view TakeWord(std::string_view& line) {
    // With brackets, semicolons and quotes as separators, `uniform vec4 _Points[32];` yields
    // "uniform", "vec4", "_Points" and "32", and an include yields its bare path. When no word is
    // left the result is empty.
    constexpr std::string_view kSeparators = " \t\r;[]\"";
    line.remove_prefix(std::min(line.find_first_not_of(kSeparators), line.size()));
    const std::string_view word = line.substr(0, line.find_first_of(kSeparators));
    line.remove_prefix(word.size());
    return word;
}

// 0 marks a texture, while no value at all marks a type that cannot be an input. For vectors the
// last character is the count: "vec3" gives 3.
std::optional<int> ComponentsOf(std::string_view type) {
    if (type == "sampler2D" || type == "sampler2DArray") return 0;
    if (type == "float") return 1;
    if (type == "vec2" || type == "vec3" || type == "vec4") return type.back() - '0';
    return std::nullopt;
}

// The same uniform may be declared in both stages or come in through two includes; the first
// declaration counts.
void AddOnce(std::vector<Shader::Input>& inputs, const Shader::Input& input) {
    if (std::ranges::find(inputs, input.name, &Shader::Input::name) == inputs.end()) inputs.push_back(input);
}

}  // namespace

const Shader& Shader::Find(std::string_view name) {
    auto& shaders = Runtime::Get<ShaderLibrary>().shaders;
    if (const auto known = shaders.find(name); known != shaders.end()) return known->second;
    const std::string source =
        ReadShaderFile(fmt::format("{}.glsl", name)).value_or(fmt::format("#pragma fragment\n{}", kMissingShader));
    // A shader whose file is missing is stored under its name as well, so later calls find the
    // substitute without reading or logging again.
    return shaders.try_emplace(std::string(name), std::string(name), source).first->second;
}

PropertyBlock& Shader::Globals() {
    return Runtime::Get<ShaderLibrary>().globals;
}

Shader::Shader(std::string name, std::string_view source)
    : name_(std::move(name)), textures_{{std::string(kMainTexture), 0}} {
    std::string* section = &shared_;
    Parse(source, section, 0);
}

std::string Shader::VertexSource() const {
    return fmt::format("{}{}{}", ReadShaderFile("prelude/Vertex.glsl").value_or(""), shared_,
                       vertex_.empty() ? kUnchangedPlace : vertex_);
}

std::string Shader::FragmentSource() const {
    // The macro stands before the prelude so that the prelude can test it.
    return fmt::format("{}{}{}{}", declaresMainTexture_ ? "#define OWN_MAIN_TEXTURE\n" : "",
                       ReadShaderFile("prelude/Fragment.glsl").value_or(""), shared_, fragment_);
}

void Shader::Parse(std::string_view source, std::string*& section, int includeDepth) {
    while (!source.empty()) {
        const std::string_view line = source.substr(0, source.find('\n'));
        // The extra 1 skips the newline; the minimum covers a last line that has none.
        source.remove_prefix(std::min(line.size() + 1, source.size()));

        std::string_view rest = line;
        const std::string_view keyword = TakeWord(rest);
        const std::string_view argument = TakeWord(rest);
        // The limit ends files that include each other: eight nested levels are opened.
        if (keyword == "#include" && includeDepth < kMaxIncludeDepth) {
            Parse(ReadShaderFile(argument).value_or(""), section, includeDepth + 1);
        } else if (keyword == "#pragma") {
            if (argument == "vertex") section = &vertex_;
            if (argument == "fragment") section = &fragment_;
            if (argument == "opaque") opaque_ = true;
            // An included file cannot make this promise for the whole shader, whereas `opaque`
            // counts at any depth.
            if (argument == "inplace" && includeDepth == 0) inPlace_ = true;
        } else {
            *section += keyword == "uniform" ? DeclareInput(line) : line;
            *section += '\n';
        }
    }
}

std::string Shader::DeclareInput(std::string_view line) {
    // Cutting at the semicolon keeps a comment behind the declaration from being read as an array
    // length.
    std::string_view rest = line.substr(0, line.find(';'));
    TakeWord(rest);
    std::string_view type = TakeWord(rest);
    if (type == "highp" || type == "mediump" || type == "lowp") type = TakeWord(rest);
    const std::optional<int> components = ComponentsOf(type);
    Input input{std::string(TakeWord(rest)), components.value_or(0)};
    const std::string_view length = TakeWord(rest);
    // Without a length the input keeps its default of 1. A length must start with digits, so one
    // given by a named constant is logged, and the line stays in the source without becoming an
    // input.
    const bool understood =
        components && (length.empty() ||
                       std::from_chars(length.data(), length.data() + length.size(), input.length).ec == std::errc());
    if (!Log::Assert(understood, "The shader '{}' cannot be given '{}'", name_, line)) return std::string(line);

    // `vec4 _Points[32]` moves into a block called `_Points_Block`, and the shader still reads it
    // as `_Points` because the block has no instance name; with 16 elements it stays a plain
    // uniform. Under std140 an array of `vec4` is tightly packed, so its floats need no padding.
    if (input.components == 4 && input.length > kMaxPlainArrayLength) {
        AddOnce(arrays_, input);
        return fmt::format("layout(std140) uniform {0}_Block {{ vec4 {0}[{1}]; }};", input.name, input.length);
    }
    if (input.name == kMainTexture) declaresMainTexture_ = true;
    // The constructor has already listed the main texture, so declaring it again adds nothing and
    // it stays first.
    AddOnce(input.components == 0 ? textures_ : values_, input);
    return std::string(line);
}

}  // namespace Pelmar::Engine
