#pragma once

#include <vector>

namespace tessary::sounds {

inline constexpr int SampleRate = 44100;

using Samples = std::vector<double>;

/// The notes of C major as MIDI numbers. Everything stays in this key, so any cue can sound over the music.
// clang-format off
enum Pitch {
    C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
    C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71,
    C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83,
    C6 = 84, D6 = 86, E6 = 88, F6 = 89, G6 = 91, A6 = 93, B6 = 95,
    C7 = 96,
};
// clang-format on

struct Partial {
    double ratio;  ///< Of the note's frequency.
    double gain;
    double damping = 1;  ///< How much faster than the note it dies away.
};

struct Voice {
    std::vector<Partial> partials = {};
    double attack = 0.004;  ///< Seconds.
    double decay = 5;       ///< Exponential rate over the note's length; 0 sustains.
    double glide = 0;       ///< Octaves that the pitch travels to arrive at the note.
    double breath = 0;      ///< Gain of noise centred on the pitch.
};

struct Note {
    const Voice* voice;
    Pitch pitch;
    double start;   ///< Seconds.
    double length;  ///< Seconds.
    double gain = 1;
};

using Phrase = std::vector<Note>;

/// Both phrases at once.
Phrase operator+(Phrase first, const Phrase& second);

/// The pitches in turn, `step` seconds apart; a step of 0 makes a chord.
Phrase Run(const Voice& voice, const std::vector<Pitch>& pitches, double step, double length, double gain = 1);

Phrase After(double seconds, Phrase phrase);

/// Starts and ends in silence.
Samples Render(const Phrase& phrase);

/// Folds whatever rings past the end onto the start, so that the loop has no seam.
Samples Loop(const Samples& samples, double seconds);

/// Scales the loudest sample to `peakDecibels` relative to full scale.
Samples Normalize(Samples samples, double peakDecibels);

}  // namespace tessary::sounds
