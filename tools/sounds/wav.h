#pragma once

#include <filesystem>

#include "synth.h"

namespace tessary::sounds {

/// Writes samples within [-1, 1] as 16-bit mono PCM. Throws if the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Samples& samples);

}  // namespace tessary::sounds
