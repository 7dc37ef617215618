/*
 * Builds a whole WAV file in memory as nested chunks, then writes it in one go.
 */
#include "wav.h"

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

namespace tessary::sounds {
namespace {

void AppendLittleEndian(std::string& bytes, std::integral auto value) {
    // Shifting out the lowest byte first gives the same file on any host: 44100 as 32 bits becomes
    // 44 AC 00 00 in hexadecimal.
    for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string Chunk(std::string tag, const std::string& body) {
    // The size counts the body alone, without the tag or the size field itself. Both inner chunks
    // have even lengths, so they need no padding byte.
    AppendLittleEndian(tag, static_cast<std::uint32_t>(body.size()));
    return tag + body;
}

std::string Format() {
    constexpr std::uint16_t Pcm = 1;
    constexpr std::uint16_t Channels = 1;
    constexpr std::uint16_t BytesPerSample = 2;

    std::string bytes;
    AppendLittleEndian(bytes, Pcm);
    AppendLittleEndian(bytes, Channels);
    AppendLittleEndian(bytes, std::uint32_t{SampleRate});
    AppendLittleEndian(bytes, std::uint32_t{SampleRate * BytesPerSample});
    AppendLittleEndian(bytes, BytesPerSample);
    AppendLittleEndian(bytes, std::uint16_t{8 * BytesPerSample});
    return bytes;
}

std::string Data(const Samples& samples) {
    // Scaling by 32767 maps -1 and 1 symmetrically; a sample beyond them would not fit in 16 bits.
    constexpr double FullScale = std::numeric_limits<std::int16_t>::max();
    std::string bytes;
    for (const double sample : samples) {
        AppendLittleEndian(bytes, static_cast<std::int16_t>(std::lround(sample * FullScale)));
    }
    return bytes;
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Samples& samples) {
    std::ofstream file(path, std::ios::binary);
    file << Chunk("RIFF", "WAVE" + Chunk("fmt ", Format()) + Chunk("data", Data(samples)));
    // Closing flushes the buffer, so the check below also catches a write that fails only then.
    file.close();
    if (!file) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace tessary::sounds
