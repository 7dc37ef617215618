/*
 * Checks the currency ledger, the coin counter, the reward descriptions and the currency reports
 * against the running game. Each test launches first and then compares balances, recorded signals,
 * preferences or files. Three tests need signals they can raise themselves: they lay a child
 * container over the scene's, bind subjects and one controller there, initialize it, and dispose
 * of it once they are done.
 */
#include <gmock/gmock.h>

#include <climits>

#include "analytics/testing/recorded_events.h"
#include "economy/currencies/internal/currencies_analytic_controller.h"
#include "economy/currencies/internal/currencies_current_value_controller.h"
#include "economy/reveal/animation_rewards.h"
#include "economy/rewards/internal/rewardables_current_value_controller.h"
#include "economy/testing/economy_test.h"

namespace tessary::economy {
namespace {

using enum CurrencyType;
using enum CurrencyUpdateReason;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Currencies = EconomyTest;

TEST_F(Currencies, TheWelcomePackIsGivenOnceAndBalancesSurviveARestart) {
    Launch();
    EXPECT_EQ(Balance(Coins), 200);
    EXPECT_EQ(Balance(BonusHint), 3);
    EXPECT_EQ(Balance(BonusShuffle), 0);

    // The three hints of the pack are all spent, so a pack given again on relaunch would show 3
    // here instead of 0.
    Book(BonusHint, -3);
    Book(PrestigePoints, 40);
    // This key ends in the locale, unlike the plain currency_1 that holds the coins.
    EXPECT_EQ(PreferenceStore::GetInt("currency_10_en_US"), 40);
    Relaunch();
    EXPECT_EQ(Balance(BonusHint), 0);
    EXPECT_EQ(Balance(PrestigePoints), 40);
    EXPECT_EQ(CoinCounter(), "200");
}

TEST_F(Currencies, CoinsOfTheOldKeyAreTakenOverOnce) {
    Launch();
    // A stored balance is there already, so the old amount is added to it: 200 + 120 = 320.
    PrefsHelper::SetAndSaveInt("user_soft_currency", 120);
    Relaunch();
    EXPECT_EQ(Balance(Coins), 320);

    // With no stored balance, the old 70 is all there is: the old key alone marks a player who has
    // been here before, so the 200 of the welcome pack stay out. The key has to be gone
    // afterwards, or the next launch would add it again.
    PreferenceStore::DeleteKey("currency_1");
    PrefsHelper::SetAndSaveInt("user_soft_currency", 70);
    Relaunch();
    EXPECT_EQ(Balance(Coins), 70) << "and no welcome pack";
    EXPECT_FALSE(PreferenceStore::HasKey("user_soft_currency"));
}

TEST_F(Currencies, ABalanceStaysBetweenZeroAndTheLargestNumber) {
    Launch();
    Recorder<CurrencyUpdate> updates(Resolve<ICurrencyUpdateStream>());
    Recorder<CurrencyBankruptcySignal> bankruptcies(Resolve<IBankruptcyNotification>());

    // From 3 hints, taking 4 is refused and raises the one bankruptcy. Adding INT_MAX stops at
    // INT_MAX, and the update reports INT_MAX - 3, the part that was applied and not the part
    // asked for. Taking INT_MAX then lands exactly on 0, which is allowed.
    Book(BonusHint, -4);
    Book(BonusHint, INT_MAX);
    Book(BonusHint, -INT_MAX);

    EXPECT_EQ(bankruptcies.Values.size(), 1);
    EXPECT_THAT(updates.Values, ElementsAre(CurrencyUpdate{DebugConsole, BonusHint, INT_MAX - 3, INT_MAX},
                                            CurrencyUpdate{DebugConsole, BonusHint, -INT_MAX, 0}));
}

TEST_F(Currencies, TheCounterFollowsSpendingButWaitsForRewardsToLand) {
    Launch();
    Book(Coins, -50, SpendForUnlockQuiz);
    // Half a second in, the counter is still rolling from 200 to 150, so just the range between
    // them can be checked.
    Wait(0.5);
    EXPECT_THAT(std::stoi(CoinCounter()), ::testing::AllOf(::testing::Lt(200), ::testing::Gt(150)));

    // The balance is 1,150 at once, yet the counter stays at 150 however long the test waits,
    // until a reveal shows the coins.
    Book(Coins, 1000, EarnFromMission);
    Wait(5);
    EXPECT_EQ(CoinCounter(), "150");

    // Books nothing itself: the counter ends at 1,150 and not 2,150, because the 1,000 were
    // credited above.
    Resolve<IAnimationRewardsController>().PlayRewardAnimation(
        GiftReveal(AnimationSource::EndGame, MakeReward<Currency>(Coins, 1000)), {});
    Wait(6);
    EXPECT_EQ(CoinCounter(), "1,150");
}

TEST_F(Currencies, RewardsAreBuiltFromTheirDescriptions) {
    Launch();
    const auto& registry = Resolve<IRewardablesController>();
    // Takes the same way as a table line: the text becomes a RewardableJson, whose type and raw
    // config then go to the factories.
    const auto build = [&](const char* json) { return registry.GetRewardable(DeserializeJson<RewardableJson>(json)); };

    const Rewardable hints = build(R"({"rt":1,"rc":{"ct":3,"ca":15}})");
    EXPECT_EQ(hints->As<Currency>()->Amount, 15);
    EXPECT_EQ(registry.GetRewardableName(*hints), "Hint");
    const Rewardable boost = build(R"({"rt":4,"rc":{"t":1,"d":20}})");
    EXPECT_EQ(boost->As<TimedDiscount>()->Duration, 20);
    EXPECT_EQ(registry.GetRewardableName(*boost), "Star boost");
    EXPECT_EQ(build(R"({"rt":2,"rc":{"id":7}})")->As<Theme>()->Id, 7);
    EXPECT_EQ(build(R"({"rt":9,"rc":{"a":3}})")->As<CollectionImagePart>()->Amount, 3);

    // All three give null, but the first does so without an error, as no factory claims kind 7. A
    // theme config that is a string fails to parse, and currency 9 is not known; each of these
    // logs one line.
    EXPECT_FALSE(build(R"({"rt":7,"rc":{}})"));
    EXPECT_FALSE(build(R"({"rt":2,"rc":"oops"})"));
    EXPECT_FALSE(build(R"({"rt":1,"rc":{"ct":9,"ca":1}})"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Rewardable factory parse"), HasSubstr("unknown currency")));
}

/// A second ledger on top of the game's services, whose daily signals the test can raise.
TEST_F(Currencies, DailyRewardsAreCreditedWithTheirReasonAndNeverBankrupt) {
    Launch();
    Container daily(&GetEngine().SceneContainer());
    daily.BindSubject<daily::ISingleDailyRewardConsumedStream>();
    daily.BindSubject<daily::DailyPuzzleEndGameReward>();
    daily.BindSubject<daily::PremiumDailyRewardSpinConsumed>();
    BindController<CurrenciesCurrentValueController>(daily);
    daily.Initialize();
    Recorder<CurrencyUpdate> updates(daily.Resolve<ICurrencyUpdateStream>());
    Recorder<CurrencyBankruptcySignal> bankruptcies(daily.Resolve<IBankruptcyNotification>());

    daily.Resolve<Subject<daily::ISingleDailyRewardConsumedStream>>().OnNext(MakeReward<Currency>(Coins, 15));
    daily.Resolve<Subject<daily::DailyPuzzleEndGameReward>>().OnNext({MakeReward<Currency>(BonusHint, 1)});
    // The theme is no currency and passes without a word, the -5 stars are refused with an error,
    // and the coins behind them are still credited: 215 + 5 = 220.
    daily.Resolve<Subject<daily::PremiumDailyRewardSpinConsumed>>().OnNext(
        {{MakeReward<Theme>(2), MakeReward<Currency>(Stars, -5), MakeReward<Currency>(Coins, 5)}});

    EXPECT_THAT(updates.Values, ElementsAre(CurrencyUpdate{EarnFromDailyReward, Coins, 15, 215},
                                            CurrencyUpdate{EarnFromDailyPuzzleReward, BonusHint, 1, 4},
                                            CurrencyUpdate{EarnFromPremiumDailyReward, Coins, 5, 220}));
    // A negative reward is logged but raises no bankruptcy, whereas booking below zero from the
    // outside does.
    EXPECT_TRUE(bankruptcies.Values.empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("below zero")));
    daily.Dispose();
}

TEST_F(Currencies, ThemesWonOnTheWheelAreKeptInTheirFile) {
    Launch();
    Container wheel(&GetEngine().SceneContainer());
    wheel.BindSubject<daily::ISingleDailyRewardConsumedStream>();
    BindController<RewardablesCurrentValueController>(wheel);
    wheel.Initialize();
    // The coin leaves no trace in the list of themes, while theme 4, won twice, is listed twice.
    for (const Rewardable& won : {MakeReward<Theme>(4), MakeReward<Currency>(Coins, 1), MakeReward<Theme>(4)}) {
        wheel.Resolve<Subject<daily::ISingleDailyRewardConsumedStream>>().OnNext(won);
    }
    // The file is read once the controller is gone, so everything it holds has to be written by
    // then.
    wheel.Dispose();

    EXPECT_EQ(
        Resolve<framework::IIoService>().SafeReadText(PersistentDataPath("rewardables.json"), false).UnsafeUnwrap(),
        R"({"Theme":{"AllTheme":[{"id":4},{"id":4}]}})");
}

TEST_F(Currencies, GainsAndSpendingAreReportedWithWhereTheyHappened) {
    Launch();
    Play(1);
    analytics::RecordedEvents events;
    Container reporting(&GetEngine().SceneContainer());
    reporting.BindInstance<analytics::IEventLogger>(events);
    reporting.BindSubject<framework::FirebaseTagInitializedInfo>();
    BindController<CurrenciesAnalyticController>(reporting);
    reporting.Initialize();
    reporting.Resolve<Subject<framework::FirebaseTagInitializedInfo>>().OnNext();

    // Spending 70 of 200 coins leaves a stock of 130. The spending line carries a 1 and a further
    // value where the mission's gain has -1 and a dash.
    Book(Coins, -70, SpendForBonusShuffleDiscounted);
    Book(BonusShuffle, 2, EarnFromMission);
    Book(PrestigePoints, 9, EarnFromLeaderboard);
    // A booking from the debug console sends no line of its own, but the stock of coins is still
    // brought up to date: 130 + 5 = 135.
    Book(Coins, 5, DebugConsole);
    EXPECT_THAT(
        events.Lines,
        ElementsAre(testing::MatchesRegex("VirtualCurrency BonusShuffleDiscounted Coins -70 130 true normal 1 [^-].*"),
                    "SetStockCoins 130", "VirtualCurrency Mission BonusShuffle 2 2 true normal -1 -",
                    testing::StartsWith("SoftCurrency 9 PrestigePoints"), "SetStockCoins 135"));
    reporting.Dispose();
}

}  // namespace
}  // namespace tessary::economy
