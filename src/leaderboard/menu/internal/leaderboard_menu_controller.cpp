#include "leaderboard/menu/internal/leaderboard_menu_controller.h"

#include "leaderboard/internal/value_or_throw.h"
#include "leaderboard/services/leaderboard_log.h"

namespace tessary::leaderboard {

using menus::MenuState;
using menus::MenuType;
using menus::PopupType;

namespace {

struct NoNextSeason : std::exception {};

}  // namespace

void LeaderboardMenuController::InitializeController() {
    menuStates->Where([](const MenuState& state) { return state.IsOpen(MenuType::LeaderboardMenu); })
        .Subscribe([this](const MenuState& state) {
            const MenuType back = state.Previous == MenuType::EndGameMenu ? state.Previous : MenuType::SplashMenu;
            Live(back, life.Renew(Token())).Forget();
        })
        .AddTo(Disposable);
    menuStates->Select([](const MenuState& state) { return state.IsVisible(MenuType::LeaderboardMenu); })
        .DistinctUntilChanged()
        .WhereFalse()
        .Subscribe([this] {
            life.Cancel();
            ResetVisualState();
            view->EnableLeaderboardPlayable.Stop();
            view->EnableLeaderboardPlayable.EvaluateTime(0);
        })
        .AddTo(Disposable);
    completedLevels->Subscribe([this](const auto& level) { lastCompletedLevel = level; }).AddTo(Disposable);
}

void LeaderboardMenuController::ResetVisualState() {
    view->Reset();
    prestige->Hide();
}

Task<> LeaderboardMenuController::Live(MenuType destination, CancellationToken token) {
    bool hasOpened = false;
    std::optional<PopupType> failure;
    try {
        co_await OpenMenu(token);
        hasOpened = true;
        co_await MenuLifeHandler(token);
    } catch (const NoNextSeason&) {
        failure = PopupType::LeaderboardNoSeason;
    } catch (const std::exception& error) {
        // The backend's clients report a cancellation as one more error.
        token.ThrowIfCancellationRequested();
        StaticLeaderboardLog::LogException(error.what());
        failure = PopupType::LeaderboardError;
    }

    if (failure) co_await ShowPopup(*failure, token);
    if (hasOpened) co_await view->CloseLeaderboardPlayable.PlayAsync(token);
    Emit(menus::WantToDisplayMenu{destination});
}

Task<> LeaderboardMenuController::MenuLifeHandler(CancellationToken token) {
    for (;;) {
        switch (co_await waits.WaitForAction(token)) {
            case MenuActions::Quit: co_return;
            case MenuActions::ReOpenInternal:
                ResetVisualState();
                co_await OpenMenu(token);
                break;
            case MenuActions::OpenInGame: PlayNextLevel(); break;
            case MenuActions::ClickOnLocalUserLeaderboardEntry: Emit(WantToGoToProfileFromLeaderboardMenu{}); break;
        }
    }
}

Task<> LeaderboardMenuController::ShowPopup(PopupType kind, CancellationToken token) {
    Emit(menus::WantToShowPopup{kind});
    return popups->WaitForAnswer(kind, token);
}

void LeaderboardMenuController::PlayNextLevel() {
    if (!lastCompletedLevel) return;
    if (const auto next = catalogue->Value()->TryGetNextLevel((*lastCompletedLevel)->LevelIndex()))
        Emit(menus::WantToPlayLevel{*next, levels::DefaultConfigKeys::AdInterstitialSplashToInGameEnabled});
}

Task<> LeaderboardMenuController::OpenMenu(CancellationToken token) {
    const std::string userId = ValueOrThrow(co_await busy->BusyWhile(user->SafeGetUserIdAsync(token)));
    co_await view->EnableLeaderboardPlayable.PlayAsync(token);

    if (!nameTutorial->TutorialAlreadyShown()) {
        const auto named = co_await nameTutorial->ShowSetNamePopupThenReward(token);
        token.ThrowIfCancellationRequested();
        if (named.IsErr()) co_await ShowPopup(PopupType::LeaderboardError, token);
    }

    view->Show(co_await PrepareState(userId, token));
    tutorial->SetLeaderboardShown(true);
}

Task<LeaderboardMenuState> LeaderboardMenuController::PrepareState(std::string userId, CancellationToken token) {
    if (co_await settlement->HandleResult(userId, token)) {
        view->ShowPeriodEnded();
        co_return LeaderboardMenuState::ScreenShotEndPeriod;
    }

    const auto current = co_await busy->BusyWhile(seasons->SafeGetCurrentSeasonInfoAsync(Individual, token));
    if (current.IsErr() &&
        current.UnsafeGetErr().Error == leaderboard_bundle::GetCurrentSeasonInfoError::NoActiveSeason)
        co_return co_await PrepareNextSeason(token);
    co_return co_await PrepareActiveSeason(ValueOrThrow(current).Season, token);
}

Task<LeaderboardMenuState> LeaderboardMenuController::PrepareActiveSeason(leaderboard_bundle::SeasonInfo season,
                                                                          CancellationToken token) {
    using enum LeaderboardMenuState;
    using GroupError = leaderboard_bundle::PrepareToShowCurrentGroupRankedListError;

    co_await prestige->ShowSeason(season.Id, season.StartDate, season.EndDate, token);
    LeaderboardMenuState state = RunningPeriod;
    if (const auto listed = co_await list->SafePrepareToShowCurrentGroupRankedListAsync(token); listed.IsErr()) {
        switch (listed.UnsafeGetErr().Error) {
            case GroupError::UserHasNotPlayedThisPeriod: state = UserHasNotPlayedThisPeriod; break;
            case GroupError::NoActivePeriod: state = NoActivePeriod; break;
            default: throw std::runtime_error(Format("Unexpected error on menuInit, {0}", listed.UnsafeGetErr()));
        }
    }

    const auto info = ValueOrThrow(co_await seasons->SafeGetCurrentSeasonInfoAsync(Individual, token));
    if (state == NoActivePeriod) {
        if (!info.NextPeriod) throw std::runtime_error("The season has neither a running nor a coming period");
        view->CountDownToStart(clock->Now() + info.NextPeriod->TimeToStart);
    } else {
        if (!info.CurrentPeriod) throw std::runtime_error("The period ended while the menu opened");
        view->CountDownToEnd(info.CurrentPeriod->EndDate.ToLocalTime());
    }
    co_return state;
}

Task<LeaderboardMenuState> LeaderboardMenuController::PrepareNextSeason(CancellationToken token) {
    const auto answer = co_await busy->BusyWhile(seasons->SafeGetCachedNextSeasonInfoAsync(Individual, false, token));
    if (answer.IsErr() && answer.UnsafeGetErr().Error == leaderboard_bundle::GetNextSeasonInfoError::NoNextSeason)
        throw NoNextSeason();

    const leaderboard_bundle::NextSeason next = ValueOrThrow(answer);
    co_await prestige->ShowSeason(next.Id, next.StartDate, next.EndDate, token);
    view->CountDownToStart(next.StartDate.ToLocalTime());
    co_return LeaderboardMenuState::NoActiveSeason;
}

}  // namespace tessary::leaderboard
