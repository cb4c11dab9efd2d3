#pragma once

#include <cstdint>

/// The game's uniform random numbers, for the main thread. They differ from run to run unless seeded.
namespace Pelmar::Engine::Random {

/// Makes every later draw repeatable.
void Seed(std::uint32_t seed);

/// From `min` up to, and not including, `max`; `min` when that range is empty.
int Range(int min, int max);

/// Between `min` and `max`, which may come in either order.
float Range(float min, float max);

/// From 0 up to, and not including, 1.
float Value();

}  // namespace Pelmar::Engine::Random
