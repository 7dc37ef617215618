#include "music.h"

#include "voices.h"

namespace tessary::sounds {
namespace {

constexpr double BeatSeconds = 60.0 / 72;
constexpr double BarSeconds = 4 * BeatSeconds;
// Well under the effects, which peak at -3, so that they stand out over it.
constexpr double PeakDecibels = -12;

struct Bar {
    Pitch bass;
    Pitch low, middle, high;
    std::vector<Pitch> melody;  ///< One note a beat, then a rest.
};

Phrase Arrange(const Bar& bar) {
    const std::vector<Pitch> ripple{bar.bass, bar.low, bar.middle, bar.high, bar.middle, bar.low, bar.middle};
    // The pad outlasts its bar so that each chord melts into the next.
    return Run(Pad, {bar.bass, bar.low, bar.high}, 0, BarSeconds + 1, 0.14) +
           Run(Harp, ripple, BeatSeconds / 2, 1.6, 0.35) + Run(Bell, bar.melody, BeatSeconds, 2.6, 0.45);
}

}  // namespace

Samples RenderMusic() {
    // clang-format off
    const std::vector<Bar> score{
        {C3, G3, C4, E4, {E5, G5}},
        {A3, C4, E4, G4, {E5, D5, C5}},
        {F3, A3, C4, E4, {A4, C5}},
        {G3, B3, D4, G4, {D5}},
        {C3, G3, C4, E4, {E5, G5, A5}},
        {E3, G3, B3, E4, {G5, E5}},
        {F3, A3, C4, F4, {C5, D5, E5}},
        {G3, B3, D4, G4, {D5}},
        {A3, C4, E4, A4, {C6, A5, G5}},
        {F3, A3, C4, F4, {A5, G5}},
        {D3, A3, D4, F4, {F5, E5, D5}},
        {G3, B3, D4, G4, {D5, G4}},
    };
    // clang-format on

    Phrase piece;
    double seconds = 0;
    for (const Bar& bar : score) {
        piece = piece + After(seconds, Arrange(bar));
        seconds += BarSeconds;
    }
    return Normalize(Loop(Render(piece), seconds), PeakDecibels);
}

}  // namespace tessary::sounds
