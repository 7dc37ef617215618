/*
 * Animates sparks that fly from spare letter tiles to the firefly, then from the firefly to the
 * keys, with `charge` rising and falling to match. Collecting must come before sending, since it
 * sets the flag that sending checks. Both create their sparks up front, and these stay in `sparks`
 * until Reset destroys them.
 */
#include "gameplay/riddle/internal/firefly.h"

#include "platform/log.h"

namespace tessary::gameplay {

void FireFlyExposer::Reset() {
    hasLetters = false;
    Set("charge", 0);
    for (const Node& spark : std::exchange(sparks, {})) spark.Destroy();
}

Tween FireFlyExposer::ExtraLettersCollectAnimation(std::vector<Node> origins, double movementDuration,
                                                   double sequenceDuration) {
    Reset();
    hasLetters = !origins.empty();
    random->Shuffle(origins);

    const Tween animation = Sequence();
    const auto count = static_cast<double>(origins.size());
    // With four letters over 2 seconds, flights start at 0, 0.5, 1 and 1.5, and `charge` becomes
    // 0.25, 0.5, 0.75 and 1 as each one lands. Without letters the loop is skipped, so nothing is
    // divided by zero.
    for (int i = 0; i < count; ++i) {
        const Tween flight = ColectParticleSequence(origins[i], movementDuration);
        flight.AppendCallback([this, charge = (i + 1) / count] { Set("charge", charge); });
        animation.Insert(i * sequenceDuration / count, flight);
    }

    return animation;
}

Tween FireFlyExposer::SendFireFlyToTarget(const Node& target, int index, int count, double movementDuration,
                                          double scaleOutDuration) {
    // A grid whose every cell is in a word has nothing to hand out, and the keys simply appear.
    if (!hasLetters) {
        Log::Exception("Trying To send fierFly on element when no fierefly As been colected");
        return Sequence();
    }
    // For four keys, `charge` goes down to 0.75, 0.5, 0.25 and 0. The 1.0 keeps the division from
    // being done in integers.
    return Sequence()
        .Append(NumberTo("charge", 1 - (index + 1.0) / count, 0.2))
        .Join(SendParticleSequence(target, movementDuration, scaleOutDuration));
}

Tween FireFlyExposer::ColectParticleSequence(const Node& tile, double duration) {
    const Node spark = CreateSpark(tile);
    return Sequence()
        .AppendCallback([tile] { tile.Set("departed", true); })
        .Append(Fly(spark, *this, duration))
        .AppendCallback([spark] { spark.SetActive(false); });
}

Tween FireFlyExposer::SendParticleSequence(const Node& target, double duration, double scaleOutDuration) {
    const Node spark = CreateSpark(*this);
    return Fly(spark, target, duration).Append(spark.ScaleTo(0, scaleOutDuration));
}

// Returns a copy of the node, as a reference into `sparks` would dangle once the vector grows.
Node FireFlyExposer::CreateSpark(const Node& origin) {
    const Node& spark = sparks.emplace_back(particles->CreateParticle(sparkTemplate, origin));
    spark.SetActive(false);
    return spark;
}

Tween FireFlyExposer::Fly(const Node& spark, const Node& target, double duration) const {
    return Sequence()
        .AppendCallback([spark] { spark.SetActive(true); })
        .Append(particles->ParticleSequence(spark, target, duration));
}

}  // namespace tessary::gameplay
