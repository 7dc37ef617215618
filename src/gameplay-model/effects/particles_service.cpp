/*
 * Copies templates into a foreground layer and animates them towards other nodes. Scales are
 * measured in that layer, so nodes under differently scaled parents can be matched.
 */
#include "gameplay-model/effects/particles_service.h"

namespace tessary::gameplay_model {

Node ParticlesService::CreateParticle(const Template& particle, const Node& origin) const {
    Node copy = particle.Instantiate(*foregroundParticles);
    copy.SetScale(ScaleInLayer(origin));
    copy.SetPosition(origin.Position());
    return copy;
}

Tween ParticlesService::ParticleSequence(const Node& particle, const Node& target, double duration) const {
    // Join runs the scaling alongside the move, so both finish together after duration.
    return Sequence()
        .Append(particle.MoveTo(target.Position(), duration).SetEase(Ease::InOutSine))
        .Join(particle.ScaleTo(ScaleInLayer(target), duration).SetEase(Ease::InOutSine));
}

double ParticlesService::ScaleInLayer(const Node& node) const {
    // Maps a unit step along the node's x axis into the layer. Subtracting the mapped origin
    // removes the offset, so a node twice the layer's scale gives 2.
    const auto inLayer = [&](Vec2 point) { return foregroundParticles->ToLocal(node.ToWorld(point)); };
    return (inLayer({1, 0}) - inLayer({0, 0})).Length();
}

}  // namespace tessary::gameplay_model
