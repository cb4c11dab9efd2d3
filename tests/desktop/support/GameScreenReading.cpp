/*
 * Turns a capture into the few points that a test needs for playing with the mouse.
 * ColouredPatches groups the strongly coloured pixels into boxes, and Read sorts these by shape
 * and by their place relative to the tray's line, without which it finds nothing. ShortPath then
 * orders the points found for a single stroke.
 */
#include "desktop/support/GameScreenReading.hpp"

#include <algorithm>
#include <cstdlib>

namespace Pelmar::Testing::GameScreenReading {
namespace {

/// Of 255, between the strongest and the weakest channel of a pixel.
constexpr int kColourfulness = 28;
/// Pixels this far apart, across or along, belong to one patch, so that a thin pale number holds together.
constexpr int kReach = 2;
/// The shortest side of the tray's gem, and the tallest number, in pixels at one pixel a point.
constexpr int kSmallestGem = 24;
constexpr int kSmallestNumber = 6;
constexpr int kTallestNumber = 40;

// Grey of any brightness has a spread of 0 and never counts; (200, 180, 170) has 30 and does.
bool IsColourful(const WindowCapture::Rgb& pixel) {
    return std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > kColourfulness;
}

}  // namespace

// Fills each patch from the first of its pixels that the row by row scan meets, so the patches
// come out ordered by their top edge. The pixels must lie row by row, width times height of them.
std::vector<Patch> ColouredPatches(const WindowCapture& capture) {
    std::vector<bool> seen(capture.pixels.size());
    std::vector<Patch> patches;
    std::vector<WindowPoint> stack;
    for (int y = 0; y < capture.height; ++y) {
        for (int x = 0; x < capture.width; ++x) {
            const auto at = static_cast<std::size_t>(y) * capture.width + x;
            if (seen[at] || !IsColourful(capture.pixels[at])) continue;
            seen[at] = true;
            stack.push_back({x, y});
            int left = x, right = x, top = y, bottom = y, area = 0;
            while (!stack.empty()) {
                const WindowPoint point = stack.back();
                stack.pop_back();
                ++area;
                left = std::min(left, point.x), right = std::max(right, point.x);
                top = std::min(top, point.y), bottom = std::max(bottom, point.y);
                for (int dy = -kReach; dy <= kReach; ++dy) {
                    for (int dx = -kReach; dx <= kReach; ++dx) {
                        const WindowPoint next{point.x + dx, point.y + dy};
                        if (next.x < 0 || next.y < 0 || next.x >= capture.width || next.y >= capture.height) continue;
                        const auto nextAt = static_cast<std::size_t>(next.y) * capture.width + next.x;
                        if (seen[nextAt] || !IsColourful(capture.pixels[nextAt])) continue;
                        // Marked when pushed, not when popped, so that no pixel enters the stack
                        // twice or is counted twice in the area.
                        seen[nextAt] = true;
                        stack.push_back(next);
                    }
                }
            }
            // Both edges belong to the patch: from 10 to 12 is a width of 3.
            patches.push_back({area, left, top, right - left + 1, bottom - top + 1});
        }
    }
    return patches;
}

Reading Read(const WindowCapture& capture) {
    const std::vector<Patch> patches = ColouredPatches(capture);
    // The line is the highest patch that spans nine tenths of the window and starts in its upper
    // half: at least 360 pixels in a window of 400.
    const auto line = std::ranges::find_if(patches, [&](const Patch& patch) {
        return patch.width * 10 >= capture.width * 9 && patch.top < capture.height / 2;
    });
    Reading reading;
    if (line == patches.end()) return reading;
    reading.hasTray = true;

    // At most four fifths as wide as tall: a number 12 pixels tall may be 9 wide, but not 10.
    const auto isNumber = [](const Patch& patch) {
        return patch.width * 5 <= patch.height * 4 && patch.height >= kSmallestNumber && patch.height <= kTallestNumber;
    };
    // For a gem 40 pixels wide and tall, the number starts 0 to 19 pixels under it, and their
    // centres are less than 10 apart across.
    const auto hasNumberBelow = [&](const Patch& gem) {
        return std::ranges::any_of(patches, [&](const Patch& label) {
            const int below = label.top - (gem.top + gem.height);
            return isNumber(label) && below >= 0 && below < gem.height / 2 &&
                   std::abs(label.Center().x - gem.Center().x) < gem.width / 4;
        });
    };
    for (const Patch& patch : patches) {
        const bool isAbove = patch.top + patch.height <= line->top;
        // Neither side may exceed the other by more than a quarter: 40 by 50 passes, 40 by 51 does
        // not.
        const bool isRound = patch.width * 4 <= patch.height * 5 && patch.height * 4 <= patch.width * 5;
        if (isAbove && isRound && std::min(patch.width, patch.height) >= kSmallestGem && hasNumberBelow(patch)) {
            reading.trayGem = patch.Center();
        }
        // Only what starts below the line counts, which keeps a number above it, such as the gem's
        // own, out of the slots.
        if (patch.top > line->top + line->height && isNumber(patch)) reading.numbers.push_back(patch.Center());
    }
    return reading;
}

// Squared distances are enough for finding the nearest. From 0, the points 9 and 2 along a row are
// visited as 2, then 9. An empty list or a single point comes back as it is.
std::vector<WindowPoint> ShortPath(std::vector<WindowPoint> points) {
    for (std::size_t index = 1; index < points.size(); ++index) {
        const WindowPoint from = points[index - 1];
        const auto distance = [from](const WindowPoint& point) {
            return (point.x - from.x) * (point.x - from.x) + (point.y - from.y) * (point.y - from.y);
        };
        std::iter_swap(
            points.begin() + static_cast<std::ptrdiff_t>(index),
            std::ranges::min_element(points.begin() + static_cast<std::ptrdiff_t>(index), points.end(), {}, distance));
    }
    return points;
}

}  // namespace Pelmar::Testing::GameScreenReading
