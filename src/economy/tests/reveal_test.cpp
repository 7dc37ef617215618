/*
 * Checks the overlay that reveals rewards, from the planning of a bundle up to the screen. The
 * Bundles tests call the planner directly, CoinSignals reads cue times from a small scene, and the
 * others run the whole game. There a request returns a task for its caller, while a status
 * property tells which source and type is playing and whether it is still going on. Tests step
 * frames until a text or a position is reached, then let the task finish before they look at what
 * is left behind.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <map>

#include "economy/reveal/animation_rewards.h"
#include "economy/reveal/internal/animation_rewards_exposer.h"
#include "economy/reveal/internal/reveal_plan.h"
#include "economy/testing/economy_test.h"
#include "platform/engine/services.h"
#include "platform/engine/timeline.h"
#include "platform/enum_name.h"

namespace tessary::economy {
namespace {

using enum CurrencyType;
using Type = AnimationType;
using ::testing::ElementsAre;

constexpr auto Source = AnimationSource::DailyReward;

double Gap(Vec2 a, Vec2 b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

// The default amount of 2 is where the "+2" texts expected below come from.
Rewardable Some(CurrencyType type, int amount = 2) {
    return MakeReward<Currency>(type, amount);
}

AnimationRewardConfig Bundle(std::vector<Rewardable> rewards,
                             AnimationRewardBundleType model = AnimationRewardBundleType::Bronze) {
    return {.Source = Source, .Type = Type::Bundle, .Rewards = std::move(rewards), .BundleType = model};
}

// Avatar reveals are described by picture names and carry no rewards.
AnimationRewardConfig Avatars(Type type, std::vector<std::string> pictures) {
    return {.Source = Source, .Type = type, .AssetsAddress = std::move(pictures)};
}

class Reveals : public EconomyTest {
protected:
    void SetUp() override { Launch(); }

    Task<> Request(AnimationRewardConfig config, const CancellationToken& token = {}) const {
        return Resolve<IAnimationRewardsController>().WaitForRewardAnimation(std::move(config), token);
    }
    // False when the reveal does not end within the limit, and also when it ends by failing or
    // being cancelled. Success is asked for only after completion.
    bool RunToEnd(const Task<>& reveal) {
        return StepUntil([&] { return reveal.IsCompleted(); }, 15) && reveal.IsSucceeded();
    }
    const auto& Status() const { return Resolve<IReadOnlyReactiveProperty<AnimationRewardsStatus>>(); }
};

TEST_F(Reveals, EveryKindShowsItsRewardAndFreesTheScreen) {
    // Pairs a request with a text that has to show up while it plays. GiftReveal picks the
    // animation type from the reward, so a hint becomes GiftHint; the other requests name their
    // type.
    const std::pair<AnimationRewardConfig, std::string> cases[] = {
        {GiftReveal(Source, Some(Coins, 1250)), "+1,250 coins"},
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
        {{Source, Type::TreasureChest, {Some(Coins, 420)}}, "+420 coins"},
        {Bundle({Some(Coins, 80), Some(BonusHint, 7), Some(BonusShuffle), Some(BonusRevealWord)}), "+7"},
        {Bundle({Some(Coins, 80)}, AnimationRewardBundleType::Diamond), "+80"},
        {Bundle({Some(BonusHint)}, AnimationRewardBundleType::Jade), "A chest of boosters for you!"},
    };
    for (const auto& [config, text] : cases) {
        SCOPED_TRACE(EnumName(config.Type));
        const Task<> reveal = Request(config);
        EXPECT_TRUE(StepUntil([&] { return Shows(text); }, 10));
        // Taken while the text is on screen, so the status must say ongoing and the menu beneath
        // must not accept taps; both have to flip once the task is done.
        EXPECT_EQ(Status().Value(), (AnimationRewardsStatus{Source, config.Type, true}));
        EXPECT_FALSE(CanTap("SplashMenu/PlayButton"));

        // Stops the test on failure, because a reveal that is still running would be taken over by
        // the next case and blur its result.
        ASSERT_TRUE(RunToEnd(reveal));
        EXPECT_EQ(Status().Value(), (AnimationRewardsStatus{Source, config.Type, false}));
        EXPECT_TRUE(CanTap("SplashMenu/PlayButton"));
    }
}

// Builds on EconomyTest and not on Reveals, whose SetUp launches the game before a test body could
// choose the locale.
class CoinTitles : public EconomyTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

// French groups thousands with a no-break space, the other three with a dot. A no-break space also
// ties the number to its noun, so a line cannot end between them. The locale doubles as the name
// of the test instance.
INSTANTIATE_TEST_SUITE_P(, CoinTitles,
                         testing::Values(std::pair{"it_IT", "+1.250\u00a0monete"},
                                         std::pair{"es_ES", "+1.250\u00a0monedas"},
                                         std::pair{"fr_FR", "+1\u00a0250\u00a0pièces"},
                                         std::pair{"de_DE", "+1.250\u00a0Münzen"}),
                         [](const auto& test) { return std::string(test.param.first); });

// The title reads as a phrase of the language, not as the amount glued to the currency's capitalized name.
TEST_P(CoinTitles, CountTheCoinsAsTheLanguageWritesThem) {
    // Has to be set ahead of Launch, since the game starts with these options.
    Options.Locale = GetParam().first;
    Launch();
    const Task<> reveal =
        Resolve<IAnimationRewardsController>().WaitForRewardAnimation({Source, Type::Coins, {Some(Coins, 1250)}}, {});
    Wait(1);
    EXPECT_EQ(Resolve<Node>("AnimationRewards").Get("title").AsString(), GetParam().second);
    EXPECT_TRUE(StepUntil([&] { return reveal.IsCompleted(); }, 15));
}

TEST_F(Reveals, EachSoundHasOneSourceAndSeveralPrizesSilenceTheSingleOne) {
    const auto heard = [this](AnimationRewardConfig config) {
        // Made anew for each reveal, so a sound of the first bundle cannot be taken for one of the
        // second.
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
        // Read in the middle of the reveal, because the overlay is let go soon after it ends.
        EXPECT_EQ(Item("AnimationRewards").Get("prizes").AsList().back()["picture"].AsString(), lastPicture);
        EXPECT_TRUE(IsVisible("AnimationRewards/ProfileButton"));
        EXPECT_NE(Item("AnimationRewards/ProfileButton").Get("avatar").AsString(), "");
        ASSERT_TRUE(RunToEnd(reveal));
    }
    // An odd request is reported but still plays to its end. The two pictures given to
    // AvatarGoldSingle leave the first error and the unknown name "lost" the second, in the order
    // of the cases.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::HasSubstr("AvatarGoldSingle animation 2/1"), testing::HasSubstr("lost")));
}

// Holds the parts of a planned prize that decide its place, with an equality that lets whole plans
// be compared.
struct Slot {
    CurrencyType Bonus;
    std::string StartPoint;
    Vec2 EndOffset;

    bool operator==(const Slot&) const = default;
};

// Keeps the order of the plan, which is part of what is tested. Every prize needs a stock, as
// value() throws without one; coins do not turn up among the prizes.
std::vector<Slot> SlotsOf(const RevealPlan& plan) {
    std::vector<Slot> slots;
    for (const RevealPrize& prize : plan.Prizes)
        slots.push_back({prize.Stock.value(), prize.StartPoint, prize.EndOffset});
    return slots;
}

TEST(Bundles, BonusesTakeTheSlotsOfTheirNumberInAFixedOrderWhateverTheRequests) {
    // The number of boosters picks the set of start points, and coins do not count: coins, shuffle
    // and hint use the set for two. The hint comes before the shuffle although it was asked for
    // later. With three, the word reveal is listed first and takes the middle, the triple hint
    // goes left at -85 and the hint right at 85. The start points are names of items in the
    // overlay, so a renamed item has to be renamed in the planner too.
    const std::pair<std::vector<Rewardable>, std::vector<Slot>> cases[] = {
        {{Some(BonusTripleHint)}, {{BonusTripleHint, "StartPositionReward1OneReward", {0, -360}}}},
        {{Some(Coins), Some(BonusShuffle), Some(BonusHint)},
         {{BonusHint, "StartPositionReward1TwoRewards", {70, -380}},
          {BonusShuffle, "StartPositionReward2TwoRewards", {-70, -380}}}},
        {{Some(BonusHint), Some(BonusRevealWord), Some(BonusTripleHint)},
         {{BonusRevealWord, "StartPositionReward3ThreeRewards", {0, -360}},
          {BonusTripleHint, "StartPositionReward1ThreeRewards", {-85, -360}},
          {BonusHint, "StartPositionReward2ThreeRewards", {85, -360}}}},
    };
    for (const auto& [rewards, slots] : cases) {
        const RevealPlan plan = BundlePlan(Bundle(rewards), 0.8);
        EXPECT_EQ(SlotsOf(plan), slots);
        EXPECT_TRUE(plan.Slotted);
        EXPECT_FALSE(plan.RibbonShown);
    }
}

TEST(Bundles, CoinsFlyOnlyAfterASignalThatTheOpeningGivesThemInTime) {
    const AnimationRewardConfig bundle = Bundle({Some(BonusHint), Some(Coins, 80)});
    EXPECT_EQ(BundlePlan(bundle, 0.8).CoinsStart, 0.8);
    // The lowest double is what FindCoinStartOffset returns when it finds no signal. Zero and
    // negative offsets count as none as well, so the coins need an offset above zero to fly.
    for (const double none : {std::numeric_limits<double>::lowest(), 0.0, -0.5})
        EXPECT_EQ(BundlePlan(bundle, none).CoinsStart, std::nullopt) << none;
    EXPECT_EQ(BundlePlan(Bundle({Some(BonusHint)}), 0.8).CoinsStart, std::nullopt) << "there are no coins";
}

TEST(Bundles, ABadBundleSaysWhichRewardIsWrong) {
    // The number in a message counts from 1 and leaves the coins out: Stars, second in its list
    // behind Coins, is currency 1, while Safe behind a hint is currency 2. A single wrong reward
    // gets a message without a number.
    const std::pair<std::vector<Rewardable>, std::string> bad[] = {
        {{Some(Stars)}, "Incorrect currency type Stars"},
        {{Some(Coins), Some(Stars), Some(BonusHint)}, "Currency 1 type is not a bonus Stars"},
        {{Some(BonusHint), Some(Safe)}, "Currency 2 type is not a bonus Safe"},
        {{Some(BonusShuffle), Some(BonusShuffle)}, "We have two same currencies in the bundle, that shouldn't happen"},
    };
    for (const auto& [rewards, error] : bad) {
        try {
            BundlePlan(Bundle(rewards), 1);
            ADD_FAILURE() << error;
        } catch (const std::invalid_argument& thrown) {
            // Compares the full text, so a reworded message in the planner has to be changed here
            // as well.
            EXPECT_EQ(thrown.what(), error);
        }
    }
}

// Needs no game, just a scene that holds one timeline for each rule, found by its objectName.
class CoinSignals : public GameTest {
protected:
    void SetUp() override {
        StartScene(R"(import QtQuick
            import Letterfield
            Item {
                Timeline {
                    objectName: "AfterASound"
                    Track { target: parent; property: "x"; keys: [[0, 0], [1, 5]] }
                    TrackGroup { Cue { at: 0.1; sound: "whoosh" } Cue { at: 0.8; name: "PlayCoinsAnimation" } }
                }
                Timeline {
                    objectName: "SecondSignal"
                    TrackGroup { Cue { at: 0.3; name: "OpenGiftBoxSignal" } Cue { at: 0.8; name: "PlayCoinsAnimation" } }
                }
                Timeline {
                    objectName: "LaterTrack"
                    TrackGroup { Cue { at: 0.5; name: "PlayCoinsAnimation" } }
                    TrackGroup { Cue { at: 0.2; name: "OpenGiftBoxSignal" } }
                    TrackGroup { Track { target: parent; property: "y"; keys: [[0, 0], [1, 5]] } Cue { at: 0.9; name: "PlayCoinsAnimation" } }
                }
                Timeline {
                    objectName: "OnNoTrack"
                    Cue { at: 0.8; name: "PlayCoinsAnimation" }
                    Nested { timeline: Timeline { TrackGroup { Cue { at: 0.4; name: "PlayCoinsAnimation" } } } }
                }
            })");
    }

    // Gives the time of the coin signal, or the lowest double when no root track supplies one.
    double OffsetOf(std::string_view timeline) const { return FindCoinStartOffset(Timeline(Item(timeline))); }
};

TEST_F(CoinSignals, OnlyTheFirstSignalOfARootTrackCountsAndALaterTrackOverrides) {
    EXPECT_EQ(OffsetOf("AfterASound"), 0.8) << "a cue that only sounds is no signal";
    // The first named cue of this track is OpenGiftBoxSignal, so the coin cue behind it at 0.8 is
    // not considered.
    EXPECT_EQ(OffsetOf("SecondSignal"), std::numeric_limits<double>::lowest());
    // The first group offers 0.5 and the third 0.9, and the later one wins. The second group opens
    // with another signal and offers nothing.
    EXPECT_EQ(OffsetOf("LaterTrack"), 0.9);
    EXPECT_EQ(OffsetOf("OnNoTrack"), std::numeric_limits<double>::lowest())
        << "neither a loose cue nor a nested timeline's is on a root track";
}

TEST_F(Reveals, ABundlesPrizesFlyFromTheirStartPointsAndLandOnTheirButtons) {
    const Node overlay = Resolve<Node>("AnimationRewards");
    // Asks for the shuffle first and includes coins, yet two buttons are expected with the hint in
    // front: coins get no button, and the plan sets the order.
    const Task<> reveal = Request(Bundle({Some(BonusShuffle), Some(Coins, 30), Some(BonusHint)}));
    // Slot 1 is the second of the two prizes, so once it is fully out both rest at their start
    // points and can be measured.
    ASSERT_TRUE(StepUntil([&] { return overlay.Find("slot1").Get("out").AsNumber() == 1; }, 5));
    const std::vector<Node> buttons = overlay.Find("buttons").FindAll("AnimationRewards/ButtonCopy");
    ASSERT_EQ(buttons.size(), 2U);
    EXPECT_EQ(buttons[0].Get("prize")["picture"].AsString(), "hint");
    EXPECT_GT(buttons[0].Position().X, buttons[1].Position().X) << "the hint stands on the right";

    const std::pair<const char*, Vec2> slots[] = {{"StartPositionReward1TwoRewards", {70, -380}},
                                                  {"StartPositionReward2TwoRewards", {-70, -380}}};
    // The container is what flies from the start point; the prize is its first child and sits at
    // an offset within it. Both positions are checked, since a right container with a wrong offset
    // would still miss the button.
    const auto container = [&](size_t slot) { return overlay.Find("slot" + std::to_string(slot)).Find("container"); };
    const auto prize = [&](size_t slot) { return container(slot).Children().front(); };
    for (size_t slot = 0; slot < std::size(slots); ++slot) {
        EXPECT_LT(Gap(container(slot).Position(), overlay.Find(slots[slot].first).Position()), 0.5) << slot;
        EXPECT_NEAR(prize(slot).Position().X, buttons[slot].Position().X, 0.5) << "straight above its button";
    }
    for (size_t slot = 0; slot < std::size(slots); ++slot) {
        const Node flying = overlay.Find("slot" + std::to_string(slot));
        ASSERT_TRUE(StepUntil([&] { return flying.Get("flown").AsNumber() == 1; }, 3));
        // At the end the container stands beside its button by the planned offset, for the hint 70
        // to the right and 380 above, and the prize inside has come to lie on the button itself.
        EXPECT_LT(Gap(container(slot).Position(), buttons[slot].Position() + slots[slot].second), 0.5) << slot;
        EXPECT_LT(Gap(prize(slot).Position(), buttons[slot].Position()), 0.5) << slot;
    }
    EXPECT_TRUE(RunToEnd(reveal));
}

TEST_F(Reveals, ABundlesPrizesFollowItsCoinsWithoutWaitingForTheWholeOpening) {
    const Node overlay = Resolve<Node>("AnimationRewards");
    // Creates the overlay ahead of the request, so that its opening can be altered before the
    // reveal plays it.
    overlay.Make();
    // Stretches the opening beyond the limit of 6 used below: prizes that waited for its end would
    // come out too late and fail the test.
    overlay.Get("opening").AsNode().Set("duration", 10);
    const Timeline opening(overlay.Get("opening").AsNode());
    const Recorder<AnimationRewardsStartCoinsIncrement> landed(
        Resolve<IObservable<AnimationRewardsStartCoinsIncrement>>());
    const Task<> reveal = Request(Bundle({Some(Coins, 30), Some(BonusHint)}));

    ASSERT_TRUE(StepUntil([&] { return overlay.Find("slot0").Get("out").AsNumber() > 0; }, 6));
    EXPECT_EQ(landed.Values.size(), 1U) << "the coins have landed";
    // Shows that the prizes came out because the coins had landed, with the opening still under
    // way.
    EXPECT_TRUE(opening.IsPlaying());
    EXPECT_TRUE(RunToEnd(reveal));
}

TEST_F(Reveals, ABundleWithoutTheCoinSignalJustOpensAndSaysWhatItHolds) {
    const Node overlay = Resolve<Node>("AnimationRewards");
    overlay.Make();
    // Renames the first part of the Coins track, so the search for the coin signal comes back
    // empty and the plan has no start for the coins.
    for (const Node& track : overlay.Get("opening").AsNode().FindAll("parts")) {
        if (track.Get("name").AsString() == "Coins") track.FindAll("parts").front().Set("name", "Elsewhere");
    }
    // The coins are booked before the reveal, which credits nothing, and the counter holds them
    // back until it is told that they landed.
    Book(Coins, 80, CurrencyUpdateReason::EarnFromDailyReward);
    const std::string before = CoinCounter();
    const Recorder<AnimationRewardsStartCoinsIncrement> landed(
        Resolve<IObservable<AnimationRewardsStartCoinsIncrement>>());
    const Task<> reveal = Request(Bundle({Some(Coins, 80), Some(BonusHint)}));

    EXPECT_TRUE(StepUntil([&] { return Shows("A chest of boosters for you!"); }, 5));
    EXPECT_EQ(overlay.Get("title").AsString(), "Your chest");
    EXPECT_FALSE(Shows("Your chest")) << "a bundle shows no ribbon";
    // The boosters do not depend on the coins and fly all the same.
    EXPECT_TRUE(StepUntil([&] { return overlay.Find("slot0").Get("flown").AsNumber() == 1; }, 6));
    EXPECT_EQ(Timeline(overlay.Get("coinsFlight").AsNode()).Time(), 0) << "the coins stay in the chest";
    EXPECT_EQ(CoinCounter(), before);
    EXPECT_TRUE(landed.Values.empty());

    // The landing is announced once at the end even though no coin flew; without it the counter
    // would stay behind the balance.
    ASSERT_TRUE(RunToEnd(reveal));
    EXPECT_EQ(landed.Values.size(), 1U) << "the counter still catches up";
}

TEST_F(Reveals, TheCounterMovesWhenTheCoinsLandOrTheRevealIsCutShort) {
    Book(Coins, 100, CurrencyUpdateReason::EarnFromDailyReward);
    const Task<> reveal = Request(GiftReveal(Source, Some(Coins, 100)));
    Wait(2);
    EXPECT_EQ(Resolve<Node>("AnimationRewards").Get("title").AsString(), "+100\u00a0coins")
        << "no line ends between the amount and its coins";
    EXPECT_EQ(CoinCounter(), "200");
    // The counter has to start moving while the reveal is still going on, as the status check
    // right after confirms.
    EXPECT_TRUE(StepUntil([this] { return CoinCounter() != "200"; }, 3));
    EXPECT_TRUE(Status().Value().OnGoing);
    ASSERT_TRUE(RunToEnd(reveal));

    // Brings the balance to 400, which the counter must reach even though this reveal is cut off
    // after one second.
    Book(Coins, 100, CurrencyUpdateReason::EarnFromDailyReward);
    CancellationTokenSource caller;
    const Task<> cancelled = Request(GiftReveal(Source, Some(Coins, 100)), caller.Token());
    Wait(1);
    caller.Cancel();
    // No frame passes between the cancellation and this line, so the task must complete at once,
    // and the status must already say that the reveal is over.
    EXPECT_THROW(cancelled.await_resume(), OperationCanceled);
    EXPECT_FALSE(Status().Value().OnGoing);
    // Leaves the counter time to roll up to its new value.
    Wait(2.1);
    EXPECT_EQ(CoinCounter(), "400");
    EXPECT_TRUE(CanTap("SplashMenu/PlayButton"));
}

TEST_F(Reveals, ABadRequestFailsButStillPublishesItsEnd) {
    // Each entry breaks one rule: no type, two rewards for a single hint, no chest model, the same
    // booster twice, a currency that is no booster, four boosters where three are the most the
    // slots are planned for, and three pictures for AvatarCommonMultiple.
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
        // A property hands its present value to a new subscriber; skipping it leaves just what
        // this request publishes.
        Recorder<AnimationRewardsStatus> statuses(Status().Skip(1));
        // Also covers the std::invalid_argument thrown by the bundle planner, which derives from
        // std::logic_error. The failure is there without a frame being stepped.
        EXPECT_THROW(Request(config).await_resume(), std::logic_error);
        // Exactly one status comes, an end without a beginning, so anyone who waits for the end of
        // this type is released despite the failure.
        EXPECT_THAT(statuses.Values, ElementsAre(AnimationRewardsStatus{Source, config.Type, false}));
        EXPECT_FALSE(IsVisible("AnimationRewards"));
    }
}

TEST_F(Reveals, ASecondRequestTakesOverAndBothCallersGoOn) {
    const Task<> first = Request(GiftReveal(AnimationSource::EndGame, Some(BonusHint)));
    Wait(1);
    Recorder<AnimationRewardsStatus> statuses(Status().Skip(1));

    EXPECT_TRUE(RunToEnd(Request({Source, Type::Coins, {Some(Coins)}})));
    // The reveal that was pushed aside counts as succeeded, so its caller carries on without
    // handling a cancellation.
    EXPECT_TRUE(first.IsSucceeded());
    // The new beginning is published before the old end. A listener must therefore compare source
    // and type, as an end that arrives may belong to the earlier reveal.
    EXPECT_THAT(statuses.Values, ElementsAre(AnimationRewardsStatus{Source, Type::Coins, true},
                                             AnimationRewardsStatus{AnimationSource::EndGame, Type::GiftHint, false},
                                             AnimationRewardsStatus{Source, Type::Coins, false}));
}

TEST_F(Reveals, TheOverlayGoesOnceARevealEndsUnlessTheNextBeginsThen) {
    const Node overlay = Resolve<Node>("AnimationRewards");
    std::optional<Task<>> next;
    DisposableBag chaining;
    // Requests the next reveal from within the notice that the first has ended. First() limits
    // this to one time; otherwise the end of the second reveal would ask for a third.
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
    // The overlay is let go a frame after a reveal ends. This step passes that frame, and the copy
    // has to survive it because the next reveal has already begun.
    Step();
    EXPECT_TRUE(overlay.IsMade());
    EXPECT_TRUE(StepUntil([&] { return Shows("+2"); }, 10));

    ASSERT_TRUE(RunToEnd(*next));
    EXPECT_EQ(made, 1) << "the next reveal keeps the copy that the first let go";
    // Now no further reveal has claimed the overlay, so a single frame is enough for it to go and
    // give the menu back.
    Step();
    EXPECT_FALSE(overlay.IsMade());
    EXPECT_TRUE(CanTap("SplashMenu/PlayButton"));
}

}  // namespace
}  // namespace tessary::economy
