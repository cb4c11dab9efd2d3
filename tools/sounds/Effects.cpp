/*
 * Composes the game's short sound effects from instrument voices. An Effect gathers layers in one
 * Track through Play and Add, and Stage finishes it with reverb, trimming and a set loudness. The
 * functions for controls, navigation and rewards append one event an effect, each group with its
 * own Staging, and ClickGem makes an event with several clips. MakeEffects joins them all into one
 * list.
 */
#include "sounds/Effects.hpp"

#include <cmath>
#include <string_view>
#include <utility>

#include "sounds/Instruments.hpp"
#include "sounds/Notation.hpp"
#include "sounds/Reverb.hpp"

namespace Pelmar::Tools {
namespace {

/// Where an effect is heard, and how loudly in decibels.
struct Staging {
    Room room;
    float loudness;
};

// From touch to reward both room numbers and the loudness rise, so that a reward stands 8 decibels
// above a mere touch.
constexpr Staging kTouchStaging{{0.25, 0.08f}, -28};
constexpr Staging kGemStaging{{0.5, 0.14f}, -27};
constexpr Staging kCueStaging{{1.0, 0.2f}, -24};
constexpr Staging kRewardStaging{{1.9, 0.3f}, -20};

/// Builds one effect, layer by layer.
class Effect {
public:
    using Instrument = Voice (*)(double frequency, double ring);

    // Some calls fill this by position, as in {0.6, 0, 0.24} for ring, beat and start, so the
    // order of the fields matters.
    struct Playing {
        double ring;
        double beat = 0;  // seconds; 0 makes a chord
        double start = 0;
        float gain = 1;
    };

    /// Plays a phrase, spread from left to right.
    Effect& Play(Instrument instrument, std::string_view phrase, Playing playing) {
        constexpr float kSpread = 0.7f;
        const std::vector<Note> notes = Phrase(phrase);
        for (std::size_t i = 0; i < notes.size(); ++i) {
            // Centres the notes evenly around 0: three notes get -1/3, 0 and 1/3, which the spread
            // narrows to about -0.23, 0 and 0.23. A single note lands in the middle.
            const float place = (static_cast<float>(i) + 0.5f) / static_cast<float>(notes.size()) - 0.5f;
            // A note's start is counted in beats and scaled to seconds here, so a beat of 0 puts
            // all the notes at playing.start.
            track_.Add(instrument(notes[i].frequency, playing.ring), playing.start + notes[i].start * playing.beat,
                       playing.gain, place * kSpread);
        }
        return *this;
    }

    Effect& Add(const Voice& voice, double start = 0, float gain = 1, float pan = 0) {
        track_.Add(voice, start, gain, pan);
        return *this;
    }

    // The order matters: reverb lengthens the sound, so trimming comes after it, and the loudness
    // is set last, on the sound as it will be heard. The track is moved out, so an Effect can be
    // staged only once.
    [[nodiscard]] Track Stage(const Staging& staging) {
        AddReverb(track_, staging.room);
        track_.TrimTail();
        track_.SetLoudness(staging.loudness);
        return std::move(track_);
    }

private:
    Track track_;
};

void AddControls(std::vector<SoundEvent>& events) {
    using namespace Instruments;
    // Takes an lvalue reference, which Play and Add return. The temporary Effect behind it lives
    // until the whole call to `add` ends.
    const auto add = [&](const char* id, Effect& effect) { events.push_back({id, {effect.Stage(kTouchStaging)}}); };

    add("Tick", Effect().Play(Wood, "C6", {.ring = 0.09}));
    add("TickOn", Effect().Play(Wood, "G5", {.ring = 0.12}).Play(Glass, "G6", {.ring = 0.16, .gain = 0.35f}));
    add("TickOff", Effect().Play(Wood, "D5", {.ring = 0.14}).Play(Glass, "A5", {.ring = 0.12, .gain = 0.2f}));
    add("Oblong", Effect().Add(Drop(Pitch("G4"), Pitch("E5"), 0.2)).Play(Glass, "E6", {0.2, 0, 0.015, 0.15f}));
    // Two strokes, each a breath with a wooden knock, the second 0.09 seconds later and lower in
    // pitch.
    add("Photo", Effect()
                     .Add(Breath(4200, 2400, 0.03, 0.08))
                     .Play(Wood, "A5", {.ring = 0.04, .gain = 0.35f})
                     .Add(Breath(2600, 1300, 0.06, 0.06), 0.09)
                     .Play(Wood, "D5", {.ring = 0.06, .start = 0.09, .gain = 0.45f}));
}

void AddNavigation(std::vector<SoundEvent>& events) {
    using namespace Instruments;
    const auto add = [&](const char* id, Effect& effect) { events.push_back({id, {effect.Stage(kCueStaging)}}); };

    add("ClickVorlin", Effect()
                           .Add(Drop(Pitch("C5"), Pitch("G5"), 0.16))
                           .Play(Glass, "D6 G6", {.ring = 0.55, .beat = 0.05, .start = 0.02, .gain = 0.5f}));
    // The Celesta enters at 0.24, two beats of 0.12 after the first knock.
    add("Video", Effect().Play(Wood, "A5 A5", {.ring = 0.2, .beat = 0.12}).Play(Celesta, "E6", {0.6, 0, 0.24}));
    // The gallery's tabs: a figure that comes home, one that stays open, and one that skips away.
    add("MyGalleryCompleted", Effect().Play(Celesta, "G5 C6", {.ring = 0.6, .beat = 0.07}));
    add("MyGalleryUnCompleted", Effect().Play(Celesta, "E5 D5", {.ring = 0.6, .beat = 0.07}));
    add("MyGalleryCreation", Effect().Play(Celesta, "E5 A5 D6", {.ring = 0.5, .beat = 0.05}));
    add("GemCardEmpty",
        Effect().Add(Breath(900, 500, 0.25, 0.3), 0, 0.5f).Play(Wood, "E5 C5", {.ring = 0.35, .beat = 0.11}));
    add("Overlay", Effect()
                       .Add(Breath(3200, 1100, 1.3, 0.3), 0, 0.15f)
                       .Play(Glass, "E7 D7 A6 G6 E6 D6", {.ring = 1.2, .beat = 0.11, .gain = 0.4f})
                       .Play(Pad, "C5 G5", {.ring = 0.7, .gain = 0.3f}));
}

// A run that quickens and swells for the two seconds in which the birthstone's circle fills.
Track DiscoverPrice() {
    constexpr double kSeconds = 2;
    // An exponent below 1 makes the gaps between the notes shrink. Half the progress is reached
    // after 2 * 0.5^0.68, about 1.25 seconds, which leaves 0.75 for the other half.
    constexpr double kQuickening = 0.68;
    const std::vector<Note> run = Phrase("C5 E5 G5 D5 G5 A5 E5 A5 C6 G5 C6 D6 A5 D6 E6 C6 E6 G6 D6 G6 A6 C7");
    Effect effect;
    for (const Note& note : run) {
        // Dividing by the number of notes suits a run with one note a beat, where progress starts
        // at 0 and stays below 1.
        const double progress = note.start / static_cast<double>(run.size());
        // The gain grows from 0.4 towards 1, and the sine sways the notes between 0.4 left and
        // right of the middle.
        effect.Add(Instruments::Celesta(note.frequency, 0.7), kSeconds * std::pow(progress, kQuickening),
                   static_cast<float>(0.4 + 0.6 * progress), static_cast<float>(0.4 * std::sin(2 * note.start)));
    }
    return effect.Add(Instruments::Breath(600, 4500, kSeconds + 0.2, 0.85), 0, 0.18f).Stage(kRewardStaging);
}

void AddRewards(std::vector<SoundEvent>& events) {
    using namespace Instruments;
    const auto add = [&](const char* id, Effect& effect) { events.push_back({id, {effect.Stage(kRewardStaging)}}); };

    // The Glass note starts at 0.225, three beats of 0.075, and so follows the three notes of the
    // Celesta.
    add("Next", Effect()
                    .Play(Celesta, "G5 C6 E6", {.ring = 0.9, .beat = 0.075})
                    .Play(Glass, "G6", {.ring = 1.3, .start = 0.225, .gain = 0.7f}));
    add("GemCard", Effect()
                       .Add(Breath(1200, 5000, 0.4, 0.5), 0, 0.2f)
                       .Play(Harp, "C4 G4 E5", {.ring = 1.6, .beat = 0.035, .gain = 0.6f})
                       .Play(Glass, "C6 E6 G6 D7 C7", {.ring = 1.5, .beat = 0.06, .start = 0.08, .gain = 0.55f}));
    // Both phrases have eight places, dashes counted, and the same beat. Keep them equal when
    // changing one, so that the layers stay in step.
    add("CollectGemCard", Effect()
                              .Play(Glass, "G6 E6 A6 G6 C7 A6 D7 E7", {.ring = 0.6, .beat = 0.085, .gain = 0.6f})
                              .Play(Celesta, "C5 - G5 - C6 - - E6", {.ring = 1.1, .beat = 0.085, .gain = 0.7f}));
    // Wood and Glass play the same figure an octave apart. The closing Celesta enters at 0.75,
    // five beats of 0.15, and its beat of 0.015 makes it nearly a chord.
    add("GemdexGaugeCollect",
        Effect()
            .Play(Wood, "C5 D5 E5 G5 A5", {.ring = 0.3, .beat = 0.15, .gain = 0.7f})
            .Play(Glass, "C6 D6 E6 G6 A6", {.ring = 0.7, .beat = 0.15, .gain = 0.5f})
            .Play(Celesta, "E5 C6 C7", {.ring = 1.4, .beat = 0.015, .start = 0.75, .gain = 0.6f}));
    // Already staged, so it skips `add`, which would put reverb on it a second time.
    events.push_back({"DiscoverPrice", {DiscoverPrice()}});
}

// A stroke lands dozens of gems a second. On a pentatonic scale they add up to wind chimes instead of a rattle.
SoundEvent ClickGem() {
    SoundEvent event{.id = "ClickGem", .maxSimultaneous = 16, .minTimeBetweenPlay = 0.045};
    // One clip a note. With more than one clip the bundle selects by "RandomExceptLast", so a
    // stroke varies its pitch.
    for (const Note& note : Phrase("G5 A5 C6 D6 E6 G6 A6 C7")) {
        event.clips.push_back(Effect()
                                  .Add(Instruments::Glass(note.frequency, 0.42))
                                  .Add(Instruments::Wood(note.frequency / 2, 0.05), 0, 0.4f)
                                  .Stage(kGemStaging));
    }
    return event;
}

}  // namespace

std::vector<SoundEvent> MakeEffects() {
    std::vector<SoundEvent> events{ClickGem()};
    AddControls(events);
    AddNavigation(events);
    AddRewards(events);
    return events;
}

}  // namespace Pelmar::Tools
