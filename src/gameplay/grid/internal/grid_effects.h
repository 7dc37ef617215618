#pragma once

#include "gameplay-model/effects/particles_service.h"
#include "gameplay/grid/internal/grid_exposer.h"

namespace tessary::gameplay {

/// What flies over the grid. Each effect is destroyed however its task ends.
class GridEffects {
public:
    /// Between two letter views, growing or shrinking from the size of one to that of the other.
    Task<> LetterParticleAnimation(Node origin, Node target, char16_t letter, Color color,
                                   CancellationToken token) const;
    /// Ends when the hint lands; its burst plays on.
    Task<> HintFlight(Node button, Node tile, Color color, CancellationToken token) const;

private:
    Task<> Burst(Node place, Color color, CancellationToken token) const;

    Inject<gameplay_model::ParticlesService> particles;
    Inject<WordSearchGridGameplayExposer> gridExposer{WordSearchGridGameplayExposer::BindingName};
};

}  // namespace tessary::gameplay
