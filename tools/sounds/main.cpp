/*
 * Builds the effects and then the loops, checks them all, and writes them to the bundle named on
 * the command line.
 */
#include <exception>
#include <iostream>
#include <utility>
#include <vector>

#include "sounds/AudioBundle.hpp"
#include "sounds/Checks.hpp"
#include "sounds/Effects.hpp"
#include "sounds/Loops.hpp"

int main(int argc, char** argv) {
    using namespace Pelmar::Tools;
    if (argc != 2) {
        std::cerr << "Usage: make_sounds BUNDLE\n";
        return 2;
    }
    try {
        std::vector<SoundEvent> events = MakeEffects();
        for (SoundEvent& loop : MakeLoops()) events.push_back(std::move(loop));
        // Runs over all sounds before the bundle is written, so an exception here leaves the write
        // undone and ends with exit code 1.
        for (const SoundEvent& event : events) CheckSound(event);
        WriteAudioBundle(argv[1], events);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
