#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmar::Testing {

/// Damages texts as a fuzzer would: flipped bits, bytes dropped, repeated or replaced, and pieces of other texts or of
/// a reader's vocabulary spliced in. One seed always gives the same damage.
///
/// Each build tries a few hundred; `VORLIN_FUZZ_RUNS=1000000` tries more by hand, and what they find stays as a case.
class Mutations {
public:
    Mutations(std::vector<std::string> samples, std::vector<std::string> vocabulary, std::uint32_t seed = 1)
        : samples_(std::move(samples)), vocabulary_(std::move(vocabulary)), random_(seed) {}

    static int Runs(int otherwise = 300) {
        const char* runs = std::getenv("VORLIN_FUZZ_RUNS");
        return runs ? std::atoi(runs) : otherwise;
    }

    /// A sample with one to eight mutations.
    std::string Next() {
        std::string text = Pick(samples_);
        for (int count = Between(1, 8); count > 0; --count) Mutate(text);
        return text;
    }

private:
    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(random_); }
    std::size_t At(const std::string& text) {
        return static_cast<std::size_t>(Between(0, static_cast<int>(text.size())));
    }

    const std::string& Pick(const std::vector<std::string>& from) {
        return from[static_cast<std::size_t>(Between(0, static_cast<int>(from.size()) - 1))];
    }

    void Mutate(std::string& text) {
        const std::size_t at = At(text);
        const std::size_t length = std::min<std::size_t>(Between(1, 16), text.size() - at);
        switch (Between(0, 6)) {
            case 0:
                if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << Between(0, 7)));
                break;
            case 1:
                text.erase(at, length);
                break;
            case 2:
                text.insert(at, text.substr(at, length));
                break;
            case 3:
                text.insert(at, 1, static_cast<char>(Between(0, 255)));
                break;
            case 4:
                text.insert(at, Pick(vocabulary_));
                break;
            case 5: {
                const std::string& other = Pick(samples_);
                const std::size_t from = At(other);
                text.replace(at, length, other.substr(from, static_cast<std::size_t>(Between(0, 64))));
                break;
            }
            default:
                text.resize(at);
                break;
        }
    }

    std::vector<std::string> samples_;
    std::vector<std::string> vocabulary_;
    std::mt19937 random_;
};

}  // namespace Pelmar::Testing
