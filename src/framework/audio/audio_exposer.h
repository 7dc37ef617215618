#pragma once

#include "platform/engine/services.h"

namespace tessary::framework {

/// Switches the music and the sound effects on and off.
class AudioExposer {
public:
    bool SoundEffectEnabled() const { return soundEffectEnabled; }
    void SetSoundEffectEnabled(bool enabled);

    bool MusicEnabled() const { return musicEnabled; }
    /// Fades over two seconds unless `instant`. The last call wins.
    void SetMusic(bool music, bool instant);

private:
    Inject<IAudio> audio;
    bool soundEffectEnabled = true;
    bool musicEnabled = false;
    Tween musicTween;
};

}  // namespace tessary::framework
