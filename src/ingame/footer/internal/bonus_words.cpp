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

namespace tessary::ingame {
namespace {

using namespace gameplay_model;

/// Keeps the dictionary on the language of the levels.
class BonusWordsController final : public AbstractController {
    void InitializeController() override {
        loadingCompleted->First()
            .SelectMany([this] { return Observable<levels::GameConfigurationPtr>(*gameConfiguration); })
            .Subscribe([this](const levels::GameConfigurationPtr& configuration) {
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

/// The `BonusWordsButton`, as the place where bonus words are collected.
class BonusWordsExposer : public SceneComponent {
public:
    void Punch(double amount, double duration) const {
        KillTweens(true);
        PunchScale(amount, duration);
    }

    Template SmallBlueDot = Find("dot");
};

class BonusWordsService final : public IBonusWordsService {
public:
    Tween CollectBubblesAnimation(const std::vector<Node>& letters) override {
        const Tween animation = Sequence();
        for (size_t i = 0; i < letters.size(); ++i) animation.Insert(0.1 * static_cast<double>(i), FlyDot(letters[i]));
        return animation;
    }

    Tween ShakeAnimation() override {
        return Sequence().AppendCallback([this] { counter->Punch(0.35, ShakeDuration); }).AppendInterval(ShakeDuration);
    }

private:
    static constexpr double ShakeDuration = 0.3;
    static constexpr double BumpDuration = 0.098;

    Tween FlyDot(const Node& letter) {
        const Node dot = particles->CreateParticle(counter->SmallBlueDot, letter);
        const Vec2 scale = dot.Scale();
        dot.SetScale(0);
        return Sequence()
            .Append(dot.ScaleTo(scale, 0.05))
            .Append(particles->ParticleSequence(dot, *counter, 0.45))
            .Append(dot.ScaleTo(0, 0.05))
            .AppendCallback([this] {
                audio->PlayAudioSource(InGameAudioEnum::AddBubbleToBonusSound);
                counter->Punch(0.2, BumpDuration);
            })
            .AppendInterval(BumpDuration)
            .OnKill([dot] { dot.Destroy(); });
    }

    Inject<BonusWordsExposer> counter{"InGame/Bonus/ShowBonusWordsPopup"};
    Inject<ParticlesService> particles;
    Inject<IInGameAudioController> audio;
};

}  // namespace

void InstallBonusWords(Container& container) {
    BindController<BonusWordsController>(container);
    container.Bind<BonusWordsService>().As<IBonusWordsService>();
}

}  // namespace tessary::ingame
