/*
 * Turns phrases of notes into samples by additive synthesis. Each note is built in a buffer of its
 * own from decaying sine partials and, for breathy voices, filtered noise; it is then shaped by an
 * envelope and added to the mix at its start time. The mix may exceed full scale, so it has to
 * pass through Normalize before it is written, and a loop must be folded before that, since
 * folding adds samples together.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>

namespace tessary::sounds {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double HighestPartial = 12000;  // Hertz; anything above is only shrill on a phone's speaker.
// The closing share of each note that fades out: the last 0.15 s of a 0.5 s note.
constexpr double ReleaseShare = 0.3;

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

double Progress(std::size_t index, const Samples& samples) {
    return static_cast<double>(index) / static_cast<double>(samples.size());
}

// The glide shrinks with the cube of the time left, so most of it happens early. With a glide of
// 0.8, A4 starts at about 253 Hz, has reached 411 Hz halfway and arrives at 440 Hz.
double Frequency(const Note& note, double progress) {
    const double remaining = 1 - progress;
    const double octaves = (note.pitch - A4) / 12.0 - note.voice->glide * remaining * remaining * remaining;
    return 440 * std::exp2(octaves);
}

double SmoothStep(double value) {
    const double x = std::clamp(value, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Opens from and closes to exactly zero, which is what keeps notes from clicking.
double Envelope(const Note& note, double progress) {
    return SmoothStep(progress * note.length / note.voice->attack) * SmoothStep((1 - progress) / ReleaseShare);
}

void AddPartial(Samples& samples, const Note& note, const Partial& partial) {
    // The per-sample factor is chosen so that the gain falls by exp(-decay * damping) over the
    // whole note, however long: long and short notes of a voice fade in the same proportion.
    const double fade = std::exp(-note.voice->decay * partial.damping / static_cast<double>(samples.size()));
    double frequency = Frequency(note, 1);
    // Judged by the pitch the note arrives at. Marimba's partial at ratio 10 is dropped at E6,
    // where it would lie at 13185 Hz, but kept at D6, at 11747 Hz.
    if (frequency * partial.ratio > HighestPartial) return;

    double gain = partial.gain;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (note.voice->glide != 0) frequency = Frequency(note, Progress(i, samples));
        samples[i] += gain * std::sin(phase);
        // Adding up the phase keeps the wave continuous while the frequency glides; computing it
        // from the time elapsed would make it jump.
        phase += 2 * Pi * frequency * partial.ratio / SampleRate;
        gain *= fade;
    }
}

// White noise through a state-variable filter that follows the pitch.
void AddBreath(Samples& samples, const Note& note) {
    constexpr double Damping = 0.6;
    std::minstd_rand random;  // The default seed makes every build produce the same files.
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double progress = Progress(i, samples);
        const double noise = 2 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        const double tuning = 2 * std::sin(Pi * Frequency(note, progress) / SampleRate);
        low += tuning * band;
        band += tuning * (noise - low - Damping * band);
        samples[i] += note.voice->breath * low * std::exp(-note.voice->decay * progress);
    }
}

void Mix(Samples& mix, const Note& note) {
    Samples samples(SampleCount(note.length));
    for (const Partial& partial : note.voice->partials) AddPartial(samples, note, partial);
    if (note.voice->breath > 0) AddBreath(samples, note);

    const std::size_t offset = SampleCount(note.start);
    // Only ever grows the mix, padding with zeros, so notes may come in any order and overlap.
    mix.resize(std::max(mix.size(), offset + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        mix[offset + i] += note.gain * Envelope(note, Progress(i, samples)) * samples[i];
    }
}

}  // namespace

Phrase operator+(Phrase first, const Phrase& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Phrase Run(const Voice& voice, const std::vector<Pitch>& pitches, double step, double length, double gain) {
    Phrase phrase;
    double start = 0;
    for (const Pitch pitch : pitches) {
        phrase.push_back({&voice, pitch, start, length, gain});
        start += step;
    }
    return phrase;
}

Phrase After(double seconds, Phrase phrase) {
    for (Note& note : phrase) note.start += seconds;
    return phrase;
}

Samples Render(const Phrase& phrase) {
    Samples mix;
    for (const Note& note : phrase) Mix(mix, note);
    return mix;
}

Samples Loop(const Samples& samples, double seconds) {
    Samples loop(SampleCount(seconds));
    // Wraps as often as needed. The loop must be at least one sample long if there is anything to
    // fold, or the remainder would divide by zero.
    for (std::size_t i = 0; i < samples.size(); ++i) loop[i % loop.size()] += samples[i];
    return loop;
}

Samples Normalize(Samples samples, double peakDecibels) {
    double peak = 0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    // Silence has no peak to scale from and would divide by zero below.
    if (peak == 0) return samples;

    // For -3 dB the target is about 0.708, so a mix peaking at 2 is scaled by 0.354.
    const double scale = std::pow(10, peakDecibels / 20) / peak;
    for (double& sample : samples) sample *= scale;
    return samples;
}

}  // namespace tessary::sounds
