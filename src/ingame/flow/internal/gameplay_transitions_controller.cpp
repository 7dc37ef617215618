/*
 * Drives a level through a state machine in which a rule per state names the next state and a
 * bound transition object performs each move. WantToEnterLevel starts the chain, the end of a
 * gameplay moves it on once the game is idle, and leaving the level sends it back to NoGameplay.
 * The controller also publishes the current gameplay type and reports itself as not interactable
 * during a transition. The installer has to bind a transition for each pair of states that the
 * rules and the back requests can produce.
 */
#include "gameplay-model/gameplay/gameplay_installers.h"
#include "gameplay-model/gameplay/gameplay_signals.h"
#include "gameplay-model/grid/grid_data.h"
#include "gameplay-model/riddle/riddle_data.h"
#include "gameplay-model/save/gameplay_save_contracts.h"
#include "gameplay-model/save/in_game_save_data.h"
#include "gameplay-model/transitions/basic_transitions.h"
#include "gameplay/riddle/riddle_gameplay.h"
#include "ingame/flow/in_game_signals.h"
#include "ingame/flow/internal/level_transitions.h"
#include "ingame/internal/installers.h"
#include "leaderboard/button/in_game_button_signals.h"
#include "platform/enum_name.h"
#include "platform/finally.h"
#include "platform/log.h"
#include "platform/sdk/app_monitoring.h"

namespace tessary::ingame {
namespace {

using namespace gameplay_model;
using State = GameTransitionStateEnum;

/// Takes a level from its entry, through its gameplays, to its completion, one transition at a time.
class GameplayTransitionsController final : public AbstractController,
                                            public ICurrentGameplayService,
                                            public IActivityAccessorProvider,
                                            public IInGameResettable {
public:
    const IReadOnlyReactiveProperty<GameplayEnum>& CurrentGameplayType() const override { return currentGameplayType; }
    // A running transition makes the whole game count as not idle, so ProceedWhenIdle also waits
    // for the transition in progress.
    ActivityAccessor Create() const override { return {.Interactable = !busy}; }

    // The state is put back directly, without running a transition. The pending wait is cancelled
    // first, or the end of the previous level could move the new one on.
    void InGameReset() override {
        waitForIdle.Cancel();
        state = State::NoGameplay;
    }

private:
    void InitializeController() override {
        enterRequests->Subscribe([this] { Transition(State::EnterLevel).Forget(); }).AddTo(Disposable);
        gameplayEnded->Subscribe([this] { ProceedWhenIdle(waitForIdle.Renew(Token())).Forget(); }).AddTo(Disposable);
        Merge(backRequests->AsUnit(), MergeAll(leaderboardButton).AsUnit(), MergeAll(leaderboardSection).AsUnit())
            .Subscribe([this] {
                // A gameplay may have ended just before the player left. Without the cancel, the
                // wait would resume in NoGameplay, whose next state is EnterLevel, and the level
                // would be entered again.
                waitForIdle.Cancel();
                Transition(State::NoGameplay).Forget();
            })
            .AddTo(Disposable);
    }

    Task<> ProceedWhenIdle(CancellationToken token) {
        co_await WaitUntil([this] { return activity->IsGameIdle(); }, token);
        // The next state is worked out after the wait, from the state that holds by then.
        co_await Transition(NextState());
    }

    Task<> Transition(State to) {
        // A request made during a transition is logged and dropped, not queued.
        if (busy) {
            Log::Exception("Trying to Start a Transition when las one is not over");
            co_return;
        }
        // Run has cleared busy by the time it returns, which is what lets the follow-up below pass
        // the check above. Entering a classic level thus runs NoGameplay to EnterLevel, then
        // EnterLevel to ClassicGrid, from a single request.
        co_await Run(to);
        // Nothing is played in these two states: they lead straight on.
        if (to == State::EnterLevel || to == State::LevelComplete) co_await Transition(NextState());
    }

    Task<> Run(State to) {
        busy = true;
        // The flag is released on every way out of the coroutine, including an exception from the
        // transition; otherwise all later requests would be refused.
        const Finally release([this] { busy = false; });
        monitoring->LogBreadcrumb("Transition from: " + EnumName(state) + " to: " + EnumName(to));
        // The lookup needs the old state as well as the new one, so it must come before the
        // assignment.
        IGameTransition& transition = transitions->GetTransition(state, to);
        state = to;
        // State and gameplay type change before the transition is awaited, so whoever reads the
        // type during the animation already sees the destination's mode.
        currentGameplayType.Set(GetGameplayType(to));
        co_await transition.WantToDoTransition(Token());
    }

    State NextState() const { return (*nextStates->at(state))(); }

    State state = State::NoGameplay;
    bool busy = false;
    ReactiveProperty<GameplayEnum> currentGameplayType;
    CancellationTokenSource waitForIdle;

    Inject<GameplayTransitionsService> transitions;
    Inject<EnumDictionary<State, GetNextState>> nextStates;
    Inject<IGameActivityProvider> activity;
    Inject<IObservable<WantToEnterLevel>> enterRequests;
    Inject<IObservable<GameplayEndedSignal>> gameplayEnded;
    Inject<IObservable<WantToBackFromInGameMenu>> backRequests;
    InjectAll<IObservable<leaderboard::WantToDisplayLeaderboardMenuFromInGameButton>> leaderboardButton;
    InjectAll<IObservable<WantToDisplayLeaderboardMenuFromInGameRewardsPopup>> leaderboardSection;
    Inject<IAppMonitoring> monitoring;
};

/// The two turns that depend on the level.
class LevelRoute {
public:
    /// A saved level resumes in the mode that it was left in.
    State FirstGameplay() const {
        const levels::ILevelConfiguration& level = currentLevel->Level();
        monitoring->LogBreadcrumb("Gameplay EnterLevel : " + level.Id());
        // A record that names a gameplay wins over the level's type; one with NoGameplay falls
        // through to the choice below.
        switch (progressSave->ReadSave().Value.GameplayType) {
            case GameplayEnum::ClassicGrid: return State::ClassicGrid;
            case GameplayEnum::DailyPuzzleGrid: return State::DailyPuzzleGrid;
            case GameplayEnum::Riddle: return State::Riddle;
            case GameplayEnum::NoGameplay: break;
        }
        return level.LevelType() == levels::LevelType::DailyPuzzle ? State::DailyPuzzleGrid : State::ClassicGrid;
    }

    State AfterClassicGrid() const {
        // The riddle is an optional second part: with an empty riddle word the classic grid leads
        // straight to completion.
        return currentLevel->Level().LevelConfigData().RiddleWord.empty() ? State::LevelComplete : State::Riddle;
    }

private:
    Inject<CurrentLevelConfigProvider> currentLevel;
    Inject<IGameplaySaveReader<GameProgressSaveData>> progressSave;
    Inject<IAppMonitoring> monitoring;
};

// The rules that need LevelRoute resolve it when they are called, so they decide by the level and
// save of that moment. They hold the container by reference, so it must outlive them.
void BindNextStateRules(Container& container) {
    using Rules = EnumDictionaryInstaller<State, GetNextState>;
    container.Bind<LevelRoute>();
    Rules::BindValue(container, State::NoGameplay, [] { return State::EnterLevel; });
    Rules::BindValue(container, State::EnterLevel, [&] { return container.Resolve<LevelRoute>().FirstGameplay(); });
    Rules::BindValue(container, State::ClassicGrid, [&] { return container.Resolve<LevelRoute>().AfterClassicGrid(); });
    Rules::BindValue(container, State::DailyPuzzleGrid, [] { return State::LevelComplete; });
    Rules::BindValue(container, State::Riddle, [] { return State::LevelComplete; });
    Rules::BindValue(container, State::LevelComplete, [] { return State::NoGameplay; });
    container.Install<Rules>();
}

/// Lets a transition from or to no gameplay be made of the basic ones.
class NoGameplayAnimationProvider final : public IGameplayOpeningAnimationProvider,
                                          public IGameplayClosingAnimationProvider {
    Task<> OpeningAnimation(CancellationToken /*token*/) override { return {}; }
    Task<> ClosingAnimation(CancellationToken /*token*/) override { return {}; }
};

/// The ways into a mode from the level's entry, and out of it.
template <class TSetupInfo>
void BindMode(Container& container, State state) {
    // For ClassicGrid this binds EnterLevel to ClassicGrid, ClassicGrid to LevelComplete, and
    // ClassicGrid to NoGameplay for leaving early.
    const GameplayEnum mode = GetGameplayType(state);
    BindGameBasicOpeningTransition<TSetupInfo>(container, State::EnterLevel, state, mode);
    BindGameBasicClosingTransition(container, state, State::LevelComplete, mode);
    BindGameBasicBackTransition(container, state, State::NoGameplay, mode);
}

}  // namespace

void GameplayTransitionsInstaller::InstallBindings(Container& container) const {
    BindNextStateRules(container);
    container.Bind<LevelCompletedTransitionCompletedService>();
    container.Bind<NoGameplayAnimationProvider>()
        .As<IGameplayOpeningAnimationProvider, IGameplayClosingAnimationProvider>()
        .WithId(GameplayEnum::NoGameplay);
    container.Bind<GameplayTransitionsService>();
    BindController<GameplayTransitionsController, ICurrentGameplayService, IActivityAccessorProvider,
                   IInGameResettable>(container);

    BindGameTransition<EnterLevelTransition>(container, State::NoGameplay, State::EnterLevel);
    BindMode<GridSetupInfo>(container, State::ClassicGrid);
    BindMode<GridSetupInfo>(container, State::DailyPuzzleGrid);
    BindMode<RiddleSetupInfo>(container, State::Riddle);
    // BindMode links no gameplay to another, so the step from the classic grid to the riddle needs
    // a binding of its own.
    gameplay::BindWordSearchToRiddleTransition(container);
    BindGameTransition<LevelCompleteTransition>(container, State::LevelComplete, State::NoGameplay);
}

}  // namespace tessary::ingame
