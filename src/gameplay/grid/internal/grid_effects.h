#pragma once

#include "gameplay-model/effects/particles_service.h"
#include "gameplay/grid/internal/grid_exposer.h"

// What flies over the grid. Each effect is destroyed however its task ends.
namespace tessary::gameplay {

/// A `HintBurst`.
class HintParticleExposer : public SceneComponent {
public:
    Task<> Play(const CancellationToken& token) const {
        return NumberTo("progress", 1, 0.6).SetEase(Ease::Linear).Await(token);
    }
};

class GridHintExplosionParticlePool {
public:
    Task<> InstantiateHintParticle(Node place, Color color, CancellationToken token) const;

private:
    Inject<gameplay_model::ParticlesService> particles;
    Inject<WordSearchGridGameplayExposer> gridExposer{WordSearchGridGameplayExposer::BindingName};
};

class GridEffects {
public:
    /// Between two letter views, growing or shrinking from the size of one to that of the other.
    Task<> LetterParticleAnimation(Node origin, Node target, char16_t letter, Color color,
                                   CancellationToken token) const;
    /// Ends when the hint lands; its burst and its trail play on.
    Task<> HintFlight(Node button, Node tile, Color color, CancellationToken token) const;

private:
    Inject<gameplay_model::ParticlesService> particles;
    Inject<GridHintExplosionParticlePool> bursts;
    Inject<WordSearchGridGameplayExposer> gridExposer{WordSearchGridGameplayExposer::BindingName};
};

}  // namespace tessary::gameplay
