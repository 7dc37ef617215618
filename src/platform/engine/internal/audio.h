/*
 * Declares the sound player behind `IAudio`. `Play` and `PlayMusic` both go through `Start`, which
 * gets its voice from `Load` and differs for the two only by group.
 */
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/services.h"

class QSoundEffect;

namespace tessary {

class Audio final : public IAudio {
public:
    Audio(std::filesystem::path folder, Display output);
    ~Audio() override;

    void Play(std::string_view sound, double volume) override { Start(sound, AudioGroup::Effects, volume); }
    void PlayMusic(std::string_view sound) override { Start(sound, AudioGroup::Music, 1); }
    void Stop(std::string_view sound) override;
    bool IsPlaying(std::string_view sound) const override;
    void SetVolume(AudioGroup group, double volume) override;
    double Volume(AudioGroup group) const override { return volumes[static_cast<size_t>(group)]; }
    Observable<std::string> OnPlayed() const override { return played; }

private:
    struct Voice {
        double duration = 0;
        // On the unscaled clock: 0 once stopped, infinity for music.
        double endsAt = 0;
        double volume = 1;
        AudioGroup group = AudioGroup::Effects;
        std::unique_ptr<QSoundEffect> effect;
    };

    void Start(std::string_view sound, AudioGroup group, double volume);
    Voice* Load(std::string_view sound);
    bool HasDevice();
    void ApplyVolume(const Voice& voice) const;

    std::filesystem::path folder;
    // Empty until the first load asks the system; the answer is then kept.
    std::optional<bool> hasDevice;
    // By sound name; `std::less<>` allows lookups by `string_view` without a copy.
    std::map<std::string, Voice, std::less<>> voices;
    // Indexed by `AudioGroup`, so another group needs another entry.
    std::array<double, 2> volumes{1, 1};
    Subject<std::string> played;
};

}  // namespace tessary
