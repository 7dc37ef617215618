/*
 * Checks the arithmetic of reward tracks without launching the game: which step a star total lies
 * in, which steps a gain fills, and which reward a step gives. Nearly all cases use one small
 * track with steps of 10, 20 and 30 stars, so the expected numbers can be worked out by hand. The
 * draw is tested with a counter in place of chance, which makes its results fixed.
 */
#include <gtest/gtest.h>

#include "endgame/tracks/filled_steps.h"
#include "platform/random.h"

namespace tessary::endgame {
namespace {

// The track needs a source of rewards, but these tests look only at its steps, so each reward may
// be null.
struct NoRewards final : economy::IRewardablesController {
    void AddFactory(std::unique_ptr<economy::IRewardableFactory>) override {}
    economy::Rewardable GetRewardable(int, const std::string&) const override { return nullptr; }
    std::string GetRewardableName(const economy::IRewardable&) const override { return {}; }
};

// `loop` is the id of the step from which the track repeats after its 60 stars; with 0 it ends
// there.
GameRewards TenTwentyThirty(int loop) {
    return {{{{1, 10}, {2, 20}, {3, 30}}, loop}, NoRewards()};
}

TEST(Tracks, ATotalLiesInOneStepUntilTheTrackEnds) {
    // With loop 1 step 3 repeats...
    const struct {
        int Loop, Stars, StepId, Zero, Full;
    } cases[] = {
        {1, 0, 1, 0, 10},   {1, 9, 1, 0, 10},    {1, 10, 2, 10, 30}, {1, 60, 3, 60, 90}, {1, 125, 3, 120, 150},
        {2, 79, 2, 60, 80}, {2, 80, 3, 80, 110}, {3, 60, 1, 60, 70}, {0, 59, 3, 30, 60}, {0, 64, 0, 64, 0},
    };
    for (const auto& [loop, stars, stepId, zero, full] : cases) {
        SCOPED_TRACE(testing::Message() << stars << " stars, loop " << loop);
        const GameRewards track = TenTwentyThirty(loop);
        EXPECT_EQ(track.GetCurrentStep(stars).value_or(Step{}).Id, stepId);
        EXPECT_EQ(track.ZeroStarsFromNbStars(stars), zero);
        EXPECT_EQ(track.MaxStarsStepFromStars(stars), full);
    }
}

TEST(Tracks, ATrackThatCouldNotBeWalkedIsRefused) {
    // Refused are a track without steps, a loop over 4 steps where there are 3, and a step of 0
    // stars, which would never move a walk along the track forward.
    EXPECT_THROW(GameRewards({}, NoRewards()), std::invalid_argument);
    EXPECT_THROW(TenTwentyThirty(4), std::invalid_argument);
    EXPECT_THROW(GameRewards({{{1, 0}}, 1}, NoRewards()), std::invalid_argument);
}

TEST(Tracks, OneGainCanFillSeveralSteps) {
    const GameRewards track = TenTwentyThirty(0);
    // Step 2 runs from 10 to 30, so 29 stars still fill nothing.
    EXPECT_TRUE(StepsFilled(track, 10, 29).empty());

    const std::vector<FilledStep> filled = StepsFilled(track, 12, 60);
    ASSERT_EQ(filled.size(), 2);
    EXPECT_EQ(filled[0].End, 30);
    EXPECT_EQ(filled[0].Next->Id, 3);
    EXPECT_EQ(filled[1].End, 60);
    EXPECT_FALSE(filled[1].Next);
}

TEST(Tracks, AGiftIsDrawnByWeight) {
    // Counts 0, 1, 2 and so on across all the draws below, so their order matters.
    struct Counting final : IRandom {
        uint64_t Next() override { return next++; }
        uint64_t next = 0;
    } random;
    const auto step = [](std::vector<int> weights) {
        Step made;
        // Each reward's id is its index, which lets the draws be compared with plain numbers.
        for (const int weight : weights)
            made.Rewards.push_back({weight, economy::MakeReward<economy::Theme>(made.Rewards.size())});
        return made;
    };
    const auto draw = [&](const Step& from) { return DrawReward(from, random)->As<economy::Theme>()->Id; };

    // The weights add up to 3: the values 0 and 1 fall to the first reward and 2 to the last,
    // while the one with weight 0 is passed over.
    for (const int expected : {0, 0, 2}) EXPECT_EQ(draw(step({2, 0, 1})), expected);
    // When all weights are 0 a reward is still drawn.
    EXPECT_EQ(draw(step({0, 0})), 1);
}

}  // namespace
}  // namespace tessary::endgame
