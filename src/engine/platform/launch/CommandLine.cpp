/*
 * Turns the program's arguments into launch options, or into a text to print instead of starting.
 * CLI11 fills in the plain values, the device and orientation are translated after it, and
 * CheckOptions then tests the rules that the parser was not given.
 */
#include "engine/platform/launch/CommandLine.hpp"

#include <CLI/CLI.hpp>

#include <stdexcept>

#include "engine/culture/Unicode.hpp"
#include "engine/platform/Version.hpp"

namespace Pelmar::Engine {
namespace {

constexpr float kSmallestScale = 0.25f;
constexpr float kLargestScale = 4;
/// In characters.
constexpr std::size_t kLongestRefusal = 160;
constexpr const char* kControls =
    "The left mouse button is a finger. Over a picture the wheel zooms, Shift + wheel turns and a right or middle\n"
    "drag moves it. Ctrl + R turns a tablet.";

void CheckOptions(const LaunchOptions& options) {
    // The range is tested and then negated so that NaN, which fails every comparison, is refused
    // as well.
    if (options.scale && !(*options.scale >= kSmallestScale && *options.scale <= kLargestScale)) {
        throw std::runtime_error("--scale must be between 0.25 and 4");
    }
    // An option that was left out has no value and passes; only one given as an empty text is
    // refused.
    if (options.dataDirectory && options.dataDirectory->empty()) throw std::runtime_error("--data-dir needs a folder");
    if (options.orientation == ScreenOrientation::Landscape && options.device != DeviceKind::Tablet) {
        throw std::runtime_error("--landscape needs --device tablet: a phone stays upright");
    }
}

}  // namespace

std::variant<LaunchOptions, Information> ParseCommandLine(int argumentCount, const char* const* arguments) {
    LaunchOptions options;
    std::string device = "phone";
    bool landscape = false;

    CLI::App parser("Vorlin: paint pictures with gems.", "vorlin");
    parser.set_version_flag("--version", std::string("Vorlin ") + kVersionName, "Print the version and exit");
    parser.add_option("--data-dir", options.dataDirectory, "Keep saves and caches here, not in the XDG folders")
        ->type_name("DIR");
    // Other names are refused here, so below anything but "tablet" can only be "phone".
    parser.add_option("--device", device, "The shape of the window")->check(CLI::IsMember({"phone", "tablet"}));
    parser.add_flag("--landscape", landscape, "Start with the tablet on its side");
    parser.add_option("--scale", options.scale, "Pixels a point; by default the window fits the display")
        ->type_name("N");
    parser.add_option("link", options.link, "A vorlin:// link to open");
    parser.footer(kControls);

    try {
        // Help and version requests arrive as exceptions too. Both types derive from ParseError,
        // so their handlers must stand before its own.
        parser.parse(argumentCount, arguments);
    } catch (const CLI::CallForHelp&) {
        return Information{parser.help()};
    } catch (const CLI::CallForVersion& version) {
        // Launch prints the text as it is, so the line end is added here.
        return Information{version.what() + std::string("\n")};
    } catch (const CLI::ParseError& refused) {
        // It quotes the arguments, which may come from anywhere.
        throw std::runtime_error(Unicode::Excerpt(refused.what(), kLongestRefusal));
    }
    if (device == "tablet") options.device = DeviceKind::Tablet;
    if (landscape) options.orientation = ScreenOrientation::Landscape;
    // The landscape rule compares two options, so it must wait until both are translated.
    CheckOptions(options);
    return options;
}

}  // namespace Pelmar::Engine
