#pragma once

#include "platform/engine/handles.h"

namespace tessary::gameplay_model {

/// Flies stars, dots and letters across the in-game screen, on a layer above it.
class ParticlesService {
public:
    /// A copy at the origin's place, scaled as the origin is on screen.
    Node CreateParticle(const Template& particle, const Node& origin) const;
    /// Takes it to the place and scale that the target has now.
    Tween ParticleSequence(const Node& particle, const Node& target, double duration) const;
    void DestroyParticle(const Node& particle) const { particle.Destroy(); }

private:
    double ScaleInLayer(const Node& node) const;

    Inject<Node> foregroundParticles{"InGame/ForegroundParticles"};
};

}  // namespace tessary::gameplay_model
