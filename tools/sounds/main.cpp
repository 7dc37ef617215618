/*
 * Renders each cue and the music to WAV files in the folder given on the command line, creating it
 * if needed; a failure ends the run with an error status but leaves the files already written.
 */
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "cues.h"
#include "music.h"
#include "wav.h"

namespace tessary::sounds {
namespace {

void WriteSounds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Cue& cue : Cues()) {
        // Each cue is scaled on its own, so a quiet phrase ends up peaking as high as a loud one.
        WriteWav(folder / (cue.name + ".wav"), Normalize(Render(cue.phrase), EffectPeakDecibels));
    }
    WriteWav(folder / "music.wav", RenderMusic());
}

}  // namespace
}  // namespace tessary::sounds

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: letterfield-sounds OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        tessary::sounds::WriteSounds(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
