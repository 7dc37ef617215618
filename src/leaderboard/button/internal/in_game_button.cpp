/*
 * Shows the leaderboard button in a level's header to an eligible player who already belongs to
 * this period's group. Opening the in-game menu hides the button and starts a backend check; when
 * the score is displayed, the check is cut off and the button keeps the state it has. Only then,
 * once actions are allowed, may the tutorial point at it. Closing the menu cancels all this
 * through the level's token.
 */
#include "framework/core/controller.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "ingame/flow/in_game_cues.h"
#include "ingame/flow/in_game_signals.h"
#include "ingame/tutorials/tutorials.h"
#include "leaderboard/button/in_game_button_signals.h"
#include "leaderboard/eligibility/leaderboard_eligibility.h"
#include "leaderboard/internal/installers.h"
#include "leaderboard/services/leaderboard_bundle_configuration.h"
#include "leaderboard/services/leaderboard_status_service.h"
#include "leaderboard/tutorials/leaderboard_tutorials.h"
#include "menus/navigation/menu_state.h"
#include "platform/tasks/waits.h"
#include "ui/buttons/button.h"

namespace tessary::leaderboard {
namespace {

constexpr auto ButtonId = "InGame/HeaderZone/LeaderboardButton";
constexpr auto InGameLeaderboardButtonTutorialKey = "leaderboard_in_game_button_tutorial_shown";

/// Inside a level, the button is there for a player who has scored in the running period.
class InGameLeaderboardButtonController final : public AbstractController,
                                                public IInGameLeaderboardButtonTutorialController,
                                                public gameplay_model::IActivityAccessorProvider,
                                                public Emits<WantToDisplayLeaderboardMenuFromInGameButton> {
public:
    bool IsDisplayingTutorial() const override { return tutorial.IsShowingTutorial(); }
    void SetInGameHeaderLeaderboardButtonShown(bool value) override {
        // Writes the flag that TutorialHasBeenShown reads: false lets the tutorial come up again
        // in a later level.
        PrefsHelper::SetAndSaveBool(InGameLeaderboardButtonTutorialKey, value);
    }

    // Both values are false while the tutorial is up, so the game then counts as neither idle nor
    // open to input.
    gameplay_model::ActivityAccessor Create() const override {
        return {.Idle = !IsDisplayingTutorial(), .Interactable = !IsDisplayingTutorial()};
    }

private:
    void InitializeController() override {
        menuStates
            ->Subscribe([this](const menus::MenuState& state) {
                // The token is cancelled before the tutorial is reset, so a pending EnterLevel
                // can't go on to show it in a menu that is closing.
                if (state.IsClosing(menus::MenuType::InGameMenu)) {
                    level.Cancel();
                    tutorial.Reset();
                }
                if (state.IsOpening(menus::MenuType::InGameMenu)) EnterLevel(level.Renew(Token())).Forget();
            })
            .AddTo(Disposable);
        // A click while actions are barred is dropped, not kept for later.
        button->OnClickAsObservable()
            .Where([this] { return actions->IsActionAllowed(); })
            .Subscribe([this] { Emit(WantToDisplayLeaderboardMenuFromInGameButton{}); })
            .AddTo(Disposable);
    }

    Task<> EnterLevel(CancellationToken token) {
        root->SetActive(false);
        if (!eligibility->IsEligibleToAccessLeaderboard()) co_return;

        // Once the header has settled, a late answer would only startle the player.
        CancellationTokenSource check(token);
        CheckLeaderboard(check.Token()).Forget();
        co_await cues->On(ingame::InGameSignal::ScoreDisplayedSignal).FirstAsync(token);
        // From here the check no longer changes root, so DisplayTutorialIfNeeded can rely on
        // whether it is active. An answer that came in time has set it; a later one stops at the
        // cancellation test in CheckLeaderboard.
        check.Cancel();

        co_await DisplayTutorialWhenNotBusy(token);
    }

    Task<> DisplayTutorialWhenNotBusy(CancellationToken token) {
        co_await WaitUntil([this] { return actions->IsActionAllowed(); }, token);
        DisplayTutorialIfNeeded();
    }

    void DisplayTutorialIfNeeded() {
        // Without a visible button there is nothing to highlight, and the tutorial is left for a
        // later level.
        if (root->IsActive() && !TutorialHasBeenShown()) tutorial.ShowTutorialWithHighlight({*root}, true);
    }

    Task<> CheckLeaderboard(CancellationToken token) {
        const bool competes = co_await CheckIfLeaderboardIsRunningAndUserHasScored(token);
        token.ThrowIfCancellationRequested();
        root->SetActive(competes);
    }

    Task<bool> CheckIfLeaderboardIsRunningAndUserHasScored(CancellationToken token) {
        // An error here ends the check without asking for the status. Either request failing thus
        // answers false and keeps the button hidden.
        if ((co_await seasons->SafeGetCurrentPeriodRemainingTimeAsync(Individual, token)).IsErr()) co_return false;
        const auto standing = co_await status->SafeGetCachedUserStatus(std::nullopt, false, token);
        co_return standing.IsOk() &&
            HasFlags(standing.UnsafeUnwrap().UserStatus, backend::UserStatus::AlreadyInGroupThisPeriod);
    }

    static bool TutorialHasBeenShown() { return PreferenceStore::GetBool(InGameLeaderboardButtonTutorialKey); }

    CancellationTokenSource level;
    ingame::BasicTutorial tutorial{"Leaderboard_In_Game_Button_Tutorial", InGameLeaderboardButtonTutorialKey};

    Inject<Node> root{ButtonId};
    Inject<ui::IButton> button{ButtonId};
    Inject<TessaryLeaderboardStatusService> status;
    Inject<TessaryLeaderboardBundleConfiguration> seasons;
    Inject<ILeaderboardEligibilityService> eligibility;
    Inject<menus::ICurrentMenuStateStream> menuStates;
    Inject<ingame::InGameSignalsExposer> cues;
    Inject<ingame::IInGameAsyncActionAllowedService> actions;
};

}  // namespace

// Bound under its interfaces too: the debug console reaches the tutorial flag through the first.
void InstallInGameButton(Container& container) {
    BindController<InGameLeaderboardButtonController, IInGameLeaderboardButtonTutorialController,
                   gameplay_model::IActivityAccessorProvider>(container);
}

}  // namespace tessary::leaderboard
