/*
 * Renders every frame of a cut as tone, glare and flash, with opacity from the distance to the
 * outline. A sparse trace first measures how light is spread in each frame, and the resulting
 * exposures turn the traced samples of each pixel into tones. The pixel pass also leaves a map of
 * heat per frame, from which the last pass picks the places of two glints and paints them into the
 * glare.
 */
#include "gems/generator/CutRenderer.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "gems/generator/Tracer.hpp"

namespace Pelmar::Tools {
namespace {

constexpr float kPixelsPerUnit = 256;

/// Four samples on a turned grid, in pixels from a pixel's centre.
constexpr glm::vec2 kSamples[] = {{-0.125f, -0.375f}, {0.375f, -0.125f}, {0.125f, 0.375f}, {-0.375f, 0.125f}};

/// Maps the light of one frame to tones by its rank, as measured on a sparse grid over the stone.
class Exposure {
public:
    // Picks the lights at fixed ranks as stops: of 101 sorted lights, rank 0.5 takes the one at
    // index 50. The list must not be empty, as the index is counted from its size less one.
    explicit Exposure(std::vector<float> lights) {
        std::ranges::sort(lights);
        for (std::size_t i = 0; i < kStops; ++i) {
            lights_[i] = lights[static_cast<std::size_t>(kRanks[i] * static_cast<float>(lights.size() - 1))];
        }
    }

    float Tone(float light) const {
        // Starts at 1 so that there is always a stop below. Light under the first stop or over the
        // last lands in an end segment, where the clamped share gives tone 0 or 1. Light halfway
        // between the third and fourth stops gives 0.545.
        std::size_t stop = 1;
        while (stop + 1 < kStops && light > lights_[stop]) ++stop;
        const float share = (light - lights_[stop - 1]) / (lights_[stop] - lights_[stop - 1]);
        return glm::mix(kTones[stop - 1], kTones[stop], std::clamp(share, 0.f, 1.f));
    }

    /// Above 1 for the light that is too strong for any tone.
    float Heat(float light) const { return light / lights_.back(); }

private:
    static constexpr std::size_t kStops = 6;
    static constexpr float kRanks[kStops] = {0.03f, 0.18f, 0.5f, 0.7f, 0.85f, 0.955f};
    static constexpr float kTones[kStops] = {0, 0.2f, 0.47f, 0.62f, 0.81f, 1};
    std::array<float, kStops> lights_;
};

class CutRenderer {
public:
    CutRenderer(Cut cut, const Studio& studio)
        : outline_(CutOutline(cut)), size_(CutSize(cut)), faceting_(FacetingOf(cut)), studio_(studio) {
        // Rounding the half size makes both sides even: a width of 0.7 gives 2 * round(89.6) = 180
        // pixels.
        const glm::ivec2 pixels = 2.f * glm::round(size_ * kPixelsPerUnit / 2.f);
        result_.frames.fill(Bitmap(pixels.x, pixels.y));
        for (auto& heat : heats_) heat.resize(result_.frames[0].pixels.size());
    }

    RenderedCut Render() && {
        // Must come first, since Develop() looks up an exposure for every frame.
        MeasureExposures();
        for (int y = 0; y < Canvas().height; ++y) {
            for (int x = 0; x < Canvas().width; ++x) RenderPixel(x, y);
        }
        for (int frame = 0; frame < kFrameCount; ++frame) AddGlints(frame);
        return std::move(result_);
    }

private:
    const Bitmap& Canvas() const { return result_.frames[0]; }
    glm::vec2 PositionOf(std::size_t pixel) const {
        return Canvas().Position(static_cast<int>(pixel) % Canvas().width, static_cast<int>(pixel) / Canvas().width,
                                 size_);
    }

    void MeasureExposures() {
        constexpr std::size_t kStride = 11;
        std::array<std::vector<float>, kFrameCount> lights;
        for (std::size_t pixel = 0; pixel < Canvas().pixels.size(); pixel += kStride) {
            // Points outside the stone would pull the ranks towards light that is never shown.
            if (SignedDistance(outline_, PositionOf(pixel)) > 0) continue;
            const TracedLight light = Trace(faceting_, studio_, PositionOf(pixel));
            for (int frame = 0; frame < kFrameCount; ++frame) lights[frame].push_back(light.inner[frame]);
        }
        for (auto& ofFrame : lights) exposures_.emplace_back(std::move(ofFrame));
    }

    /// The tone, glare and flash of a sample, and its heat.
    glm::vec4 Develop(const TracedLight& light, int frame) const {
        const float heat = exposures_[frame].Heat(light.inner[frame]);
        const float mirrored = light.surface[frame];
        float tone = exposures_[frame].Tone(light.inner[frame]) + 0.35f * mirrored;
        // Edges lift dark tones more than bright ones: a full edge adds 0.35 to tone 0 but 0.1 to
        // tone 1.
        tone += light.edge * (0.1f + 0.25f * std::max(1 - tone, 0.f));
        const float glare =
            0.75f * glm::smoothstep(0.6f, 2.6f, heat) + 0.55f * mirrored * (1 + light.edge) + 0.05f * light.edge;
        // Warm less cool light, relative to the top stop, is centred on 0.5: a surplus of warm
        // light worth a third of that stop gives 0.75.
        const float flash = 1.5f * exposures_[frame].Heat(light.warm[frame] - light.cool[frame]);
        return {std::min(tone, 1.f), std::min(glare, 0.9f), 0.5f + 0.5f * std::clamp(flash, -1.f, 1.f), heat};
    }

    void RenderPixel(int x, int y) {
        constexpr glm::vec3 kRim(0.16f, 0, 0.5f);  // a dark line that parts a pale stone from the paper
        constexpr float kRimPixels = 3.5f, kRimStrength = 0.8f;
        const glm::vec2 centre = Canvas().Position(x, y, size_);
        const float depth = -SignedDistance(outline_, centre) * kPixelsPerUnit;
        // More than half a pixel outside, nothing is traced. The pixel's heat stays at its initial
        // 0, so no glint is drawn to it.
        if (depth < -0.5f) {
            for (Bitmap& frame : result_.frames) frame.Set(x, y, {kRim, 0});
            return;
        }

        std::array<glm::vec4, kFrameCount> sums{};
        for (const glm::vec2 sample : kSamples) {
            const TracedLight light = Trace(faceting_, studio_, centre + sample / kPixelsPerUnit);
            // Each sample is developed before averaging, so one that catches a lamp cannot
            // outweigh the other three in tone. The heat in w is averaged unclamped.
            for (int frame = 0; frame < kFrameCount; ++frame) sums[frame] += Develop(light, frame);
        }
        const float rim = kRimStrength * (1 - glm::smoothstep(0.5f, kRimPixels, depth));
        for (int frame = 0; frame < kFrameCount; ++frame) {
            const glm::vec4 mean = sums[frame] / static_cast<float>(std::size(kSamples));
            // Opacity stands for coverage: 0 half a pixel outside the outline, 0.5 on it and 1
            // half a pixel inside.
            result_.frames[frame].Set(x, y, {glm::mix(glm::vec3(mean), kRim, rim), depth + 0.5f});
            // A glint near the edge would be cut off.
            heats_[frame][y * Canvas().width + x] = mean.w * glm::smoothstep(12.f, 30.f, depth);
        }
    }

    void AddGlints(int frame) {
        constexpr float kLeastSpacing = 0.25f;
        std::vector<float>& heats = heats_[frame];
        // The first pass clears the heat around its spot, so the second finds a fainter glint more
        // than kLeastSpacing away. This uses up the frame's heats.
        for (const float strength : {1.f, 0.6f}) {
            const auto hottest = std::ranges::max_element(heats);
            const glm::vec2 spot = PositionOf(hottest - heats.begin());
            if (strength == 1) result_.highlights[frame] = spot;
            const float power = strength * glm::smoothstep(0.6f, 2.4f, *hottest);
            for (std::size_t pixel = 0; pixel < heats.size(); ++pixel) {
                const glm::vec2 away = glm::abs(PositionOf(pixel) - spot);
                if (glm::length(away) > kLeastSpacing) continue;
                heats[pixel] = 0;
                const float halo = 1.2f * std::exp(-glm::length(away) / 0.02f);
                // The smaller offset fades within about a pixel and the larger over about nine,
                // which draws a cross along the axes.
                const float rays =
                    2 * std::exp(-std::min(away.x, away.y) / 0.0042f - std::max(away.x, away.y) / 0.036f);
                auto& glare = result_.frames[frame].pixels[pixel].g;
                // Shrinks the gap to 255 instead of adding, so the byte cannot overflow: at the
                // spot with power 1, glare 0 becomes 253. With power 0 it stays as it was.
                glare = static_cast<glm::u8>(255.5f -
                                             static_cast<float>(255 - glare) * std::exp(-power * (halo + rays) * 1.5f));
            }
        }
    }

    const std::vector<glm::vec2>& outline_;
    const glm::vec2 size_;
    const Faceting faceting_;
    const Studio& studio_;
    std::vector<Exposure> exposures_;
    std::array<std::vector<float>, kFrameCount> heats_;
    RenderedCut result_;
};

}  // namespace

RenderedCut RenderCut(Cut cut, const Studio& studio) {
    return CutRenderer(cut, studio).Render();
}

}  // namespace Pelmar::Tools
