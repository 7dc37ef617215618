/*
 * Drives the leaderboard button on the home menu: its countdown, its online and offline looks, the
 * badge for a waiting result and a tutorial that leads to it. Two home features start afresh on
 * each visit, while a controller outside them follows the menu state to raise the badge when a
 * period ends. A stored end of period links tutorial and button: until that moment passes, the
 * tutorial counts as shown and the badge may stand in for it. All three ask the status service
 * whether a result is pending.
 */
#include "backend/web/web_services.h"
#include "framework/core/controller.h"
#include "leaderboard/eligibility/leaderboard_eligibility.h"
#include "leaderboard/internal/countdown.h"
#include "leaderboard/internal/installers.h"
#include "leaderboard/internal/stored_time.h"
#include "leaderboard/services/leaderboard_bundle_configuration.h"
#include "leaderboard/services/leaderboard_log.h"
#include "leaderboard/services/leaderboard_status_service.h"
#include "menus/home/home_feature.h"
#include "platform/device/device.h"
#include "platform/tasks/waits.h"
#include "ui/buttons/button.h"
#include "ui/foreground/tutorial_service.h"

namespace tessary::leaderboard {
namespace {

using leaderboard_bundle::GetCurrentSeasonInfoResult;
using menus::MenuType;

constexpr auto ButtonId = "SplashMenu/LeaderboardImage";
// Written by two classes below: the button service on each visit, and
// UpdateLeaderboardStatusController from its own property. The last write wins.
constexpr auto BadgeId = "SplashMenu/RankingsPicto";

/// The key's name is historical: it holds the end of the period in which the tutorial was shown.
constexpr StoredTime LastDateTime{"Leaderboard_Result_Tutorial_Last_Season_ID"};

Task<bool> HasPendingResult(TessaryLeaderboardStatusService* status, CancellationToken token) {
    // A status that can't be fetched counts as no result. Cancellation is tested before the answer
    // is read, because the backend's clients report it as one more error, which would pass for an
    // empty list.
    const auto standing = co_await status->SafeGetCachedUserStatus(std::nullopt, false, token);
    token.ThrowIfCancellationRequested();
    co_return standing.IsOk() && !standing.UnsafeUnwrap().PendingResultSeasonIds.empty();
}

/// Leads the player to a result that waits, at most once in a period.
class SplashMenuLeaderboardResultTutorialService final : public menus::IHomeFeature {
public:
    // With nothing stored, Get gives the distant past and this is false. After a tutorial in a
    // period that ends on 10 March, it stays true until that moment and then turns false by
    // itself, so no flag needs clearing.
    bool TutorialShown() const { return clock->UtcNow() < LastDateTime.Get(); }

private:
    void BeginVisit(CancellationToken token) override { UpdateTutorialStatus(token).Forget(); }

    Task<> UpdateTutorialStatus(CancellationToken token) {
        // Cleared before the request, so that a result found on an earlier visit can't set off the
        // tutorial while the new answer is on its way.
        isDue = false;
        isDue = co_await InternalUpdateTutorial(token);
    }

    Task<bool> InternalUpdateTutorial(CancellationToken token) {
        return TutorialShown() ? FromResult(false) : HasPendingResult(status.Get(), token);
    }

    Task<> WaitForAction(CancellationToken token) override {
        return WaitUntil([this] { return isDue; }, token);
    }

    Task<menus::NextMenu> HandleAction(CancellationToken token) override {
        isDue = false;
        const auto current = co_await seasons->SafeGetCurrentSeasonInfoAsync(Individual, token);
        token.ThrowIfCancellationRequested();
        if (current.IsErr()) co_return std::nullopt;
        // Stored before the tutorial goes up, so one that is cancelled halfway still counts as
        // shown. When the season request fails, nothing is stored, which lets a later visit try
        // again.
        LastDateTime.Set(EndOfPeriod(current.UnsafeUnwrap()));

        const auto pressed = [this](CancellationToken wait) { return button->OnClickAsync(wait); };
        co_await tutorials->ShowTutorial(localization->Get("SplashMenu_LeaderboardResult_Tutorial"),
                                         tutorials->MessageBox().MiddleContext(), pressed, token,
                                         {.Target = *view, .WithBorder = true});
        co_return MenuType::LeaderboardMenu;
    }

    // Between two periods the end of the coming one is computed: at 12:00, with 2 hours to the
    // start and a duration of 24 hours, it is 14:00 on the next day. With neither period, the end
    // of the season keeps the tutorial away.
    DateTime EndOfPeriod(const GetCurrentSeasonInfoResult& info) const {
        if (info.CurrentPeriod) return info.CurrentPeriod->EndDate;
        if (info.NextPeriod) return clock->UtcNow() + info.NextPeriod->TimeToStart + info.NextPeriod->Duration;
        return info.Season.EndDate;
    }

    bool isDue = false;

    Inject<Node> view{ButtonId};
    Inject<ui::IButton> button{ButtonId};
    Inject<TessaryLeaderboardStatusService> status;
    Inject<TessaryLeaderboardBundleConfiguration> seasons;
    Inject<ui::TutorialService> tutorials;
    Inject<framework::ILocalizationManager> localization;
    Inject<IClock> clock;
};

/// The button's countdown, its offline picture, and the badge that takes over from the tutorial.
class SplashMenuLeaderboardButtonService final : public menus::IHomeFeature {
    void BeginVisit(CancellationToken token) override { Refresh(token).Forget(); }

    Task<> Refresh(CancellationToken token) {
        // Timer and badge are put out before the eligibility test, so a player who may not enter
        // sees neither left over from an earlier visit.
        SetRemainingTimer(std::nullopt);
        badge->SetActive(false);
        if (eligibility->IsEligibleToAccessLeaderboard()) co_await HandleIconAsync(token);
    }

    Task<> HandleIconAsync(CancellationToken token) {
        co_await UpdateIconsAsync(token);
        if (!backend::InternetReachableHelper::IsInternetConnected(*device)) co_return view->Set("online", false);

        // Before a period starts, sleeps until TimeToStart has run out and asks again, so the
        // countdown can appear while the menu stays open. A failed request, or a season with no
        // further period, ends the loop.
        for (;;) {
            const std::optional<GetCurrentSeasonInfoResult> info = co_await GetSeason(token);
            if (info && info->CurrentPeriod) co_return co_await CountDown(info->CurrentPeriod->RemainingTime, token);
            if (!info || !info->NextPeriod) co_return;
            co_await Delay(info->NextPeriod->TimeToStart.TotalSeconds(), token);
        }
    }

    Task<std::optional<GetCurrentSeasonInfoResult>> GetSeason(CancellationToken token) {
        const auto current = co_await seasons->SafeGetCurrentSeasonInfoAsync(Individual, token);
        token.ThrowIfCancellationRequested();
        // Having no active season is a valid answer: the button looks online and no countdown
        // follows. Any other error is logged and leaves the look as it was.
        if (current.IsErr() && !IsNoActiveSeason(current)) {
            StaticLeaderboardLog::LogException(current.UnsafeGetErr().ToString());
            co_return std::nullopt;
        }
        view->Set("online", true);
        co_return current.IsOk() ? std::optional(current.UnsafeUnwrap()) : std::nullopt;
    }

    Task<> CountDown(TimeSpan remaining, CancellationToken token) {
        co_await UpdateIconsAsync(token);
        // Countdown takes local time, so the end is derived from the local clock and the time
        // left: 2 hours left at 14:00 gives 16:00.
        SetRemainingTimer(clock->Now() + remaining);
        co_await Delay(remaining.TotalSeconds(), token);
        SetRemainingTimer(std::nullopt);
        co_await UpdateIconsAsync(token);
    }

    void SetRemainingTimer(std::optional<DateTime> end) {
        end ? countdown.Start(*timerText, *end) : countdown.Stop();
        timerRoot->SetActive(end.has_value());
    }

    Task<> UpdateIconsAsync(CancellationToken token) {
        const bool isPending = co_await HasPendingResult(status.Get(), token);
        // While the tutorial has yet to be shown in this period, the badge stays hidden and leaves
        // the lead to it.
        badge->SetActive(isPending && resultTutorial->TutorialShown());
    }

    Countdown countdown;

    Inject<Node> view{ButtonId};
    Inject<Node> badge{BadgeId};
    Inject<Node> timerRoot{"SplashMenu/Rankings/RemainingTimer/Root"};
    Inject<Text> timerText{"SplashMenu/Rankings/RemainingTimer/Text"};
    Inject<SplashMenuLeaderboardResultTutorialService> resultTutorial;
    Inject<ILeaderboardEligibilityService> eligibility;
    Inject<TessaryLeaderboardStatusService> status;
    Inject<TessaryLeaderboardBundleConfiguration> seasons;
    Inject<IDevice> device;
    Inject<IClock> clock;
};

/// Puts up the badge when a period ends while the game runs.
class UpdateLeaderboardStatusController final : public AbstractController {
    // Added to the wait so that the status is asked for a little after the end: with 50 seconds
    // left, the next request goes out after 60.
    static constexpr double SecondsAfterEnd = 10;

    void InitializeController() override {
        periodResultIsAvailable.Subscribe([this](bool available) { badge->SetActive(available); }).AddTo(Disposable);
        menuStates
            ->Where([this](const menus::MenuState& state) {
                // The loop runs on the controller's token and can outlive the visit, so this flag
                // keeps a return to the menu from starting another one during the wait.
                return !timerIsRunning && state.IsOpening(MenuType::SplashMenu) &&
                       IsAnyOf(state.Previous, MenuType::LeaderboardMenu | MenuType::LoadingMenu);
            })
            .Subscribe([this] { UpdatePeriodResultAvailability(Token()).Forget(); })
            .AddTo(Disposable);
    }

    Task<> UpdatePeriodResultAvailability(CancellationToken token) {
        for (;;) {
            const auto standing = co_await status->SafeGetCachedUserStatus(std::nullopt, false, token);
            if (standing.IsErr()) co_return periodResultIsAvailable.Set(false);
            // Notified even if unchanged, because the home menu has written the badge since.
            if (!standing.UnsafeUnwrap().PendingResultSeasonIds.empty())
                co_return periodResultIsAvailable.SetAndForceNotify(true);

            const auto remaining = co_await seasons->SafeGetCurrentPeriodRemainingTimeAsync(Individual, token);
            if (remaining.IsErr()) co_return periodResultIsAvailable.Set(false);
            timerIsRunning = true;
            co_await Delay(remaining.UnsafeUnwrap().TotalSeconds() + SecondsAfterEnd, token);
            timerIsRunning = false;
        }
    }

    ReactiveProperty<bool> periodResultIsAvailable;
    bool timerIsRunning = false;

    Inject<Node> badge{BadgeId};
    Inject<menus::ICurrentMenuStateStream> menuStates;
    Inject<TessaryLeaderboardStatusService> status;
    Inject<TessaryLeaderboardBundleConfiguration> seasons;
};

}  // namespace

void InstallHomeButton(Container& container) {
    BindController<SplashMenuLeaderboardResultTutorialService, menus::IHomeFeature>(container);
    BindController<SplashMenuLeaderboardButtonService, menus::IHomeFeature>(container);
    BindController<UpdateLeaderboardStatusController>(container);
}

}  // namespace tessary::leaderboard
