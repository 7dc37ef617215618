/*
 * Runs the letter and hint flights as coroutines. A flight creates a particle at one node, colours
 * it and awaits its way to another node. The letter's particle lives exactly as long as its
 * coroutine, while the hint flight starts two bursts it does not await and hands its trail to a
 * separate sequence.
 */
#include "gameplay/grid/internal/grid_effects.h"

#include "platform/finally.h"
#include "platform/text/strings.h"

namespace tessary::gameplay {

constexpr double FlightDuration = 0.5;
constexpr double TrailFadeDuration = 0.25;

Task<> GridEffects::LetterParticleAnimation(Node origin, Node target, char16_t letter, Color color,
                                            CancellationToken token) const {
    const Node particle = particles->CreateParticle(gridExposer->FlyingLetter, origin);
    const Finally destroy([&] { particle.Destroy(); });
    particle.SetColor(color);
    particle.Set("text", ToUtf8(letter));
    particle.Set("letterSize", origin.Get("letterSize"));
    // The size tween starts at 0 and lasts as long as the flight, so the letter reaches the
    // target's size as it lands.
    co_await particles->ParticleSequence(particle, target, FlightDuration)
        .Insert(0, particle.NumberTo("letterSize", target.Get("letterSize").AsNumber(), FlightDuration))
        .Await(token);
}

Task<> GridEffects::HintFlight(Node button, Node tile, Color color, CancellationToken token) const {
    bursts->InstantiateHintParticle(button, Color{}, token).Forget();
    const Node trail = particles->CreateParticle(gridExposer->HintTrail, button);
    trail.SetColor(color);
    // The tail needs a moment to catch up with the head.
    Sequence().Insert(FlightDuration, trail.FadeTo(0, TrailFadeDuration)).KillWith(token).OnKill([trail] {
        // The trail is captured by value because this coroutine is done after 0.5 seconds, while
        // the fade runs from 0.5 to 0.75.
        trail.Destroy();
    });

    co_await particles->ParticleSequence(trail, tile, FlightDuration).Await(token);
    bursts->InstantiateHintParticle(tile, color, token).Forget();
}

Task<> GridHintExplosionParticlePool::InstantiateHintParticle(Node place, Color color, CancellationToken token) const {
    const Node burst = particles->CreateParticle(gridExposer->HintBurst, place);
    const Finally destroy([&] { burst.Destroy(); });
    burst.SetColor(color);
    co_await burst.Component<HintParticleExposer>().Play(token);
}

}  // namespace tessary::gameplay
