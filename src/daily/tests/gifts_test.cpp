/*
 * Checks the weighted draw with a fixed roll, then the gifts of the monthly track. Most gift tests
 * put a reward list into in-memory assets and build the controller in a scope of their own on top
 * of the running game; the last one asks the game's own controller about the shipped gifts.
 */
#include "daily/internal/weighted_draw.h"
#include "daily/puzzle/internal/daily_puzzle_reward_controller.h"
#include "daily/tests/daily_test.h"
#include "economy/reveal/animation_rewards.h"
#include "platform/testing/memory_assets.h"

namespace tessary::daily {
namespace {

TEST(WeightedDrawTest, TheFirstEntryWhoseRunningSumReachesTheRollWins) {
    struct Roll final : IRandom {
        uint64_t Next() override { return Is; }
        uint64_t Is = 0;
    } roll;
    // The running sums are 5, 5, 25 and 30. A roll of 6 passes the first two and stops at entry 2;
    // entry 1 adds nothing to the sum, so it cannot win. A roll of 30 gives entry 0 with
    // BelowTotal, as 0 does, but the last entry with UpToTotal.
    const std::vector<int> weights{5, 0, 20, 5};
    const struct {
        uint64_t Roll;
        RollRange Range;
        size_t Entry;
    } cases[] = {{0, RollRange::BelowTotal, 0},  {5, RollRange::BelowTotal, 0},  {6, RollRange::BelowTotal, 2},
                 {25, RollRange::BelowTotal, 2}, {29, RollRange::BelowTotal, 3}, {30, RollRange::BelowTotal, 0},
                 {30, RollRange::UpToTotal, 3}};
    for (const auto& [value, range, entry] : cases) {
        roll.Is = value;
        EXPECT_EQ(DrawByWeight(weights, std::identity(), roll, range), entry) << value;
    }
}

class GiftsTest : public DailyTest {
protected:
    /// The gifts that the game would make of this asset, or of none.
    const IDailyPuzzleRewardController& Load(std::optional<std::string> asset) {
        StartAtHome();
        // The asset goes in before the scope is built, and the signal is sent last, once the
        // controller is bound and the scope initialized.
        if (asset) assets.Files[DailyPuzzleRewardsAsset] = *asset;
        scope.emplace(&GetEngine().SceneContainer());
        scope->BindInstance<IAssets>(assets);
        scope->BindSubject<framework::DailyGameConfigurationInitializedInfo>();
        BindController<DailyPuzzleRewardController>(*scope);
        scope->Initialize();
        scope->Resolve<Subject<framework::DailyGameConfigurationInitializedInfo>>().OnNext();
        return scope->Resolve<DailyPuzzleRewardController>();
    }

    static std::string GiftsAt(std::initializer_list<int> thresholds) {
        std::string list;
        for (const int grids : thresholds) {
            if (!list.empty()) list += ',';
            list += R"({"nbG":)" + std::to_string(grids) + R"(,"dprw":[{"rw":{"rt":1,"rc":{"ct":1,"ca":5}},"pc":1}]})";
        }
        return R"({"rd":[)" + list + "]}";
    }

    void TearDown() override {
        // The scope was built on the engine's container, so it goes first, while the game is still
        // up.
        scope.reset();
        DailyTest::TearDown();
    }

    MemoryAssets assets;
    std::optional<Container> scope;
};

TEST_F(GiftsTest, TheLastGiftFollowsTheLengthOfTheMonthAskedAbout) {
    // The -1 entry becomes twice the days of the month: 56, 62 or 60 grids for 28, 31 or 30 days.
    // The index counts the thresholds reached, so 24 grids give 1 and 25 give 2.
    const auto& gifts = Load(GiftsAt({25, -1, 10}));
    EXPECT_EQ(gifts.GetProgressValues(28), (std::vector{10, 25, 56}));
    EXPECT_EQ(gifts.GetProgressValues(31), (std::vector{10, 25, 62}));
    EXPECT_EQ(gifts.GetMaxGridForLastGifts(30), 60);
    EXPECT_TRUE(gifts.GetRewardForNbGridsComplete(62, 31));
    EXPECT_FALSE(gifts.GetRewardForNbGridsComplete(56, 31));
    EXPECT_FALSE(gifts.IsAGift(56, 31));
    EXPECT_EQ(gifts.GetGiftIndexForGridCompleted(24, 31), 1);
    EXPECT_EQ(gifts.GetGiftIndexForGridCompleted(25, 31), 2);
}

TEST_F(GiftsTest, WithoutAMonthEndGiftTheTrackEndsAtTheLargestThreshold) {
    EXPECT_EQ(Load(GiftsAt({40, 10})).GetMaxGridForLastGifts(31), 40);
}

TEST_F(GiftsTest, AMissingAssetLeavesABareTrack) {
    const auto& gifts = Load(std::nullopt);
    EXPECT_TRUE(Logged("no gifts"));
    EXPECT_EQ(gifts.GetNbIntermediateGifts(30), 0);
    EXPECT_EQ(gifts.GetMaxGridForLastGifts(30), 60);
}

TEST_F(GiftsTest, FebruaryHasEveryShippedGiftAndEachCanBeRevealed) {
    StartAtHome();
    const auto& gifts = Resolve<IDailyPuzzleRewardController>();
    const std::vector<int> february = gifts.GetProgressValues(28);
    // A gift lost in the shortest month would make this list shorter than the count for 31 days.
    ASSERT_EQ(std::ssize(february), gifts.GetNbIntermediateGifts(31));
    EXPECT_EQ(february.back(), 56);
    for (const int grids : february) {
        for (int draw = 0; draw < 100; ++draw)
            EXPECT_NO_THROW(
                GiftReveal(economy::AnimationSource::DailyPuzzle, gifts.GetRewardForNbGridsComplete(grids, 28)));
    }
}

}  // namespace
}  // namespace tessary::daily
