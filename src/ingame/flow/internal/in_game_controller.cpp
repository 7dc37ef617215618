/*
 * Runs the life of a level from its selection to the trigger of the end game. A new level resets
 * the in-game state and asks for its save; once loading is reported complete, the progress is
 * restored and, with the in-game menu open, WantToEnterLevel is emitted. The completed exit
 * transition, or a tap that skips its animation, then triggers the end of the level. Alongside
 * this the controller publishes whether actions are allowed, looks after the title and turns
 * gameplay signals into analytics events.
 */
#include "analytics/tags/level_tags.h"
#include "economy/reveal/animation_rewards.h"
#include "endgame/chest/treasure_chest.h"
#include "framework/startup/startup_signals.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "gameplay-model/gameplay/gameplay_signals.h"
#include "gameplay-model/history/word_history_service.h"
#include "gameplay-model/save/gameplay_save_contracts.h"
#include "gameplay-model/save/in_game_save_data.h"
#include "ingame/flow/in_game_signals.h"
#include "ingame/flow/internal/level_transitions.h"
#include "ingame/internal/installers.h"
#include "menus/popups/popup_state.h"

namespace tessary::ingame {
namespace {

using namespace gameplay_model;
using menus::MenuState;
using menus::MenuType;

/// Ties one level's life together: the reset, the save, the entry and the end.
class InGameController final : public AbstractController,
                               public Emits<levels::IEndGameTriggerStream, WantToEnterLevel, WantToLoadSaveSignal,
                                            GameplayStartedInfo, GameplayEndedInfo, UserPlayOccurredInfo>,
                               public IGameService,
                               public IInGameAsyncActionAllowedService,
                               public IActivityAccessorProvider {
public:
    levels::EndGameResult ComputeGameResult(levels::LevelPtr level) const override {
        // Each finished level counts as a perfect win with 100; only the star total varies.
        return {std::move(level), levels::UserLevelStatus::WinPerfect, 100, stars->TotalStarCount()};
    }

    // Visibility is covered too, because this controller is itself bound as an activity provider
    // and its Create reports a hidden or covered game as not interactable.
    bool IsActionAllowed() const override { return activity->IsGameIdle(); }
    const IReadOnlyReactiveProperty<bool>& ActionAllowed() const override { return actionAllowed; }

    ActivityAccessor Create() const override {
        return {.Interactable = IsGameVisible() && !chestTutorials->IsDisplayingTutorial()};
    }

private:
    void InitializeController() override {
        // A null level means that none is selected, and there is nothing to reset or load for it.
        currentLevel->CurrentLevelConfig()
            .Where([](const levels::LevelPtr& level) { return level != nullptr; })
            .Subscribe([this] { StartLevel(); })
            .AddTo(Disposable);
        saveLoaded->Subscribe([this] { ResumeAndEnter(entering.Renew(Token())).Forget(); }).AddTo(Disposable);
        levelCompleted->Subscribe([this] { TriggerEndOfLevel(); }).AddTo(Disposable);

        // The property is polled because the activity behind it is computed on request and
        // announces no changes.
        EveryUpdate()
            .Where([this] { return IsGameVisible(); })
            .Subscribe([this] { actionAllowed.Set(IsActionAllowed()); })
            .AddTo(Disposable);

        WireExitAccelerator();
        WireTitle();
        WireAnalytics();
    }

    bool IsGameVisible() const {
        return menus->CurrentMenuState().Value().IsOpen(MenuType::InGameMenu) &&
               popups->CurrentPopupState().Value().IsClosed() && !rewardOverlay->Value().OnGoing;
    }

    // All resets must come before the load request. The answer to it fills the history and the
    // stars again, and a later reset would wipe the restored progress.
    void StartLevel() {
        for (IInGameResettable* resettable : resettables) resettable->InGameReset();
        wordPreview->Cancel();
        history->Reset();
        bonusWordBar->ResetProgress();
        stars->Reset();
        footer->ResetAllBonusState();
        // Arms the end trigger again; left true, it would keep the new level from ever ending.
        endTriggered = false;
        Emit(WantToLoadSaveSignal{});
    }

    Task<> ResumeAndEnter(CancellationToken token) {
        // Without a save the reset state simply stays, and the level is entered from the
        // beginning.
        if (const Optional<GameProgressSaveData> progress = progressSave->ReadSave()) {
            history->SetHistory(progress->BonusWordsFound, WordType::BonusWord);
            history->SetHistory(progress->ValidWordsFound, WordType::ValidWord);
            // The number of valid words found is passed beside the bonus stars: 7 saved words and
            // 2 bonus stars give Load(7, 2).
            stars->Load(static_cast<int>(progress->ValidWordsFound.size()), progress->BonusStars);
        }
        // The save can be ready before the menu is, so the entry waits here until the in-game menu
        // is open.
        co_await menus->CurrentMenuState()
            .Where([](const MenuState& menu) { return menu.IsOpen(MenuType::InGameMenu); })
            .FirstAsync(token);
        Emit(WantToEnterLevel{});
    }

    /// Skipping the exit animation also ends its transition, so both ask; only the first counts.
    void TriggerEndOfLevel() {
        accelerator->SetActive(false);
        // The exchange returns the old value: the first call gets false and goes on, a second gets
        // true and returns. The accelerator is switched off before this check, so that happens on
        // both calls.
        if (std::exchange(endTriggered, true)) return;
        Emit<levels::IEndGameTriggerStream>(currentLevel->CurrentLevelConfig().Value());
    }

    void WireExitAccelerator() {
        exitLevel->OnPlayed().Subscribe([this] { accelerator->SetActive(true); }).AddTo(Disposable);
        // Clicks count only while the exit animation plays, so a late tap cannot end a level.
        accelerator->OnClick()
            .Where([this] { return exitLevel->IsPlaying(); })
            .Subscribe([this] {
                exitLevel->Stop();
                TriggerEndOfLevel();
            })
            .AddTo(Disposable);
    }

    void WireTitle() {
        // The title is kept when the player goes on to the end game or the shop. For other menus
        // it is reset only once the menu transition is done, not while the level is still leaving
        // the screen.
        const auto levelLeft = menus->CurrentMenuState().Where([](const MenuState& menu) {
            return menu.Previous == MenuType::InGameMenu && menu.HasState(menus::TransitionState::Done) &&
                   !IsAnyOf(menu.Current, MenuType::EndGameMenu | MenuType::ShopMenu);
        });
        Merge(levelLeft.AsUnit(), *loadingCompleted).Subscribe([this] { title->Reset(); }).AddTo(Disposable);
        popups->CurrentPopupState()
            .Subscribe([this](const menus::PopupState& popup) { title->SetVisible(popup.IsClosed()); })
            .AddTo(Disposable);
    }

    void WireAnalytics() {
        gameplayStarted
            ->Subscribe([this](const GameplayStartedSignal& started) {
                Emit(GameplayStartedInfo{InfoOf(started.gameplayType)});
            })
            .AddTo(Disposable);
        gameplayEnded
            ->Subscribe(
                [this](const GameplayEndedSignal& ended) { Emit(GameplayEndedInfo{InfoOf(ended.gameplayType)}); })
            .AddTo(Disposable);
        MergeAll(wordsPlayed)
            .Subscribe([this](const WordPlayedSignal& played) { Emit(UserPlayOccurredInfo{played.WordType}); })
            .AddTo(Disposable);
    }

    // The level is read when the signal arrives, so these events describe the level that is
    // current at that moment, and one must be set.
    GameplayInfo InfoOf(GameplayEnum mode) const {
        const levels::ILevelConfiguration& level = currentLevel->Level();
        return {level.Id(), level.LevelIndex(), analytics::GetLatticeTypeFromLevelConfigData(&level),
                GameplayEnumTagHelper::ToFirebaseTagString(mode)};
    }

    ReactiveProperty<bool> actionAllowed;
    bool endTriggered = false;
    // Renewed for each loaded save, so that the wait for the menu has a token of its own.
    CancellationTokenSource entering;

    Inject<CurrentLevelConfigProvider> currentLevel;
    Inject<menus::ICurrentMenuStateController> menus;
    Inject<menus::IPopupController> popups;
    Inject<IReadOnlyReactiveProperty<economy::AnimationRewardsStatus>> rewardOverlay;
    Inject<endgame::ITreasureChestTutorials> chestTutorials;
    Inject<IGameActivityProvider> activity;

    // GameplayTransitionsController is among these, which is how a new level starts from
    // NoGameplay.
    InjectAll<IInGameResettable> resettables;
    Inject<IWordSearchWordPreview> wordPreview;
    Inject<IWordHistoryService> history;
    Inject<IBonusWordBarController> bonusWordBar;
    Inject<StarsWonController> stars;
    Inject<IFooterElementsVisualStateController> footer;
    Inject<InGameTitleController> title;
    Inject<IGameplaySaveReader<GameProgressSaveData>> progressSave;

    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<IObservable<LoadSaveCompleteSignal>> saveLoaded;
    Inject<ILevelCompletedTransitionCompleted> levelCompleted;
    Inject<IObservable<GameplayStartedSignal>> gameplayStarted;
    Inject<IObservable<GameplayEndedSignal>> gameplayEnded;
    InjectAll<IObservable<WordPlayedSignal>> wordsPlayed;

    Inject<Timeline> exitLevel{ExitLevelTimelineId};
    Inject<Button> accelerator{"InGame/AcceleratorExitAnimation"};
};

}  // namespace

// Binding the controller as an activity provider is what brings menu, popup, reward overlay and
// chest tutorial into the game's idle check.
void InstallInGameController(Container& container) {
    BindController<InGameController, IGameService, IInGameAsyncActionAllowedService, IActivityAccessorProvider>(
        container);
}

}  // namespace tessary::ingame
