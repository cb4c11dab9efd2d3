/*
 * Takes its numbers from one Mersenne Twister reached through `Runtime`, so a seed fixes the
 * sequence that all draws share.
 */
#include "engine/data/Random.hpp"

#include <random>

#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine::Random {
namespace {

struct RandomSource {
    std::mt19937 generator{std::random_device()()};
};

std::mt19937& Generator() {
    return Runtime::Get<RandomSource>().generator;
}

}  // namespace

void Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

int Range(int min, int max) {
    // The distribution includes both ends, hence `max - 1`: `Range(0, 3)` gives 0, 1 or 2.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    return std::uniform_real_distribution<float>()(Generator());
}

}  // namespace Pelmar::Engine::Random
