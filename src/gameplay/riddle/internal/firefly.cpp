#include "gameplay/riddle/internal/firefly.h"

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
    for (int i = 0; i < count; ++i) {
        const Node spark = CreateSpark(origins[i]);
        const double start = i * sequenceDuration / count;
        animation.InsertCallback(start, [tile = origins[i]] { tile.Set("presence", 0); });
        animation.Insert(start,
                         Fly(spark, *this, movementDuration).AppendCallback([this, spark, charge = (i + 1) / count] {
                             spark.SetActive(false);
                             Set("charge", charge);
                         }));
    }
    return animation;
}

Tween FireFlyExposer::SendFireFlyToTarget(const Node& target, int index, int count, double movementDuration,
                                          double scaleOutDuration) {
    // A grid without a spare letter leaves nothing to hand out, and the keys simply appear.
    if (!hasLetters) return Sequence();
    const Node spark = CreateSpark(*this);
    return Sequence()
        .Append(NumberTo("charge", 1 - (index + 1.0) / count, 0.2))
        .Join(Fly(spark, target, movementDuration).Append(spark.ScaleTo(0, scaleOutDuration)));
}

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
