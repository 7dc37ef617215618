/*
 * Follows the result of a finished leaderboard period from the end of the period to the payment,
 * the popup, the reveals of the prestige steps and the badge on the home menu. Each test starts
 * with the game launched, ends a period by winning it or by moving the clock, and then opens the
 * menu. Recorders are subscribed before that, because payment and reveals follow from opening it.
 * The backend's real answers are used unless ResultPays replaces them.
 */
#include "economy/reveal/animation_rewards.h"
#include "leaderboard/result/result_signals.h"
#include "leaderboard/tests/leaderboard_test.h"

namespace tessary::leaderboard {
namespace {

using testing::HasSubstr;

constexpr auto ResultPath = "/Leaderboard/GetLastPeriodResult";
constexpr auto MarkPath = "/Leaderboard/SetResultDisplayed";

class PeriodResultTest : public LeaderboardTest {
protected:
    void SetUp() override { Launch(); }

    int Prestige() const { return Balance(CurrencyType::PrestigePoints); }

    /// For the list, and again for the payment.
    void ResultPays(const std::string& reward) {
        // Only the first piece goes through Format, where braces mark arguments; the literal
        // braces of the JSON are therefore added outside it. The reward is JSON inside a JSON
        // string, so callers escape its quotes.
        const std::string result = Format(R"("st":1,"sid":{0},"pid":1,"sc":[)", Season) + R"({"uid":")" + UserId() +
                                   R"(","rk":2,"rw":")" + reward + R"("}])";
        for (int i = 0; i < 2; ++i) AnswerOk(ResultPath, "{" + result + "}");
    }
};

TEST_F(PeriodResultTest, IsPaidOnceWithTheRewardsOfTheStepsThatItReaches) {
    WinPeriod();
    const int coins = Balance(CurrencyType::Coins);
    const Recorder coinsLanded(Resolve<IObservable<WantToUpdateShopValueVisualStateFromLeaderboard>>());
    // Keeps the statuses of running reveals only, so that each reveal is counted once.
    const Recorder reveals(
        Resolve<IObservable<economy::AnimationRewardsStatus>>().Where(&economy::AnimationRewardsStatus::OnGoing));
    OpenMenu();
    Until("LeaderboardResult");

    EXPECT_TRUE(Shows("Well played! You finished in 1st place."));
    EXPECT_EQ(Prestige(), 100) << "paid before it is shown";
    EXPECT_GE(Balance(CurrencyType::Coins), coins + 150);
    // The balance has already grown, but the counter holds the old amount until the coins land
    // after the popup.
    EXPECT_EQ(CoinCounter(), std::to_string(coins));

    TapWhenReady("LeaderboardResultPopup/CollectButton");
    Until(OwnRow);
    EXPECT_EQ(coinsLanded.Values.size(), 1U);
    // Going from 0 to 100 prestige passes both steps.
    EXPECT_EQ(reveals.Values.size(), 2U) << "the steps at 30 and 80";
    EXPECT_EQ(PrestigeBar().Get("valueText").AsString(), "100");
    EXPECT_EQ(CoinCounter(), std::to_string(Balance(CurrencyType::Coins)));

    const int paid = Balance(CurrencyType::Coins);
    // A second visit must neither pay again nor show the popup.
    Relaunch();
    OpenMenu();
    Until("LeaderboardMenu/PlayButton");
    EXPECT_EQ(Prestige(), 100);
    EXPECT_EQ(Balance(CurrencyType::Coins), paid);

    LeaveMenu();
    SetClock({2027, 4, 10});
    OpenMenu();
    Until("LeaderboardMenu/PlayButton");
    EXPECT_EQ(Prestige(), 0) << "a new season";
}

TEST_F(PeriodResultTest, ItsPrestigeCounterKeepsClearOfTheTitleBehind) {
    WinPeriod();
    OpenMenu();
    TapWhenReady("LeaderboardResultPopup/CollectButton");
    const Node counter = Item("LeaderboardResultPopup/Prestige");
    // Measured only once the count has reached 100, as three digits take more room than the
    // numbers before.
    ASSERT_TRUE(StepUntil([&] { return counter.Find("label").Get("text").AsString() == "100"; }));
    const std::vector<driver::Seen> texts = Texts();
    const auto title = std::ranges::find(texts, "Leaderboard", &driver::Seen::Name);
    ASSERT_NE(title, texts.end());
    const Rect area = counter.WorldRect();
    EXPECT_LT(ToPixels(area.Max).X + 20, title->Area.Min.X);
}

TEST_F(PeriodResultTest, TheBackKeyClosesItAndStillUpdatesTheCoinCounter) {
    WinPeriod();
    const Recorder coinsLanded(Resolve<IObservable<WantToUpdateShopValueVisualStateFromLeaderboard>>());
    OpenMenu();
    Until("LeaderboardResult");
    Back();
    Until(OwnRow);

    EXPECT_EQ(coinsLanded.Values.size(), 1U);
    EXPECT_EQ(CoinCounter(), std::to_string(Balance(CurrencyType::Coins)));
}

TEST_F(PeriodResultTest, AGoalCountsWhenReachedButNotWhenStartedFrom) {
    OpenMenu();
    LeaveMenu();
    // Starts exactly on the step at 30, and the 50 paid end exactly on the one at 80. Only the
    // second is revealed: the start is excluded and the end included.
    Book(CurrencyType::PrestigePoints, 30);
    WinPeriod();
    ResultPays(R"({\"r1a\":50})");
    const Recorder reveals(
        Resolve<IObservable<economy::AnimationRewardsStatus>>().Where(&economy::AnimationRewardsStatus::OnGoing));
    OpenMenu();
    Until("LeaderboardResult");
    Back();
    Until(OwnRow);

    EXPECT_EQ(Prestige(), 80);
    EXPECT_EQ(reveals.Values.size(), 1U);
    TakeErrors();  // The made-up period has no name.
}

TEST_F(PeriodResultTest, AWholeSeasonOfStepsIsRevealedUpToTheTrophy) {
    WinPeriod();
    // 500 prestige reaches all six steps in one payment and fills the bar; the gold avatar has to
    // come last.
    ResultPays(R"({\"r1a\":500})");
    const Recorder reveals(Resolve<IObservable<economy::AnimationRewardsStatus>>()
                               .Where(&economy::AnimationRewardsStatus::OnGoing)
                               .Select([](const economy::AnimationRewardsStatus& status) { return status.Type; }));
    OpenMenu();
    TapWhenReady("LeaderboardResultPopup/CollectButton");
    Until(OwnRow);

    ASSERT_EQ(reveals.Values.size(), 6U);
    EXPECT_EQ(reveals.Values.back(), economy::AnimationType::AvatarGoldSingle);
    EXPECT_EQ(PrestigeBar().Get("progress").AsNumber(), 1);
    TakeErrors();  // The made-up period has no name.
}

TEST_F(PeriodResultTest, NothingIsPaidUntilItIsMarked) {
    WinPeriod();
    // The mark comes before the payment, so its failure leaves the prestige at 0. Once the server
    // recovers, the same result is offered again and pays its 100.
    Services().SetFault(Fault::ServerError, MarkPath);
    OpenMenu();
    DismissErrorPopup();
    EXPECT_EQ(Prestige(), 0);
    TakeErrors();

    Services().SetFault(Fault::None);
    Until("Foreground/MessageBox");
    OpenMenu();
    Until("LeaderboardResult");
    EXPECT_EQ(Prestige(), 100);
}

TEST_F(PeriodResultTest, AnUnreadableRewardIsMarkedAndNotOfferedAgain) {
    WinPeriod();
    // The reward cannot be parsed. The menu goes on to the list without a popup, and the single
    // mark keeps the result from returning.
    ResultPays("oops");
    OpenMenu();
    Until(OwnRow);

    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("User Result Error : ErrorWhenParsingRewards")));
    EXPECT_EQ(Services().Requests(MarkPath).size(), 1U);
    EXPECT_EQ(Prestige(), 0);
}

TEST_F(PeriodResultTest, OfSeveralSeasonsOnlyTheLatestIsPaid) {
    Score(WinningScore);
    SetClock({2027, 4, 10});
    Score(1);
    SetClock({2027, 4, 20});
    OpenMenu();
    Until("LeaderboardResult");

    // Both results are marked, but only the later one pays: 10 prestige, where paying both would
    // add the 100 of the win.
    EXPECT_EQ(Services().Requests(MarkPath).size(), 2U);
    EXPECT_EQ(Prestige(), 10);
    EXPECT_EQ(PrestigeBar().Get("seasonName").AsString(), "April 2027");
}

TEST_F(PeriodResultTest, TheHomeMenuLeadsToItOnceAndThenShowsABadge) {
    EXPECT_TRUE(Shows("03d 13h"));
    WinPeriod();
    Relaunch();
    Until("Foreground/MessageBox");

    Relaunch();
    // Gives the message box time to appear before its absence is checked.
    Wait(3);
    EXPECT_FALSE(IsVisible("Foreground/MessageBox"));
    EXPECT_TRUE(IsVisible("SplashMenu/RankingsPicto"));

    OpenMenu();
    Until("LeaderboardResult");
    Back();
    Until(OwnRow);
    LeaveMenu();
    EXPECT_FALSE(IsVisible("SplashMenu/RankingsPicto"));
}

TEST_F(PeriodResultTest, TheBadgeComesUpWhenThePeriodEndsAtHome) {
    Score(1);
    // Starts 25 seconds before the end, so the badge is still missing after 5 seconds and the wait
    // below crosses the end at home.
    SetClock(EndOfFirstPeriod.AddSeconds(-25));
    Relaunch();
    Wait(5);
    EXPECT_FALSE(IsVisible("SplashMenu/RankingsPicto"));
    Until("SplashMenu/RankingsPicto");
    EXPECT_FALSE(IsVisible("SplashMenu/Rankings/RemainingTimer/Root"));
}

}  // namespace
}  // namespace tessary::leaderboard
