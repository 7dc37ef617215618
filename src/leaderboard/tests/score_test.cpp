/*
 * Feeds currency updates to the score service through a container with a fake poster, and checks
 * what is posted and when the increase is reported. A report follows the answer to the post, or
 * the time limit if that comes first.
 */
#include "leaderboard/score/leaderboard_score.h"
#include "platform/testing/frame_test.h"

namespace tessary::leaderboard {
namespace {

using enum economy::CurrencyType;
using enum economy::CurrencyUpdateReason;

struct FakePoster final : ILeaderboardScorePoster {
    Task<> PostScoreIncrease(double amount) override {
        Posted.push_back(amount);
        return Answer.Wait();
    }

    std::vector<double> Posted;
    // Shared by all posts, which stay pending until a test completes it.
    TaskCompletionSource<> Answer;
};

class ScorePosting : public FrameTest {
protected:
    ScorePosting() {
        container.BindInstance<economy::ICurrencyUpdateStream>(updates);
        container.BindInstance<ILeaderboardScorePoster>(poster);
        container.Install<LeaderboardScoreInstaller>();
        container.Initialize();
        reports.emplace(container.Resolve<ILeaderboardScoreIncreasedStream>());
    }

    Subject<economy::ICurrencyUpdateStream> updates;
    FakePoster poster;
    std::optional<Recorder<LeaderboardScoreIncreased>> reports;
};

TEST_F(ScorePosting, OnlyStarsWonInALevelArePostedAndAnAnswerIsReportedAtOnce) {
    // Skipped in turn: an amount of zero, another reason, another currency. The last update posts
    // the 12 won, while the report carries the resulting balance, 17.
    updates.OnNext({EndGameStars, Stars, 0, 0});
    updates.OnNext({DebugConsole, Stars, 5, 5});
    updates.OnNext({EndGameStarsRewardedAd, TripleStars, 1, 1});
    updates.OnNext({EndGameStarsRewardedAd, Stars, 12, 17});
    EXPECT_EQ(poster.Posted, std::vector{12.0});

    poster.Answer.TrySetResult();
    ASSERT_EQ(reports->Values.size(), 1);
    EXPECT_EQ(reports->Values[0].IncreaseAmount.FinalAmount, 17);
}

TEST_F(ScorePosting, ASlowPostIsReportedOnceWhenItsTimeIsUp) {
    // The limit runs on although game time stands still. It falls between 0.7 and 0.8 seconds, and
    // the later answer must not report again.
    loop.SetTimeScale(0);
    updates.OnNext({EndGameStars, Stars, 4, 4});
    Wait(0.7);
    EXPECT_TRUE(reports->Values.empty());
    Wait(0.1);
    poster.Answer.TrySetResult();
    EXPECT_EQ(reports->Values.size(), 1);
}

}  // namespace
}  // namespace tessary::leaderboard
