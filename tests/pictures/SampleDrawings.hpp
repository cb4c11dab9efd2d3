#pragma once

#include <string>

#include "pictures/content/Picture.hpp"
#include "pictures/drawing/SourceReader.hpp"
#include "pictures/mosaic/Composer.hpp"

namespace Pelmar::Tools::Pictures {

/// The drawing of a picture with these lines, which may use the colours red, blue and white.
inline Drawing Draw(const std::string& lines) {
    SourceReader reader;
    reader.Read("shared", "color red ruby\ncolor blue sapphire\ncolor white diamond");
    reader.Read("tests", "picture sample 3\n" + lines);
    return reader.Drawings().front();
}

inline Picture PictureOf(const std::string& lines) {
    const Drawing drawing = Draw(lines);
    return MakePicture(drawing, Compose(drawing));
}

}  // namespace Pelmar::Tools::Pictures
