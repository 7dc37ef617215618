/*
 * Plays WAV files by name through one voice per sound, loaded at its first use and kept. How long
 * a sound lasts comes from its file header and the unscaled frame clock, not from the player, so
 * `IsPlaying` and `OnPlayed` work the same without an audio device.
 */
#include "platform/engine/internal/audio.h"

#include <QtCore/QFile>
#include <QtCore/QtEndian>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QSoundEffect>
#include <limits>

#include "platform/log.h"

namespace tessary {
namespace {

constexpr double Inaudible = 0.001;

double Now() {
    return FrameLoop::Current().Time(TimeMode::Unscaled);
}

// The bytes after the header, divided by the byte rate: 176,444 bytes at 88,200 a second last 2
// seconds. Empty if the file cannot be opened, is shorter than a header or gives a rate of zero.
std::optional<double> WavDuration(const std::filesystem::path& path) {
    constexpr int headerSize = 44;
    constexpr int byteRateAt = 28;
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(headerSize) : QByteArray();
    const auto byteRate = header.size() == headerSize ? qFromLittleEndian<quint32>(header.constData() + byteRateAt) : 0;
    if (byteRate == 0) return std::nullopt;
    return static_cast<double>(file.size() - headerSize) / byteRate;
}

}  // namespace

Audio::Audio(std::filesystem::path folder, Display output) : folder(std::move(folder)) {
    // Settles the question before `HasDevice` can ask the system, so no voice gets an effect.
    if (output == Display::None) hasDevice = false;
}

// Defined here, where `QSoundEffect` is complete, as destroying the voices requires.
Audio::~Audio() = default;

void Audio::Start(std::string_view sound, AudioGroup group, double volume) {
    Voice* voice = Load(sound);
    if (!voice) return;
    const bool music = group == AudioGroup::Music;
    voice->group = group;
    voice->volume = volume;
    // Looping music counts as playing until `Stop`. An effect too quiet to hear still gets its end
    // time, but is neither played nor published: a volume of 0.01 in a group at 0.05 makes 0.0005,
    // below the limit.
    voice->endsAt = music ? std::numeric_limits<double>::infinity() : Now() + voice->duration;
    // Music may start silent and fade in.
    if (!music && volume * Volume(group) < Inaudible) return;
    if (voice->effect) {
        // A repeated sound starts over instead of overlapping itself.
        voice->effect->stop();
        voice->effect->setLoopCount(music ? static_cast<int>(QSoundEffect::Infinite) : 1);
        ApplyVolume(*voice);
        voice->effect->play();
    }
    played.OnNext(std::string(sound));
}

void Audio::Stop(std::string_view sound) {
    const auto found = voices.find(sound);
    if (found == voices.end()) return;
    found->second.endsAt = 0;
    if (found->second.effect) found->second.effect->stop();
}

bool Audio::IsPlaying(std::string_view sound) const {
    const auto found = voices.find(sound);
    return found != voices.end() && Now() < found->second.endsAt;
}

void Audio::SetVolume(AudioGroup group, double volume) {
    volumes[static_cast<size_t>(group)] = Clamp01(volume);
    for (const auto& [name, voice] : voices) ApplyVolume(voice);
}

// The pointer stays valid, because a `std::map` does not move its entries and none is erased. A
// failed load leaves no entry, so the next request tries the file again.
Audio::Voice* Audio::Load(std::string_view sound) {
    if (const auto found = voices.find(sound); found != voices.end()) return &found->second;
    const std::filesystem::path path = folder / (std::string(sound) + ".wav");
    const auto duration = WavDuration(path);
    if (!duration) {
        Log::Error("The sound {} is missing or damaged", path.string());
        return nullptr;
    }
    Voice& voice = voices[std::string(sound)];
    voice.duration = *duration;
    if (HasDevice()) {
        voice.effect = std::make_unique<QSoundEffect>();
        voice.effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path.string())));
    }
    return &voice;
}

bool Audio::HasDevice() {
    if (!hasDevice) {
        hasDevice = !QMediaDevices::defaultAudioOutput().isNull();
        if (!*hasDevice) Log::Info("There is no audio device; the game runs silently");
    }
    return *hasDevice;
}

void Audio::ApplyVolume(const Voice& voice) const {
    if (voice.effect) voice.effect->setVolume(static_cast<float>(voice.volume * Volume(voice.group)));
}

}  // namespace tessary
