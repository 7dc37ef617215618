/*
 * Sets the dictionary's language and animates the collecting of bonus words at their button. Once
 * loading has completed, the controller follows the game configuration and hands its language to
 * the dictionary. The service builds tweens for its callers: one sends a dot from each letter to
 * the button, which bumps as a dot lands, and the other shakes the button and its counter. It also
 * counts the collections that have not ended yet, so that others can tell whether dots are still
 * under way.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "gameplay-model/dictionary/words_dictionary.h"
#include "gameplay-model/effects/in_game_audio.h"
#include "gameplay-model/effects/particles_service.h"
#include "ingame/footer/footer.h"
#include "ingame/internal/installers.h"
#include "levels/catalogue/game_configuration.h"
#include "platform/engine/scene_component.h"
#include "platform/log.h"
#include "platform/random.h"

namespace tessary::ingame {
namespace {

using namespace gameplay_model;

/// Keeps the dictionary on the language of the levels.
class BonusWordsController final : public AbstractController {
    void InitializeController() override {
        loadingCompleted->First()
            .SelectMany([this] { return Observable<levels::GameConfigurationPtr>(*gameConfiguration); })
            .Subscribe([this](const levels::GameConfigurationPtr& configuration) {
                // A refused language is only logged. The subscription goes on, so the next
                // configuration tries again.
                if (!dictionary->TrySetCurrentLocale(configuration->Language())) {
                    Log::Error("Tessary : Could not set correct dictionary !");
                }
            })
            .AddTo(Disposable);
    }

    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<levels::IGameConfigurationStream> gameConfiguration;
    Inject<ISwitchingWordsDictionaryService> dictionary;
};

/// Jolts the scale this way and that, each time less far, `vibrato` times a second, and ends where it began. Each
/// jolt turns back on the one before, give or take up to `randomness` degrees.
Tween ShakeScale(const Node& node, double duration, double strength, int vibrato, double randomness, IRandom& random) {
    // At least two, one out and one back. Ten a second for 0.3 seconds gives 3 jolts: with a
    // strength of 1 they reach 1, then 2/3, then the resting scale.
    const int jolts = std::max(2, static_cast<int>(vibrato * duration));
    std::vector<Vec2> offsets;
    double degrees = random.Range(0.0, 360.0);
    for (int i = 0; i < jolts - 1; ++i) {
        // After a jolt at 30 degrees with a randomness of 90, the next lies between 120 and 300.
        if (i > 0) degrees += 180 + random.Range(-randomness, randomness);
        const double reach = strength * (jolts - i) / jolts;
        const double radians = degrees * std::numbers::pi / 180;
        offsets.push_back(Vec2{std::cos(radians), std::sin(radians)} * reach);
    }
    // The last jolt goes to a zero offset, which ends the shake at the resting scale. It also
    // makes the list as long as `jolts`, as the indexing in `shake` needs.
    offsets.emplace_back();

    // Filled when the tween starts, since the scale may change between building and playing. It is
    // shared because the two lambdas hold copies and must see the same value.
    const auto rest = std::make_shared<Vec2>();
    const auto shake = [=](double t) {
        const double at = t * jolts;
        // With 3 jolts, t = 0.5 is halfway through the second. At t = 1 the index would be 3, so
        // it is held at 2 and the blend ends exactly on the last offset.
        const int jolt = std::min(static_cast<int>(at), jolts - 1);
        const Vec2 from = jolt == 0 ? Vec2{} : offsets[jolt - 1];
        node.SetScale(*rest + Lerp(from, offsets[jolt], at - jolt));
    };
    // Linear, so that the jolts last equally long.
    return Tween::Progress(duration, shake)
        .SetEase(Ease::Linear)
        .OnStart([=] { *rest = node.Scale(); })
        .SetTarget(node.Id());
}

/// The `BonusWordsButton`, as the place where bonus words are collected.
class BonusWordsExposer : public SceneComponent {
public:
    Node BonusWordsFoundText = Find("counter");
    Template SmallBlueDot = Find("dot");
    /// Out and back.
    Curve SmallBlueDotsBumpCurve{{{0, 0}, {0.4, 1, Ease::OutQuad}, {1, 0, Ease::InOutSine}}};
};

class BonusWordsService final : public IBonusWordsService {
public:
    // Counted from this call, not from when the tween plays, so the caller must let the result
    // complete or kill it.
    Tween CollectBubblesAnimation(const std::vector<Node>& letters) override {
        ++collectionsInProgress;
        const Tween animation = Sequence();
        // The dots set off 0.1 seconds apart and overlap in flight; the third leaves at 0.2.
        for (size_t i = 0; i < letters.size(); ++i) animation.Insert(0.1 * static_cast<double>(i), FlyDot(letters[i]));
        // Counted down once, as it completes or is killed.
        const auto ended = [this, counted = std::make_shared<bool>(true)] {
            // The copies of this lambda share one flag, so whichever callback comes second finds
            // it false and does nothing.
            if (std::exchange(*counted, false)) --collectionsInProgress;
        };
        return animation.OnComplete(ended).OnKill(ended);
    }

    Tween ShakeAnimation() override {
        // The shakes run beside this sequence, not inside it. The interval makes it last as long
        // as they do.
        return Sequence()
            .AppendCallback([this] {
                for (const Node& part : {counter->BonusWordsFoundText, Node(*counter)}) {
                    // Ended first, because `ShakeScale` takes the scale it finds on starting as
                    // the one to return to.
                    part.KillTweens(true);
                    ShakeScale(part, SHAKE_DURATION, 1, 10, 90, *random);
                }
            })
            .AppendInterval(SHAKE_DURATION);
    }

    int CollectionsInProgress() const override { return collectionsInProgress; }

private:
    static constexpr double SHAKE_DURATION = 0.3;
    // Just under the 0.1 seconds between dots, so one bump is over before the next if their
    // flights take equally long.
    static constexpr double COLLECT_BUBBLE_SCALE_DURATION = 0.098;

    // The dot is made at once but kept at scale zero until its turn. The closing interval covers
    // the bump, and destroying the dot hangs on the kill rather than on a last step of the flight.
    Tween FlyDot(const Node& letter) {
        const Node dot = particles->CreateParticle(counter->SmallBlueDot, letter);
        const Vec2 scale = dot.Scale();
        dot.SetScale(0);
        return Sequence()
            .Append(dot.ScaleTo(scale, 0.05))
            .Append(particles->ParticleSequence(dot, *counter, 0.45))
            .Append(dot.ScaleTo(0, 0.05))
            .AppendCallback([this] { Bump(); })
            .AppendInterval(COLLECT_BUBBLE_SCALE_DURATION)
            .OnKill([dot] { dot.Destroy(); });
    }

    void Bump() const {
        audio->PlayAudioSource(InGameAudioEnum::AddBubbleToBonusSound);
        const Node& text = counter->BonusWordsFoundText;
        const Vec2 scale = text.Scale();
        text.KillTweens(true);
        // The curve returns to 0, so the larger scale is a peak and not where the tween ends: it
        // is reached after 0.4 of the time, about 0.04 seconds.
        text.ScaleTo(scale * 1.1, COLLECT_BUBBLE_SCALE_DURATION).SetEase(counter->SmallBlueDotsBumpCurve);
        counter->KillTweens(true);
        counter->ScaleTo(1.2, COLLECT_BUBBLE_SCALE_DURATION).SetEase(counter->SmallBlueDotsBumpCurve);
    }

    int collectionsInProgress = 0;

    Inject<BonusWordsExposer> counter{"InGame/Bonus/ShowBonusWordsPopup"};
    Inject<ParticlesService> particles;
    Inject<IInGameAudioController> audio;
    Inject<IRandom> random;
};

}  // namespace

void InstallBonusWords(Container& container) {
    BindController<BonusWordsController>(container);
    container.Bind<BonusWordsService>().As<IBonusWordsService>();
}

}  // namespace tessary::ingame
