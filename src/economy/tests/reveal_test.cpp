#include <gmock/gmock.h>

#include <map>

#include "economy/reveal/animation_rewards.h"
#include "economy/reveal/internal/reveal_plan.h"
#include "economy/testing/economy_test.h"
#include "platform/engine/services.h"
#include "platform/enum_name.h"

namespace tessary::economy {
namespace {

using enum CurrencyType;
using Type = AnimationType;
using ::testing::ElementsAre;

constexpr auto Source = AnimationSource::DailyReward;

Rewardable Some(CurrencyType type, int amount = 2) {
    return MakeReward<Currency>(type, amount);
}

AnimationRewardConfig Bundle(std::vector<Rewardable> rewards,
                             AnimationRewardBundleType model = AnimationRewardBundleType::Bronze) {
    return {.Source = Source, .Type = Type::Bundle, .Rewards = std::move(rewards), .BundleType = model};
}

AnimationRewardConfig Avatars(Type type, std::vector<std::string> pictures) {
    return {.Source = Source, .Type = type, .AssetsAddress = std::move(pictures)};
}

class Reveals : public EconomyTest {
protected:
    void SetUp() override { Launch(); }

    Task<> Request(AnimationRewardConfig config, const CancellationToken& token = {}) const {
        return Resolve<IAnimationRewardsController>().WaitForRewardAnimation(std::move(config), token);
    }
    bool RunToEnd(const Task<>& reveal) {
        return StepUntil([&] { return reveal.IsCompleted(); }, 15) && reveal.IsSucceeded();
    }
    const auto& Status() const { return Resolve<IReadOnlyReactiveProperty<AnimationRewardsStatus>>(); }
};

TEST_F(Reveals, EveryKindShowsItsRewardAndFreesTheScreen) {
    const std::pair<AnimationRewardConfig, std::string> cases[] = {
        {GiftReveal(Source, Some(Coins, 1250)), "+1,250 Coins"},
        {GiftReveal(Source, Some(BonusHint)), "Hint"},
        {GiftReveal(Source, Some(BonusRevealWord)), "Word reveal"},
        {GiftReveal(Source, Some(BonusTripleHint)), "Triple hint"},
        {GiftReveal(Source, Some(TripleStars)), "Triple stars"},
        {GiftReveal(Source, MakeReward<TimedDiscount>(TimedDiscountType::BonusWordStarBoost, 15)), "Star boost"},
        {{Source, Type::Hint, {MakeReward<TimedDiscount>(TimedDiscountType::RevealLetter, 15)}, true}, "Cheaper hints"},
        {{Source, Type::Coins, {Some(Coins, 25)}}, "You won 25 coins!"},
        {{Source, Type::Hint, {Some(BonusHint)}}, "+2"},
        {{Source, Type::Reveal, {Some(BonusRevealWord)}}, "+2"},
        {{Source, Type::TripleHint, {Some(BonusTripleHint)}}, "+2"},
        {{Source, Type::TreasureChest, {Some(Coins, 420)}}, "+420 Coins"},
        {Bundle({Some(Coins, 80), Some(BonusHint, 7), Some(BonusShuffle), Some(BonusRevealWord)}), "+7"},
        {Bundle({Some(Coins, 80)}, AnimationRewardBundleType::Diamond), "+80"},
        {Bundle({Some(BonusHint)}, AnimationRewardBundleType::Jade), "A chest of boosters for you!"},
    };
    for (const auto& [config, text] : cases) {
        SCOPED_TRACE(EnumName(config.Type));
        const Task<> reveal = Request(config);
        EXPECT_TRUE(StepUntil([&] { return Shows(text); }, 10));
        EXPECT_EQ(Status().Value(), (AnimationRewardsStatus{Source, config.Type, true}));
        EXPECT_FALSE(CanTap("SplashMenu/PlayButton"));

        ASSERT_TRUE(RunToEnd(reveal));
        EXPECT_EQ(Status().Value(), (AnimationRewardsStatus{Source, config.Type, false}));
        EXPECT_TRUE(CanTap("SplashMenu/PlayButton"));
    }
}

TEST_F(Reveals, EachSoundHasOneSourceAndSeveralPrizesSilenceTheSingleOne) {
    const auto heard = [this](AnimationRewardConfig config) {
        const Recorder played(Resolve<IAudio>().OnPlayed());
        EXPECT_TRUE(RunToEnd(Request(std::move(config))));
        std::map<std::string, int> counts;
        for (const std::string& sound : played.Values) ++counts[sound];
        return counts;
    };
    const auto one = heard(Bundle({Some(BonusHint)}));
    EXPECT_EQ(one.count("single-bonus"), 1U);
    EXPECT_EQ(one.count("multiple-bonus"), 0U);
    EXPECT_EQ(one.count("reveal-02"), 1U);
    EXPECT_EQ(one.count("open-gift-box"), 1U);
    EXPECT_EQ(one.count("open-gift-box-02"), 1U);

    const auto several = heard(Bundle({Some(BonusHint), Some(BonusShuffle)}));
    EXPECT_EQ(several.count("multiple-bonus"), 1U);
    EXPECT_EQ(several.count("single-bonus"), 0U);
}

TEST_F(Reveals, AvatarsFlyToThePlayersPictureAndAnUnknownOneGetsAStandIn) {
    const std::pair<AnimationRewardConfig, std::string> cases[] = {
        {Avatars(Type::AvatarCommonSingle, {"Pets_01"}), "Pets_01"},
        {Avatars(Type::AvatarGoldSingle, {"Pets_01", "Pets_02"}), "fragment"},
        {Avatars(Type::AvatarCommonMultiple, {"Pets_01", "Pets_01", "Pets_02", "Pets_03", "Birds_01", "lost"}),
         "fragment"},
    };
    for (const auto& [config, lastPicture] : cases) {
        SCOPED_TRACE(EnumName(config.Type));
        const Task<> reveal = Request(config);
        Wait(2);
        EXPECT_EQ(Item("AnimationRewards").Get("prizes").AsList().back()["picture"].AsString(), lastPicture);
        EXPECT_TRUE(IsVisible("AnimationRewards/ProfileButton"));
        EXPECT_NE(Item("AnimationRewards/ProfileButton").Get("avatar").AsString(), "");
        ASSERT_TRUE(RunToEnd(reveal));
    }
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::HasSubstr("AvatarGoldSingle animation 2/1"), testing::HasSubstr("lost")));
}

TEST(Bundles, BonusesStandInAFixedOrderWhateverTheRequests) {
    const auto leftToRight = [](std::vector<Rewardable> rewards) {
        std::vector<RevealPrize> prizes = BundlePlan(Bundle(std::move(rewards))).Prizes;
        std::ranges::sort(prizes, {}, [](const RevealPrize& prize) { return prize.Place.X; });
        std::vector<CurrencyType> stocks;
        for (const RevealPrize& prize : prizes) stocks.push_back(prize.Stock.value());
        return stocks;
    };
    EXPECT_THAT(leftToRight({Some(BonusHint), Some(Coins), Some(BonusShuffle)}), ElementsAre(BonusShuffle, BonusHint));
    EXPECT_THAT(leftToRight({Some(BonusHint), Some(BonusRevealWord), Some(BonusTripleHint)}),
                ElementsAre(BonusTripleHint, BonusRevealWord, BonusHint));
}

TEST(Bundles, ABadBundleSaysWhichRewardIsWrong) {
    const std::pair<std::vector<Rewardable>, std::string> bad[] = {
        {{Some(Stars)}, "Incorrect currency type Stars"},
        {{Some(Coins), Some(Stars), Some(BonusHint)}, "Currency 1 type is not a bonus Stars"},
        {{Some(BonusHint), Some(Safe)}, "Currency 2 type is not a bonus Safe"},
        {{Some(BonusShuffle), Some(BonusShuffle)}, "We have two same currencies in the bundle, that shouldn't happen"},
    };
    for (const auto& [rewards, error] : bad) {
        try {
            BundlePlan(Bundle(rewards));
            ADD_FAILURE() << error;
        } catch (const std::invalid_argument& thrown) {
            EXPECT_EQ(thrown.what(), error);
        }
    }
}

TEST_F(Reveals, TheCounterMovesWhenTheCoinsLandOrTheRevealIsCutShort) {
    Book(Coins, 100, CurrencyUpdateReason::EarnFromDailyReward);
    const Task<> reveal = Request(GiftReveal(Source, Some(Coins, 100)));
    Wait(2);
    EXPECT_EQ(CoinCounter(), "200");
    EXPECT_TRUE(StepUntil([this] { return CoinCounter() != "200"; }, 3));
    EXPECT_TRUE(Status().Value().OnGoing);
    ASSERT_TRUE(RunToEnd(reveal));

    Book(Coins, 100, CurrencyUpdateReason::EarnFromDailyReward);
    CancellationTokenSource caller;
    const Task<> cancelled = Request(GiftReveal(Source, Some(Coins, 100)), caller.Token());
    Wait(1);
    caller.Cancel();
    EXPECT_THROW(cancelled.await_resume(), OperationCanceled);
    EXPECT_FALSE(Status().Value().OnGoing);
    Wait(2.1);
    EXPECT_EQ(CoinCounter(), "400");
    EXPECT_TRUE(CanTap("SplashMenu/PlayButton"));
}

TEST_F(Reveals, ABadRequestFailsButStillPublishesItsEnd) {
    const AnimationRewardConfig bad[] = {
        {Source, Type::None},
        {Source, Type::Hint, {Some(BonusHint), Some(BonusHint)}},
        Bundle({Some(Coins)}, AnimationRewardBundleType::None),
        Bundle({Some(BonusShuffle), Some(BonusShuffle)}),
        Bundle({Some(Stars)}),
        Bundle({Some(BonusShuffle), Some(BonusHint), Some(BonusRevealWord), Some(BonusTripleHint)}),
        Avatars(Type::AvatarCommonMultiple, {"a", "b", "c"}),
    };
    for (const AnimationRewardConfig& config : bad) {
        Recorder<AnimationRewardsStatus> statuses(Status().Skip(1));
        EXPECT_THROW(Request(config).await_resume(), std::logic_error);
        EXPECT_THAT(statuses.Values, ElementsAre(AnimationRewardsStatus{Source, config.Type, false}));
        EXPECT_FALSE(IsVisible("AnimationRewards"));
    }
}

TEST_F(Reveals, ASecondRequestTakesOverAndBothCallersGoOn) {
    const Task<> first = Request(GiftReveal(AnimationSource::EndGame, Some(BonusHint)));
    Wait(1);
    Recorder<AnimationRewardsStatus> statuses(Status().Skip(1));

    EXPECT_TRUE(RunToEnd(Request({Source, Type::Coins, {Some(Coins)}})));
    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_THAT(statuses.Values, ElementsAre(AnimationRewardsStatus{Source, Type::Coins, true},
                                             AnimationRewardsStatus{AnimationSource::EndGame, Type::GiftHint, false},
                                             AnimationRewardsStatus{Source, Type::Coins, false}));
}

TEST_F(Reveals, TheOverlayGoesOnceARevealEndsUnlessTheNextBeginsThen) {
    const Node overlay = Resolve<Node>("AnimationRewards");
    std::optional<Task<>> next;
    DisposableBag chaining;
    Status()
        .Skip(1)
        .Where([](const AnimationRewardsStatus& status) { return !status.OnGoing; })
        .First()
        .Subscribe([&] { next = Request({Source, Type::Hint, {Some(BonusHint)}}); })
        .AddTo(chaining);

    const Task<> first = Request({Source, Type::Coins, {Some(Coins)}});
    int made = 0;
    overlay.OnMade().Subscribe([&] { ++made; }).AddTo(chaining);
    ASSERT_TRUE(RunToEnd(first));
    ASSERT_TRUE(next);
    Step();
    EXPECT_TRUE(overlay.IsMade());
    EXPECT_TRUE(StepUntil([&] { return Shows("+2"); }, 10));

    ASSERT_TRUE(RunToEnd(*next));
    EXPECT_EQ(made, 1) << "the next reveal keeps the copy that the first let go";
    Step();
    EXPECT_FALSE(overlay.IsMade());
    EXPECT_TRUE(CanTap("SplashMenu/PlayButton"));
}

}  // namespace
}  // namespace tessary::economy
