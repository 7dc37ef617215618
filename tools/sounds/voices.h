/*
 * Defines the instruments as constants that notes point to, so they must stay alive as long as any
 * phrase that uses them.
 */
#pragma once

#include "synth.h"

namespace tessary::sounds {

inline const Voice Marimba{.partials = {{1, 1}, {4, 0.2, 4}, {10, 0.03, 8}}};
inline const Voice Bell{.partials = {{1, 1}, {2, 0.28, 1.6}, {3, 0.1, 2.5}, {5.4, 0.04, 5}}};
inline const Voice Harp{.partials = {{1, 1}, {2, 0.35, 1.8}, {3, 0.12, 3}}, .attack = 0.008};
inline const Voice Horn{.partials = {{1, 1}, {2, 0.5}, {3, 0.25, 1.5}, {4, 0.1, 2}}, .attack = 0.025, .decay = 1.8};
// The slightly detuned twin makes it shimmer.
inline const Voice Pad{.partials = {{1, 1}, {1.003, 0.35}}, .attack = 0.9, .decay = 0.5};
inline const Voice Wood{.partials = {{1, 1}, {2.7, 0.3, 2}}, .attack = 0.002, .decay = 7, .breath = 0.4};
// A positive glide starts below the note and rises to it, here by 0.8 octaves; Drop's negative one
// falls from above.
inline const Voice Bubble{.partials = {{1, 1}, {2, 0.1, 2}}, .decay = 3, .glide = 0.8};
inline const Voice Drop{.partials = {{1, 1}, {2, 0.3, 1.5}, {3, 0.1, 2}}, .decay = 3.5, .glide = -0.4};
// Without partials only the filtered noise sounds, sweeping up two octaves to the pitch.
inline const Voice RisingAir{.attack = 0.1, .decay = 1.5, .glide = 2, .breath = 2};
inline const Voice FallingAir{.attack = 0.04, .decay = 2.5, .glide = -1.5, .breath = 2};

}  // namespace tessary::sounds
