#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace tessary::sounds {

struct Cue {
    std::string name;
    Phrase phrase;
};

/// Every effect peaks at one level, near full scale, so that none is lost under another or under the music; the
/// room left above lets two overlap without clipping.
inline constexpr double EffectPeakDecibels = -3;

/// Every sound effect of the game.
std::vector<Cue> Cues();

}  // namespace tessary::sounds
