/*
 * Switches effects at once and fades music along a decibel scale. Both ways of changing the music
 * end in `finish`, which sets the exact volume and stops silent music.
 */
#include "framework/audio/audio_exposer.h"

#include <cmath>

namespace tessary::framework {
namespace {

constexpr std::string_view Music = "music";
constexpr double MusicFadeDuration = 2;
constexpr double SilenceDecibels = -80;

// A volume of 0.1 becomes -20. Zero has no logarithm, so it maps to the floor of -80, as do
// volumes quieter than that.
double ToDecibels(double volume) {
    return volume > 0 ? std::max(20 * std::log10(volume), SilenceDecibels) : SilenceDecibels;
}
double ToVolume(double decibels) {
    return decibels > SilenceDecibels ? std::pow(10, decibels / 20) : 0;
}

}  // namespace

void AudioExposer::SetSoundEffectEnabled(bool enabled) {
    soundEffectEnabled = enabled;
    audio->SetVolume(AudioGroup::Effects, enabled ? 1 : 0);
}

void AudioExposer::SetMusic(bool music, bool instant) {
    musicEnabled = music;
    // An earlier fade-out must not go on, or its `finish` would stop the music just switched on.
    musicTween.Kill();
    if (music && !audio->IsPlaying(Music)) audio->PlayMusic(Music);

    const auto setDecibels = [this](double decibels) { audio->SetVolume(AudioGroup::Music, ToVolume(decibels)); };
    const auto finish = [this, music] {
        audio->SetVolume(AudioGroup::Music, music ? 1 : 0);
        if (!music) audio->Stop(Music);
    };
    if (instant) return finish();
    // Starting from the present volume lets a fade be reversed halfway without a jump.
    const double from = ToDecibels(audio->Volume(AudioGroup::Music));
    musicTween = Tween::FromTo(from, music ? 0 : SilenceDecibels, MusicFadeDuration, setDecibels).OnComplete(finish);
}

}  // namespace tessary::framework
