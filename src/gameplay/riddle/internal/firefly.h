#pragma once

#include <vector>

#include "gameplay-model/effects/particles_service.h"
#include "platform/engine/scene_component.h"
#include "platform/random.h"

namespace tessary::gameplay {

/// The glow that gathers the grid's spare letters and hands them out to the Riddle's keys.
class FireFlyExposer : public SceneComponent {
public:
    static constexpr const char* BindingName = "Riddle/FireFly";

    /// Invisible, with no spark left in the air.
    void Reset();
    /// The letters leave in random order over `sequenceDuration`, and the firefly grows with each.
    Tween ExtraLettersCollectAnimation(std::vector<Node> origins, double movementDuration, double sequenceDuration);
    /// The spark for key number `index` of `count`; the firefly is gone after the last.
    Tween SendFireFlyToTarget(const Node& target, int index, int count, double movementDuration,
                              double scaleOutDuration);

private:
    Tween ColectParticleSequence(const Node& tile, double duration);
    Tween SendParticleSequence(const Node& target, double duration, double scaleOutDuration);
    /// A spark that shows, at its origin, only when the flight begins.
    Node CreateSpark(const Node& origin);
    Tween Fly(const Node& spark, const Node& target, double duration) const;

    bool hasLetters = false;
    std::vector<Node> sparks;
    Template sparkTemplate = Find("spark");
    Inject<gameplay_model::ParticlesService> particles;
    Inject<IRandom> random;
};

}  // namespace tessary::gameplay
