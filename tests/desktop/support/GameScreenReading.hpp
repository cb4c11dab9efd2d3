#pragma once

#include <optional>
#include <vector>

#include "desktop/support/VirtualDisplay.hpp"

/// Finds what a player looks for on a capture of the game screen: the tray, its gem, and the numbers of the slots
/// that are still to paint. Each is a patch of strong colour on the pale paper and bar: the tray ends in a coloured
/// line across the whole window, the gem to paint with is a round patch above it with a number under it, and each
/// number of a slot a small tall patch below the line.
namespace Pelmar::Testing::GameScreenReading {

struct Patch {
    int area = 0;
    int left = 0, top = 0, width = 0, height = 0;

    WindowPoint Center() const { return {left + width / 2, top + height / 2}; }
};

struct Reading {
    /// False when no tray shows: between two steps, and on any screen but the game.
    bool hasTray = false;
    std::optional<WindowPoint> trayGem;
    /// From the top left.
    std::vector<WindowPoint> numbers;
};

/// The connected patches of strongly coloured pixels.
std::vector<Patch> ColouredPatches(const WindowCapture& capture);
Reading Read(const WindowCapture& capture);
/// Through every point, each time to the nearest that is left, from the first.
std::vector<WindowPoint> ShortPath(std::vector<WindowPoint> points);

}  // namespace Pelmar::Testing::GameScreenReading
