/*
 * Pays for each moon word as soon as it is found, and separately flies a copy of each collected
 * moon to the rewards icon. The flights share one counter, which spaces their take-offs and tells
 * which landing is the last. A newly generated moon word cancels the flights still under way and
 * restarts the counter.
 */
#include "economy/currencies/currencies.h"
#include "framework/core/controller.h"
#include "ingame/flow/in_game_signals.h"
#include "meta/missions/crescent_moons.h"
#include "meta/missions/internal/installers.h"
#include "platform/engine/handles.h"
#include "platform/finally.h"

namespace tessary::meta {
namespace {

constexpr double Stagger = 0.05;
constexpr double TakeOffDelay = 0.1;
constexpr double FlightSeconds = 0.7;
constexpr double FadeSeconds = 0.1;

/// Pays for a moon word, and flies its moons to the rewards icon.
class MissionsV2CrescentMoonsController final : public AbstractController,
                                                public Emits<CrescentMoonCollectAnimationComplete> {
    void InitializeController() override {
        MergeAll(wordsFound)
            .Subscribe([this](const ingame::CrescentMoonsWordFoundSignal& found) { Pay(found.Word); })
            .AddTo(Disposable);
        MergeAll(wordsGenerated).Subscribe([this] { ClearMoons(); }).AddTo(Disposable);
        MergeAll(moonsCollected)
            .Subscribe([this](const CrescentMoonCollectedSignal& collected) {
                Fly(collected.Exposer, flights.Token()).Forget();
            })
            .AddTo(Disposable);
    }

    // The first letter carries no moon, but it pays one too.
    void Pay(const std::u16string& word) const {
        // Paid when the word is found, not on landing, so a cancelled flight costs the player
        // nothing.
        balances->TryTransaction(economy::CurrencyType::CrescentMoon, economy::CurrencyUpdateReason::EarnFromMission,
                                 static_cast<int>(word.size()));
    }

    void ClearMoons() {
        // Renewed before the counter is reset, so that later flights start with a fresh token and
        // a count of zero.
        flights.Renew(Token());
        moonsInFlight = 0;
    }

    // The node and token are taken by value because the flight outlasts the signal that started
    // it.
    Task<> Fly(Node letterMoon, CancellationToken token) {
        const Node moon = Template(sky->Find("crescentMoonTemplate")).Instantiate(*sky);
        // Removes the copy however the flight ends, by landing or by cancellation.
        const Finally remove([&] { moon.Destroy(); });
        moon.Cover(letterMoon);

        // With two moons already in flight, the next leaves at 0.1 + 0.05 * 2 = 0.2 seconds, fades
        // from 0.8 and lands at 0.9.
        const double takeOff = TakeOffDelay + Stagger * moonsInFlight++;
        co_await Sequence()
            .Insert(takeOff, moon.MoveTo(rewardsIcon->Position(), FlightSeconds).SetEase(Ease::InBack))
            .Insert(takeOff, moon.NumberTo("flight", 1, FlightSeconds).SetEase(Ease::Linear))
            .Insert(takeOff + FlightSeconds - FadeSeconds, moon.FadeTo(0, FadeSeconds))
            .Await(token);
        // Moons of a second word found in the meantime join the same count, so one signal then
        // covers both words.
        if (--moonsInFlight == 0) Emit(CrescentMoonCollectAnimationComplete{});
    }

    int moonsInFlight = 0;
    CancellationTokenSource flights{Token()};

    InjectAll<IObservable<ingame::CrescentMoonsWordFoundSignal>> wordsFound;
    InjectAll<IObservable<CrescentMoonsWordGeneratedSignal>> wordsGenerated;
    InjectAll<IObservable<CrescentMoonCollectedSignal>> moonsCollected;
    Inject<economy::ICurrenciesBalanceController> balances;
    Inject<Node> sky{"InGame/WidthFirstCanvas/HeaderRoot/PauseRoot/MissionCrescentMoonsContainer"};
    Inject<Node> rewardsIcon{"InGameMenu/RewardsIcon"};
};

}  // namespace

void InstallCrescentMoons(Container& container) {
    BindController<MissionsV2CrescentMoonsController>(container);
}

}  // namespace tessary::meta
