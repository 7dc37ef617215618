/*
 * Checks the season's prestige rewards from the configuration table to the progress bar. Tables
 * are read from the shipped asset or from JSON in memory, their steps are granted against the real
 * economy, and the balance or the avatar fragments are compared before and after. The bar's tests
 * make its part of the menu by hand and read positions from its nodes, without opening the menu.
 * There the scale has to be set before InitProgress, which lays out the steps.
 */
#include <array>

#include "leaderboard/prestige/internal/prestige_progress_exposer.h"
#include "leaderboard/prestige/internal/step_rewards.h"
#include "leaderboard/tests/leaderboard_test.h"
#include "platform/testing/memory_assets.h"

namespace tessary::leaderboard {
namespace {

using namespace economy;
using testing::HasSubstr;

class PrestigeTest : public LeaderboardTest {
protected:
    void SetUp() override { Launch(); }

    // The JSON stands in for the asset inside a child container, so the game's own controller
    // keeps the shipped table. The assets are declared before the container bound to them and so
    // outlive it.
    auto ReadSeason(std::string json, DateTime month) {
        MemoryAssets assets;
        assets.Files["data/rewards/LeaderboardSeasonRewardsConfig.json"] = std::move(json);
        Container scope(&GetEngine().SceneContainer());
        scope.BindInstance(assets).As<IAssets>();
        return scope.Create<LeaderboardConfigurationsController>()->GetSeasonRewardsConfiguration(month);
    }

    // Grants a step whose goal is 1. The result is empty when the reward has nothing to reveal,
    // even if something was granted.
    StepRewards::Reveal Grant(std::vector<RewardableProbability> rewards, bool isLastStep = false) {
        return GetEngine().SceneContainer().Create<StepRewards>()->Grant({1, std::move(rewards)}, isLastStep);
    }

    int Fragments() const {
        int count = 0;
        for (const auto& category :
             Resolve<meta::ICollectionService>(meta::CollectionType::Avatar).GetCollection().Categories) {
            // A completed item counts with its full target, since its progress need not show the
            // fragments spent on completing it.
            for (const auto& item : category.Items) count += item.IsCompleted() ? item.Target : item.Progress;
        }
        return count;
    }
};

TEST_F(PrestigeTest, TheShippedSeasonsAscendAndEveryRewardCanBeRevealed) {
    // The last day of January and the first of February sit on either side of a month's edge, and
    // must give 8 and 9 periods.
    for (const auto& [month, periods] : {std::pair{DateTime(2024, 1, 31), 8}, std::pair{DateTime(2024, 2, 1), 9}}) {
        const auto season =
            Resolve<LeaderboardConfigurationsController>().GetSeasonRewardsConfiguration(month).UnsafeUnwrap();
        EXPECT_EQ(season.WeekCount, periods);
        EXPECT_TRUE(std::ranges::is_sorted(season.Steps, {}, &LeaderboardSeasonRewardsStepConfiguration::Goal));
        for (const auto& step : season.Steps) {
            for (const RewardableProbability& line : step.Rewards) {
                ASSERT_TRUE(line.Reward) << step.Goal;
                // Each reward is alone in its table, so the draw can't pick another and no reveal
                // is left untested.
                EXPECT_TRUE(Grant({line})) << step.Goal;
            }
        }
    }
}

TEST_F(PrestigeTest, AnUnusableTableIsAnErrorResult) {
    const DateTime eightPeriods(2024, 1, 1);
    // January 2024 needs a table for 8. The first case has one for 9, the second has no steps in
    // it, and the third lacks the field altogether.
    const std::pair<const char*, const char*> tables[]{
        {R"({"Configurations":[{"WeekCount":9,"Steps":[]}]})", "We can't find a configuration for 8 weekend."},
        {R"({"Configurations":[{"WeekCount":8,"Steps":[]}]})", "no steps"},
        {R"({"Configurations":[{"WeekCount":8}]})", "Steps"},
    };
    for (const auto& [json, message] : tables)
        EXPECT_THAT(ReadSeason(json, eightPeriods).UnsafeGetErr().Message(), HasSubstr(message));
}

TEST_F(PrestigeTest, CoinsStandInForWhatCannotBeGranted) {
    const auto season = ReadSeason(
        R"({"Configurations":[{"WeekCount":8,"Steps":[{"Goal":1,"Rewards":[{"Reward":{"rt":77,"rc":{}},"Percent":9}]}]}]})",
        {2024, 1, 1});
    // The unknown reward type 77 doesn't spoil the table: the season is still read, and the step
    // fails over to coins when granted.
    const auto unknown = season.UnsafeUnwrap().Steps.at(0).Rewards;
    const int coins = Balance(CurrencyType::Coins);

    EXPECT_EQ(Grant(unknown)->Type, AnimationType::Coins);
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 25);
    // A weight of 0 can't be drawn, so the 999 coins are never paid. The last step pays 50 in
    // their place, not 25: 25 + 50 = 75.
    Grant({{0, MakeReward<Currency>(CurrencyType::Coins, 999)}}, true);
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 75);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // More trophies than there are to give, which costs an error message and again pays 25 coins.
    // That attempt uses up the supply, so even a single trophy turns into coins afterwards.
    Grant({{1, MakeReward<LeaderboardTrophy>(1000)}});
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 100);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("[LeaderboardLogs]"))) << "there were too few";
    Grant({{1, MakeReward<LeaderboardTrophy>(1)}});
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 125) << "and now there are none";
}

TEST_F(PrestigeTest, FragmentsAreGrantedEvenInNumbersThatHaveNoReveal) {
    const int before = Fragments();
    EXPECT_EQ(Grant({{1, MakeReward<AvatarPart>(1)}})->Type, AnimationType::AvatarCommonSingle);
    EXPECT_EQ(Grant({{1, MakeReward<AvatarPart>(4)}})->AssetsAddress.size(), 4U);
    // These counts have no animation, so the reveal is empty, but the fragments must arrive: 1 + 4
    // + 3 + 5 + 7 = 20.
    for (const int count : {3, 5, 7}) EXPECT_FALSE(Grant({{1, MakeReward<AvatarPart>(count)}})) << count;
    EXPECT_EQ(Fragments(), before + 20);
}

TEST(WeightedDraw, ARollOnABoundaryGoesToTheEarlierReward) {
    struct Counter final : IRandom {
        // Counts up from 0, so the three draws roll 0, 1 and 2.
        uint64_t Next() override { return Roll++; }
        uint64_t Roll = 0;
    } rolls;
    // The weights add up to 3. Rolls 0 and 1 fall to the first reward, as 1 is exactly its weight,
    // and roll 2 goes to the second.
    const std::vector<RewardableProbability> table{{1, MakeReward<AvatarPart>(1)}, {2, MakeReward<AvatarPart>(2)}};
    for (const int winner : {0, 0, 1}) EXPECT_EQ(StepRewards::WeightedDraw(table, rolls), table[winner].Reward);
}

TEST_F(PrestigeTest, TheBarFillsFromItsLastStepOnAndEmptiesForANewSeason) {
    // It lies in the leaderboard menu, which is made when first needed.
    Resolve<Node>("LeaderboardMenu/LeaderboardSeasonPrestigePoint").Make();
    auto& bar = PrestigeBar().Component<LeaderboardSeasonPrestigePointsProgressExposer>();
    const auto rewarded = [&] {
        return std::ranges::count_if(bar.Find("rewardsContainer").Children(),
                                     [](const Node& mark) { return mark.Get("rewarded").AsBool(); });
    };
    // Before InitProgress there is nothing to divide by, and the progress must stay at 0.
    bar.SetProgress(5);
    EXPECT_EQ(bar.Get("progress").AsNumber(), 0) << "it has no length yet";

    PrestigeBar().Set("homothesieFactor", 2);
    // 260 points are past the goals 100 and 250, hence two rewarded marks. At a scale of 2 the
    // goal of 500 stands at 1000, and the width of 1060 stands for 530 points, 30 beyond the last
    // goal.
    bar.InitProgress({2027, 3, 1}, {8, {{100, {}}, {250, {}}, {500, {}}}}, 260);
    EXPECT_EQ(rewarded(), 2);
    EXPECT_EQ(PrestigeBar().Get("contentWidth").AsNumber(), 1060);
    EXPECT_EQ(bar.Find("rewardsContainer").Children().at(2).Get("x").AsNumber(), 1000);
    // Points are held between 0 and the bar's 530 before they are divided: -5 shows as 0 and 9999
    // as a full bar.
    for (const auto& [points, shown] : {std::pair{-5, 0}, {500, 530}, {9999, 530}, {260, 260}}) {
        bar.SetProgress(points);
        EXPECT_DOUBLE_EQ(bar.Get("progress").AsNumber(), shown / 530.0) << points;
    }

    // Marks the step at 500 by hand, though 260 points don't reach it. The reset clears the two
    // marks below the points and leaves this one.
    bar.SetGiftRewarded(2, true);
    const Task<> emptying = bar.ResetProgressAnimation({});
    // The emptying is still running after 0.5 seconds and must have brought the points to 0 by
    // 0.7.
    Wait(0.5);
    EXPECT_FALSE(emptying.IsCompleted());
    Wait(0.2);
    EXPECT_EQ(bar.CurrentPrestigePoints(), 0);
    EXPECT_EQ(rewarded(), 1) << "only the steps below the points go back";
}

TEST_F(PrestigeTest, AResetScrollsBackToTheStartAndLeavesShowingTheBarToTheMenu) {
    Resolve<Node>("LeaderboardMenu/LeaderboardSeasonPrestigePoint").Make();
    auto& bar = PrestigeBar().Component<LeaderboardSeasonPrestigePointsProgressExposer>();
    const Node window = PrestigeBar().Find("window");
    const LeaderboardSingleSeasonRewardsConfiguration season{8, {{100, {}}, {250, {}}, {500, {}}}};
    PrestigeBar().Set("homothesieFactor", 2);
    bar.SetActive(true);
    bar.InitProgress({2027, 3, 1}, season, 260);
    // The window has scrolled along with the fill. A value above 0 is needed here, or the return
    // to 0 below would prove nothing.
    const double followingTheTip = window.Get("contentX").AsNumber();
    ASSERT_GT(followingTheTip, 0);

    // A reset undoes the initialization and the scrolling, but not the fill, the number or the
    // bar's visibility.
    bar.Reset();
    EXPECT_TRUE(bar.IsActive());
    EXPECT_FALSE(bar.AlreadyInit());
    EXPECT_EQ(window.Get("contentX").AsNumber(), 0);
    EXPECT_DOUBLE_EQ(bar.Get("progress").AsNumber(), 260 / 530.0) << "the fill stays";
    EXPECT_EQ(bar.Get("valueText").AsString(), "260");

    bar.InitProgress({2027, 3, 1}, season, 260);
    EXPECT_EQ(window.Get("contentX").AsNumber(), followingTheTip) << "the same points find the tip again";
}

TEST_F(PrestigeTest, TheTipStaysInTheMiddleAsFarAsTheEndsOfTheBarAllow) {
    Resolve<Node>("LeaderboardMenu/LeaderboardSeasonPrestigePoint").Make();
    auto& bar = PrestigeBar().Component<LeaderboardSeasonPrestigePointsProgressExposer>();
    const Node window = PrestigeBar().Find("window");
    const double width = window.Size().X;
    // Content as wide as the window, or narrower, stays at the window's left edge whatever the fill.
    const std::pair<double, std::array<double, 3>> cases[] = {
        {2.5, {0, 0.75, 1.5}},
        {1, {0, 0, 0}},
        {0.75, {0, 0, 0}},
    };
    for (const auto& [content, scrolls] : cases) {
        PrestigeBar().Set("contentWidth", content * width);
        for (size_t fill = 0; fill < scrolls.size(); ++fill) {
            // The indices 0, 1 and 2 become fills of 0, 0.5 and 1.
            bar.MoveBarToProgress(fill / 2.0);
            EXPECT_NEAR(window.Get("contentX").AsNumber(), scrolls[fill] * width, 1e-6) << content << " " << fill;
        }
    }
}

}  // namespace
}  // namespace tessary::leaderboard
