#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace tessary::sounds {

struct Cue {
    std::string name;
    double peakDecibels;
    Phrase phrase;
};

/// Every sound effect of the game.
std::vector<Cue> Cues();

}  // namespace tessary::sounds
