/*
 * Rotates through several sources of one sound and picks the note that fits a count of selected
 * letters. Each note is a rotation of its own, over clips such as "selected-letter-4-2", so it
 * remembers its next source apart from the others.
 */
#include "framework/audio/audio_signals_exposer.h"

#include <algorithm>

namespace tessary::framework {

MultipleAudioSourcesExposer::MultipleAudioSourcesExposer(const std::vector<std::string>& clips)
    : AudioSources(clips.begin(), clips.end()) {}

void MultipleAudioSourcesExposer::Play() {
    if (AudioSources.empty()) return;
    AudioSources[currentIndex].Play();
    currentIndex = (currentIndex + 1) % AudioSources.size();
}

std::vector<std::string> NumberedClips(const std::string& name, int count) {
    std::vector<std::string> clips;
    for (int number = 1; number <= count; ++number) clips.push_back(name + "-" + std::to_string(number));
    return clips;
}

AudioSignalsExposer::AudioSignalsExposer() {
    // Tracing back and forth repeats a note within its length: each note has sources enough to overlap.
    for (const std::string& note : NumberedClips("selected-letter", 12))
        SelectedLetters.emplace_back(NumberedClips(note, 3));
}

void AudioSignalsExposer::PlaySelectedLetter(int selectedLettersCount) {
    if (SelectedLetters.empty()) return;
    // Counts outside 1 to 12 take the nearest note: 0 gives index 0, and 15 gives 14, cut to 11.
    // The check above keeps the upper bound from being -1.
    const int index = std::clamp(selectedLettersCount - 1, 0, static_cast<int>(SelectedLetters.size()) - 1);
    SelectedLetters[static_cast<size_t>(index)].Play();
}

}  // namespace tessary::framework
