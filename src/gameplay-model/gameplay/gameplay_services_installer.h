#pragma once

namespace tessary {
class Container;
}

namespace tessary::gameplay_model {

/// What all the modes share: the word history, the merged streams, the sound cues and the flying effects.
struct GameplayServicesInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::gameplay_model
