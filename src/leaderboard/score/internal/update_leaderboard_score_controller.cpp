/*
 * Turns star gains from levels into score posts and reports each one when the post has ended or
 * the waiting time is over. A failed post is logged and still reported; only cancellation
 * suppresses the report.
 */
#include "leaderboard/score/internal/update_leaderboard_score_controller.h"

#include "platform/log.h"

namespace tessary::leaderboard {
namespace {

constexpr double TimeoutSeconds = 0.75;

}  // namespace

bool IsLevelScore(const economy::CurrencyUpdate& update) {
    using enum economy::CurrencyUpdateReason;
    // A gain of 3 stars for `EndGameStars` counts; the same gain for a reason not listed, or an
    // amount of 0, does not.
    return update.Type == economy::CurrencyType::Stars && update.Amount > 0 &&
           (update.Reason == EndGameStars || update.Reason == EndGameStarsRewardedAd ||
            update.Reason == EndGameStarsAdFreeMultiplier);
}

void UpdateLeaderboardScoreController::InitializeController() {
    updates->Where(IsLevelScore)
        .Subscribe([this](const economy::CurrencyUpdate& gain) { Post(gain).Forget(); })
        .AddTo(Disposable);
}

Task<> UpdateLeaderboardScoreController::Post(economy::CurrencyUpdate gain) {
    const CancellationTokenSource timeout(Token());
    try {
        // The post gets an empty token, so neither the timeout nor the end of this controller
        // cancels it: after 0.75 s only the waiting stops. Unscaled time keeps the delay running
        // while the game is paused.
        co_await WhenAny(status->SafeIncreaseScoreAsync(gain.Amount, {}),
                         tessary::Delay(TimeoutSeconds, timeout.Token(), TimeMode::Unscaled));
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        // The end-of-level menu waits for the report, whatever became of the post.
        Log::Exception(error);
    }
    Emit(LeaderboardScoreIncreased{gain});
}

void LeaderboardScoreInstaller::InstallBindings(Container& container) const {
    BindController<UpdateLeaderboardScoreController>(container);
}

}  // namespace tessary::leaderboard
