/*
 * Implements the leaderboard section of the end-of-game menu: a button with the player's rank and
 * a countdown, or a notice that a result waits, plus a tutorial that points at it. The button
 * service draws from the state held by EndGameLeaderboardCurrentStateService.
 * UpdateLeaderboardInfo has to finish before PrepareLeaderboardButton and the rank calls, since
 * those read what it stored. The tutorial service compares the same state with ids kept in
 * PreferenceStore to decide whether a tip is due.
 */
#include "endgame/menu/end_game_sections.h"
#include "leaderboard/button/internal/end_game_leaderboard_state.h"
#include "leaderboard/internal/countdown.h"
#include "leaderboard/internal/installers.h"
#include "platform/engine/timeline.h"
#include "platform/storage/preference_store.h"
#include "ui/buttons/button.h"
#include "ui/foreground/tutorial_service.h"

namespace tessary::leaderboard {
namespace {

constexpr auto RootId = "EndGameMenu/Leaderboard/Root";
constexpr auto ButtonId = "EndGameMenu/Leaderboard/Button";
constexpr auto FrameId = "EndGameMenu/Leaderboard/Frame";

/// The QML `EndGameLeaderboardButton`.
class EndGameLeaderboardButtonExposer : public SceneComponent {
public:
    Text TimerText = Find("timerText");
    Text RankText = Find("rankText");
    Timeline DisplayLeaderboardIconTimeline = Find("displayIcon");
    Timeline DisplayLeaderboardRankTimeline = Find("displayRank");
    Timeline DisplayLeaderboardResultTimeline = Find("displayResult");
};

/// Points at the button once for each period and once for each result.
class EndGameLeaderboardTutorialService {
public:
    /// True when the player answered by pressing the button.
    Task<bool> ShowDueTutorial(const EndGameLeaderboardInfo& info, CancellationToken token) {
        if (ShouldShowNewPeriodTutorial(info))
            return ShowNewLeaderboardTutorial(info.Period->CurrentLeaderboardPeriod, token);
        if (ShouldShowNewResultTutorial(info)) return ShowNewResultTutorial(*info.LatestPendingResultSeasonId, token);
        return FromResult(false);
    }

private:
    static constexpr auto LastPeriodKey = "endGameLeaderboardLastPeriodShown";
    static constexpr auto LastResultKey = "endGameLeaderboardLastResultShown";
    static constexpr int64_t None = -1;

    static int64_t LastPeriodDisplayed() { return PreferenceStore::GetLong(LastPeriodKey, None); }
    static int64_t LastResultDisplayed() { return PreferenceStore::GetLong(LastResultKey, None); }

    // LeaderboardActive must be true only when Period is set, because Period is dereferenced right
    // after it. The stored id starts as -1, so the first period counts as new.
    static bool ShouldShowNewPeriodTutorial(const EndGameLeaderboardInfo& info) {
        return info.LeaderboardActive() && info.Period->CurrentLeaderboardPeriod != LastPeriodDisplayed();
    }

    static bool ShouldShowNewResultTutorial(const EndGameLeaderboardInfo& info) {
        return info.ResultAvailable() && info.LatestPendingResultSeasonId != LastResultDisplayed();
    }

    Task<bool> ShowNewLeaderboardTutorial(int64_t periodId, CancellationToken token) {
        // Stored before the tip is shown, so a tip cut short by cancellation still counts as
        // shown.
        Remember(periodId, None);
        return ShowTutorial("EndGame_New_Leaderboard", token);
    }

    Task<bool> ShowNewResultTutorial(int seasonId, CancellationToken token) {
        Remember(None, seasonId);
        return ShowTutorial("EndGame_LeaderboardResult_Tutorial", token);
    }

    // Each tip wipes the other's key. Results are remembered by season, and a season can have
    // several periods: after the result of season 5 the keys are -1 and 5, and the tip for a new
    // period 12 makes them 12 and -1, so a later result of season 5 is announced again.
    static void Remember(int64_t periodId, int64_t resultSeasonId) {
        PreferenceStore::SetLong(LastPeriodKey, periodId);
        PreferenceStore::SetLong(LastResultKey, resultSeasonId);
        PreferenceStore::Save();
    }

    Task<bool> ShowTutorial(std::string_view localisationKey, CancellationToken token) {
        // Captures this, so the service has to outlive the tutorial's wait.
        const auto pressed = [this](CancellationToken wait) { return button->OnClickAsync(wait); };
        return tutorials->ShowTutorialWithGotItButton(localization->Get(localisationKey),
                                                      tutorials->MessageBox().BottomContext(), pressed, token,
                                                      {.Target = *zone, .WithBorder = true});
    }

    Inject<Node> zone{FrameId};
    Inject<ui::IButton> button{ButtonId};
    Inject<ui::TutorialService> tutorials;
    Inject<framework::ILocalizationManager> localization;
};

/// The button shows the player's rank and the time left, or that a result waits; else it is hidden.
class EndGameLeaderboardButtonService final : public endgame::IEndGameLeaderboardSection {
    void Reset() override {
        state.Reset();
        countdown.Stop();
        view->SetActive(false);
        view->DisplayLeaderboardRankTimeline.Stop();
        // PrepareLeaderboardButton plays the icon or the result timeline but not the rank one, so
        // without this rewind the rank shown earlier could still be in view.
        view->DisplayLeaderboardRankTimeline.EvaluateTime(0);
    }

    Task<> UpdateLeaderboardInfo(CancellationToken token) override { return state.UpdateLeaderboardInfo(token); }
    bool LeaderboardActive() const override { return state.Info().LeaderboardActive(); }
    // Throws std::bad_optional_access when there is no running period, so ask LeaderboardActive
    // first.
    DateTime PeriodEndDate() const override { return Period().value().PeriodEndDate; }

    // A running period takes precedence over a waiting result. With neither, the view is not
    // activated and stays hidden as Reset left it.
    Task<> PrepareLeaderboardButton(bool animate, CancellationToken token) override {
        view->Set("showsResult", !Period());
        if (Period() && Period()->CurrentLeaderboardPeriod > 0) {
            countdown.Start(view->TimerText, Period()->PeriodEndDate);
            return ManageLeaderboardTimeline(view->DisplayLeaderboardIconTimeline, animate, token);
        }
        if (state.Info().ResultAvailable())
            return ManageLeaderboardTimeline(view->DisplayLeaderboardResultTimeline, animate, token);
        return {};
    }

    void ShowLeaderboardRank() override { ShowRank(true, {}).Forget(); }

    Task<> UpdateLeaderboardRank(CancellationToken token) override {
        // An update jumps to the end of the rank timeline without playing it, and a failed request
        // leaves the shown rank alone.
        if (co_await state.UpdateRank(token)) co_await ShowRank(false, token);
    }

    Task<> WaitForLeaderboardButton(CancellationToken token) override { return button->OnClickAsync(token); }
    Task<bool> ShowDueTutorial(CancellationToken token) override {
        return tutorial.ShowDueTutorial(state.Info(), token);
    }

    Task<> ShowRank(bool animate, CancellationToken token) {
        // A rank of 0 or below counts as no rank, and the view is left untouched.
        if (!Period() || Period()->Rank <= 0) return {};
        SetLeaderboardRank(Period()->Rank);
        return ManageLeaderboardTimeline(view->DisplayLeaderboardRankTimeline, animate, token);
    }

    void SetLeaderboardRank(int rank) const { view->RankText.SetText("#" + localization->GetNumberStringFormat(rank)); }

    Task<> ManageLeaderboardTimeline(const Timeline& timeline, bool animate, CancellationToken token) {
        view->SetActive(true);
        // A cancelled animation is set to its end, the same picture that the other branch gives at
        // once, so the button is not left half drawn.
        if (animate) return timeline.PlayAsync(token, TimelineTaskCancelBehavior::StopAndSetEnd);
        timeline.Stop();
        timeline.EvaluateEnd();
        return {};
    }

    const std::optional<EndGameLeaderboardInfo::RunningPeriod>& Period() const { return state.Info().Period; }

    EndGameLeaderboardCurrentStateService state;
    EndGameLeaderboardTutorialService tutorial;
    Countdown countdown;

    Inject<EndGameLeaderboardButtonExposer> view{RootId};
    Inject<ui::IButton> button{ButtonId};
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace

void InstallEndGameButton(Container& container) {
    container.Bind<EndGameLeaderboardButtonService>().As<endgame::IEndGameLeaderboardSection>();
}

}  // namespace tessary::leaderboard
