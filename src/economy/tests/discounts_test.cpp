/*
 * Checks how timed discounts are won, extended, ended, restored and shown. The fixture starts the
 * clock at 10:00, and Win sets it before it raises a quiz reward, so the expected end times follow
 * from the arguments. The test for upgrade videos listens to a stream of its own in a child
 * container instead.
 */
#include "economy/discounts/internal/new_timed_discount_stream.h"
#include "economy/discounts/timed_discount_popup_exposer.h"
#include "economy/testing/economy_test.h"

namespace tessary::economy {
namespace {

using enum TimedDiscountType;

class Discounts : public EconomyTest {
protected:
    Discounts() { Options.Now = At(10, 0); }

    static DateTime At(int hour, int minute) { return {2027, 3, 1, hour, minute}; }

    /// To the second, as it is stored.
    TimedDiscountStatus Status(TimedDiscountType type) const {
        const auto [endTime, active] = Resolve<ITimedDiscounts>().Status(type).Value();
        return {DateTime::TryParse(endTime.ToString()).value(), active};
    }

    void Win(TimedDiscountType type, int minutes, DateTime now) {
        SetClock(now);
        Resolve<Subject<TimedDiscountRewardFromQuiz>>().OnNext({{type, minutes}});
    }
};

TEST_F(Discounts, WinningOneAgainExtendsItAndItEndsByItself) {
    Launch();
    Win(RevealLetter, 15, At(10, 0));
    // The second win adds to the running end and not to the present: 10:15 plus 15 minutes is
    // 10:30, where counting from 10:05 would give 10:20.
    Win(RevealLetter, 15, At(10, 5));
    EXPECT_EQ(Status(RevealLetter), (TimedDiscountStatus{At(10, 30), true}));
    EXPECT_FALSE(Status(Shuffle).Active);

    // The end at 10:30 has passed, so the new minute counts from now and ends at 10:41. After 59
    // seconds it still runs, after 61 it is over, and its end time stays readable.
    Win(RevealLetter, 1, At(10, 40));
    Wait(59);
    EXPECT_TRUE(Status(RevealLetter).Active);
    Wait(2);
    EXPECT_EQ(Status(RevealLetter), (TimedDiscountStatus{At(10, 41), false}));
}

TEST_F(Discounts, OneThatRunsSurvivesRestartsAndShowsOnItsButton) {
    Launch();
    // Without hints in stock, the button has a price to show.
    Book(CurrencyType::BonusHint, -3);
    Play(1);
    Win(RevealLetter, 15, At(10, 0));
    Relaunch();
    // The second restart begins from what the first one restored, so a discount that loads but is
    // not kept would be lost here.
    Relaunch();
    EXPECT_EQ(Status(RevealLetter), (TimedDiscountStatus{At(10, 15), true}));

    TapWhenReady("SplashMenu/PlayButton");
    EXPECT_TRUE(StepUntil([this] { return Shows("35"); }, 10)) << "the price of a discounted hint";

    SetClock(At(10, 16));
    Relaunch();
    EXPECT_FALSE(Status(RevealLetter).Active);
}

TEST_F(Discounts, OnlyACompletedUpgradeVideoExtendsOne) {
    Launch();
    Container ads(&GetEngine().SceneContainer());
    ads.BindSubject<ads::IAdRewardedResultStream>();
    BindStream<NewTimedDiscountStream>(ads);
    ads.Initialize();
    Recorder<NewTimedDiscount> won(ads.Resolve<IObservable<NewTimedDiscount>>());

    using enum ads::RewardedAdSourceType;
    const auto& videos = ads.Resolve<Subject<ads::IAdRewardedResultStream>>();
    // Neither a skipped video nor a completed one for another source wins anything; just the third
    // result counts.
    videos.OnNext({RevealWordDiscountUpgrade, ads::AdRewardedResultType::Skipped});
    videos.OnNext({LevelUnlock, ads::AdRewardedResultType::Completed});
    videos.OnNext({RevealWordDiscountUpgrade, ads::AdRewardedResultType::Completed});

    ASSERT_EQ(won.Values.size(), 1);
    EXPECT_EQ(won.Values[0].TimedDiscount.Type, RevealWord);
    EXPECT_EQ(won.Values[0].TimedDiscount.Duration, 15);
    ads.Dispose();
}

TEST_F(Discounts, TheCardPresentsEveryKind) {
    Launch();
    const auto& card = Template::Named("TimedDiscountCard")
                           .Instantiate(Item("Foreground/TutorialLayer"))
                           .Component<TimedDiscountPopupExposer>();
    // Each kind merely has to be accepted; the text is read after the last call, which replaces
    // the card's earlier content.
    for (const TimedDiscountType type : TimedDiscountTypes) card.SetTimedDiscount({type, 15});

    card.SetTimedDiscount({RevealWord, 15});
    Step();
    EXPECT_TRUE(Shows("50 coins instead of 100, for 15 min."));
}

}  // namespace
}  // namespace tessary::economy
