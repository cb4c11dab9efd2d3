/*
 * Composes the three looping sounds from note tables and phrases. Each is mixed voice by voice
 * into a Track, with starts counted in beats, and then passes through CloseLoop, which adds the
 * hall, wraps the tail onto the start and sets the level. Voices may therefore ring on past the
 * loop's end. The beats of the two shimmers are fractions of the waltz's beat, and each sound
 * creates its own Hand, so none depends on another having been made first.
 */
#include "sounds/Loops.hpp"

#include <cmath>
#include <iterator>
#include <random>
#include <string_view>
#include <utility>

#include "sounds/Instruments.hpp"
#include "sounds/Notation.hpp"
#include "sounds/Reverb.hpp"

namespace Pelmar::Tools {
namespace {

// The chord must hold six notes and no rest: Phrase leaves rests out, which would shift the gains,
// pans and pad notes that PlayAccompaniment picks by index. The melody's lengths, rests included,
// add up to three beats.
struct Bar {
    std::string_view chord;  // the bass, then the harp's five quavers
    std::string_view melody;
};

// A slow waltz in C major.
constexpr Bar kWaltz[] = {
    // The theme asks...
    {"C3 G3 D4 E4 G4 E4", "E5:2 G5"},
    {"B2 G3 B3 D4 G4 D4", "D5:3"},
    {"A2 E3 C4 E4 G4 E4", "C5:1.5 D5:0.5 E5"},
    {"G2 E3 B3 D4 E4 B3", "B4:2 G4"},
    {"F2 F3 A3 C4 E4 C4", "A4 C5 E5"},
    {"E2 E3 G3 C4 G4 C4", "G5:2 E5"},
    {"D3 A3 C4 F4 A4 F4", "F5:1.5 E5:0.5 C5"},
    {"G2 G3 C4 D4 G4 B3", "D5:3"},
    // ...and answers.
    {"C3 G3 D4 E4 G4 E4", "E5:2 G5"},
    {"B2 G3 B3 D4 G4 D4", "B5:1.5 A5:0.5 G5"},
    {"A2 E3 C4 E4 G4 E4", "E5:2 C5:0.5 D5:0.5"},
    {"G2 G3 C4 E4 G4 E4", "E5 G5:2"},
    {"F2 F3 A3 C4 E4 C4", "A5:1.5 G5:0.5 E5"},
    {"G2 G3 C4 D4 G4 D4", "D5:1.5 E5:0.5 D5"},
    {"C3 G3 C4 E4 G4 E4", "C5:3"},
    {"E3 G3 D4 G4 C5 G4", "-:2 E5:0.5 G5:0.5"},
    // The bridge climbs.
    {"F2 F3 C4 E4 A4 E4", "A5:2 C6"},
    {"G2 G3 B3 D4 G4 E4", "B5:1.5 A5:0.5 G5"},
    {"E2 E3 B3 D4 G4 D4", "G5:2 B5"},
    {"A2 A3 C4 E4 G4 E4", "A5:1.5 G5:0.5 E5"},
    {"D3 A3 C4 F4 A4 F4", "F5 A5 C6"},
    {"E3 B3 D4 G4 B4 G4", "D6:1.5 B5:0.5 G5"},
    {"F3 A3 C4 E4 A4 C5", "A5 C6 E6"},
    {"G2 G3 D4 G4 B4 G4", "D6:3"},
    // A few bells rest the ear and lead back to the theme.
    {"A2 E3 A3 C4 E4 C4", "- E6 B5"},
    {"F2 F3 A3 C4 E4 C4", "C6:3"},
    {"E2 E3 G3 C4 E4 C4", "- G5 D6"},
    {"G2 G3 B3 D4 G4 D4", "B5:3"},
    {"A2 E3 A3 C4 G4 E4", "- E6 C6"},
    {"F2 F3 A3 C4 E4 C4", "A5:3"},
    {"D3 F3 A3 C4 F4 C4", "- F5 E5"},
    {"G2 G3 C4 D4 G4 B3", "D5:3"},
};
// Both are indexes into kWaltz, counted from 0, and must move along when bars are inserted or
// removed before them.
constexpr std::size_t kBridgeBar = 16;
constexpr std::size_t kBellsBar = 24;
constexpr double kWaltzBeat = 60.0 / 84;  // seconds
constexpr double kWaltzBar = 3 * kWaltzBeat;

/// The small unevenness of a human hand, the same on every build.
class Hand {
public:
    // From 0 to 14 ms and never negative, since a note at the very start of the track cannot begin
    // any earlier.
    [[nodiscard]] double Lateness() { return 0.014 * Next(); }
    [[nodiscard]] float Weight() { return static_cast<float>(0.85 + 0.15 * Next()); }

private:
    double Next() { return static_cast<double>(random_()) / std::mt19937::max(); }

    std::mt19937 random_;
};

void PlayAccompaniment(Track& track, Hand& hand, std::size_t bar) {
    constexpr float kQuaverGains[] = {0.4f, 0.2f, 0.25f, 0.2f, 0.24f, 0.17f};
    constexpr float kQuaverPans[] = {0, -0.4f, -0.2f, -0.05f, 0.3f, -0.05f};
    const double start = static_cast<double>(bar) * kWaltzBar;
    // The chord's notes have no lengths, so their starts are 0 to 5 and count quavers, which is
    // why they are halved below: a quaver lasts 0.357 s.
    const std::vector<Note> chord = Phrase(kWaltz[bar].chord);
    for (std::size_t i = 0; i < chord.size(); ++i) {
        // The last quavers are damped sooner, or they would blur the next chord.
        const double ring = 4.6 - 0.5 * chord[i].start;
        track.Add(Instruments::Harp(chord[i].frequency, ring),
                  start + chord[i].start * kWaltzBeat / 2 + hand.Lateness(), kQuaverGains[i] * hand.Weight(),
                  kQuaverPans[i]);
    }

    const float padGain = bar < kBridgeBar ? 0.04f : 0.055f;
    // The third to fifth chord notes also sound as a held chord, in the first bar D4, E4 and G4.
    // The pads skip the hand's lateness so that each fades in exactly as the last bar's fades out.
    track.Add(Instruments::Pad(chord[2].frequency, kWaltzBar), start, padGain, -0.6f);
    track.Add(Instruments::Pad(chord[3].frequency, kWaltzBar), start, padGain, 0.6f);
    track.Add(Instruments::Pad(chord[4].frequency, kWaltzBar), start, padGain, 0);
}

void PlayMelody(Track& track, Hand& hand, std::size_t bar) {
    for (const Note& note : Phrase(kWaltz[bar].melody)) {
        const double start = static_cast<double>(bar) * kWaltzBar + note.start * kWaltzBeat + hand.Lateness();
        const double ring = 1.8 + 0.9 * note.length;
        // Only a note on the first beat gets full weight; one that follows a rest counts as a
        // later note.
        const float weight = hand.Weight() * (note.start == 0 ? 1 : 0.8f);
        if (bar >= kBellsBar) {
            track.Add(Instruments::Glass(note.frequency, ring), start, 0.3f * weight, 0.3f);
            continue;
        }
        track.Add(Instruments::Celesta(note.frequency, ring), start, 0.46f * weight, 0.15f);
        // The bridge doubles the melody an octave lower.
        if (bar >= kBridgeBar) track.Add(Instruments::Harp(note.frequency / 2, ring), start, 0.12f * weight, -0.2f);
    }
}

// The order matters: the reverb lengthens the track, folding wraps that tail and the notes' own
// onto the start, and only then is the level measured, because the folded sound adds to it.
SoundEvent CloseLoop(const char* id, SoundKind kind, Track track, double seconds, float loudness) {
    constexpr Room kHall{2.8, 0.3f};
    AddReverb(track, kHall);
    track.FoldIntoLoop(seconds);
    track.SetLoudness(loudness);
    // A play is counted until its fade-out ends, and a quick restart must not be refused meanwhile.
    SoundEvent event{.id = id, .kind = kind, .maxSimultaneous = 2, .minTimeBetweenPlay = 0};
    event.clips.push_back(std::move(track));
    return event;
}

SoundEvent GameLoop() {
    Track track;
    // One hand plays all the bars, so its unevenness runs on instead of starting over in each.
    Hand hand;
    for (std::size_t bar = 0; bar < std::size(kWaltz); ++bar) {
        PlayAccompaniment(track, hand, bar);
        PlayMelody(track, hand, bar);
    }
    return CloseLoop("GameLoop", SoundKind::Music, std::move(track), std::size(kWaltz) * kWaltzBar, -22);
}

// The two shimmers play over the waltz at any point of it, so they keep to the pentatonic scale and have no bass.
Track Shimmer(std::string_view phrase, double beat, Voice (*instrument)(double, double), double ring) {
    Track track;
    Hand hand;
    for (const Note& note : Phrase(phrase)) {
        // The notes swing between the sides, up to 0.6 each way, and come round about every eight
        // beats of the phrase.
        track.Add(instrument(note.frequency, ring), note.start * beat, hand.Weight(),
                  static_cast<float>(0.6 * std::sin(0.8 * note.start)));
    }
    return track;
}

SoundEvent MagicFill() {
    constexpr double kBeat = kWaltzBeat / 10;
    // The phrase has 32 notes of one beat each, so this must change with it. The loop lasts 2.29
    // s.
    constexpr double kSeconds = 32 * kBeat;
    Track track = Shimmer(
        "C6 E6 G6 A6 C7 D7 E7 G7 D6 G6 A6 C7 D7 E7 C7 A6 "
        "A5 D6 E6 G6 A6 C7 D7 E7 E6 A6 C7 E7 G7 D7 A6 E6",
        kBeat, Instruments::Glass, 0.8);
    // Each breath is as long as the loop and the second starts halfway, so its later half is
    // folded onto the start. One swells while the other ebbs, and the noise has no gap at the
    // seam.
    for (const double start : {0.0, kSeconds / 2}) {
        track.Add(Instruments::Breath(2000, 6000, kSeconds, 0.5), start, 0.06f);
    }
    return CloseLoop("MagicFill", SoundKind::EffectLoop, std::move(track), kSeconds, -25);
}

SoundEvent Timelaps() {
    constexpr double kBeat = kWaltzBeat / 6;
    constexpr int kNotes = 48;
    Track track = Shimmer(
        "C5 G5 C6 E6 C6 G5 D5 G5 D6 G6 D6 G5 E5 A5 C6 E6 C6 A5 G5 C6 E6 A6 E6 C6 "
        "A5 C6 E6 C7 A6 E6 G5 D6 G6 A6 G6 D6 E5 A5 E6 G6 E6 C6 D5 G5 A5 D6 A5 G5",
        kBeat, Instruments::Celesta, 0.75);
    // A clock ticks under the music box.
    for (int note = 0; note < kNotes; note += 3) {
        const bool tick = note % 2 == 0;
        track.Add(Instruments::Wood(Pitch(tick ? "C7" : "G6"), 0.05), note * kBeat, 0.4f, tick ? -0.4f : 0.4f);
    }
    return CloseLoop("Timelaps", SoundKind::EffectLoop, std::move(track), kNotes * kBeat, -24);
}

}  // namespace

std::vector<SoundEvent> MakeLoops() {
    std::vector<SoundEvent> events;
    for (const auto make : {GameLoop, MagicFill, Timelaps}) events.push_back(make());
    return events;
}

}  // namespace Pelmar::Tools
