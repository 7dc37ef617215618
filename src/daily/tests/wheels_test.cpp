/*
 * Plays the daily wheel and the premium wheel through the real menus: a test starts the game,
 * opens a wheel, spins it and compares the prize under the pointer with the balance, the spins
 * left and the visits counted. Debug controllers fix the next prize where a test needs a certain
 * one, and have to be told before the spin starts. Values in Options have to be set before the
 * game starts, while the clock, the focus and the ad behaviour are changed as it runs.
 */
#include "daily/premium/premium_daily_reward.h"
#include "daily/tests/daily_test.h"
#include "daily/wheel/daily_reward.h"
#include "debug/cheats/cheat_streams.h"
#include "debug/cheats/wheel_cheats.h"
#include "economy/discounts/timed_discounts.h"
#include "economy/reveal/animation_rewards.h"
#include "menus/popups/back_button_popup_controller.h"
#include "platform/device/desktop_device.h"

namespace tessary::daily {
namespace {

using debug::NextDailyReward;
using debug::NextPremiumDailyReward;
using economy::CurrencyType;

constexpr const char* SpinButton = "DailyReward/SpinButton";
constexpr const char* VideoButton = "DailyReward/VideoButton";
constexpr const char* CloseButton = "DailyReward/BackButton";
constexpr const char* PremiumSpinButton = "PremiumDailyReward/SpinButton";
constexpr const char* PremiumCloseButton = "PremiumDailyReward/BackButton";

class WheelTest : public DailyTest {
protected:
    // Lets the wheel open after one level instead of the built-in three.
    WheelTest() { Options.Config["daily_bonus_min_level_to_show"] = "1"; }

    void OpenWheel() {
        Until("SplashMenu");
        Wait(2);
        Click("SplashMenu/DailyRewardButton");
        Until("DailyReward");
    }

    void StartAtWheel() {
        StartAtHome();
        OpenWheel();
    }

    void WaitUntilTappable(std::string_view id) {
        // A failed ASSERT_TRUE leaves only this function; the calling test goes on and may report
        // further failures that follow from this one.
        ASSERT_TRUE(StepUntil([&] { return CanTap(id); })) << id;
    }

    void Spin(std::string_view button = SpinButton) {
        Click(button);
        // Gives the spin time to begin, since the close button could otherwise still pass as
        // tappable from before the click.
        Wait(1);
        WaitUntilTappable(CloseButton);
    }

    /// Ends the first visit, which is followed by the offer of reminders.
    void Leave(std::string_view answer = "Popup/Choice/DeclineButton") {
        Click(CloseButton);
        Until("DailyRewardAskNotifications");
        Click(answer);
        WaitForPopupsToClose();
    }

    /// The picture and label that are drawn highest on the wheel.
    std::string UnderPointer(const std::string& wheelId = "DailyReward/Wheel") const {
        std::string prize;
        double highest = -1e9;
        for (const Node& segment : Item(wheelId).FindAll("Segment")) {
            const Node picture = segment.Find("picture");
            // A larger Y is higher up. Of two pictures at the same height the later one wins.
            if (picture.Position().Y < highest) continue;
            highest = picture.Position().Y;
            // A segment without a label text keeps the space, which is why tests expect "gift " or
            // "chest ".
            prize = picture.Get("name").AsString() + " " + segment.Find("label").Get("text").AsString();
        }
        return prize;
    }

    void Choose(NextDailyReward reward) const {
        Resolve<debug::IDebugConsoleDailyRewardController>().SetNextReward(reward);
    }
    // Looks the controller up at each call, so a test that restarts the game holds no reference
    // from before.
    IDailyRewardAvailableController& Spins() const { return Resolve<IDailyRewardAvailableController>(); }
    int Visits() const { return Resolve<IDailyRewardCountController>().Count().Value(); }
};

TEST_F(WheelTest, ItOpensOnceThreeLevelsAreCompleted) {
    // Without the fixture's value the built-in level applies: 2 completed levels are too few, 3
    // are enough.
    Options.Config.erase("daily_bonus_min_level_to_show");
    StartAtHome();
    for (const int completed : {2, 3}) {
        Resolve<debug::IDebugConsoleLastCompletedLevelIdController>().SetLastLevelIndex(completed);
        EXPECT_EQ(Resolve<IDailyRewardStatusController>().Available().Value(), completed == 3);
    }
}

TEST_F(WheelTest, ItStopsOnWhatItPaysUntilTheVideoSpinsRunOut) {
    const struct {
        NextDailyReward Reward;
        CurrencyType Currency;
        int Amount;
        const char* Segment;
    } spins[] = {{NextDailyReward::Coin, CurrencyType::Coins, 15, "coin 15"},
                 {NextDailyReward::Hint, CurrencyType::BonusHint, 1, "hint 1"},
                 {NextDailyReward::RevealWord, CurrencyType::BonusRevealWord, 1, "reveal 1"},
                 {NextDailyReward::TripleStars, CurrencyType::TripleStars, 1, "gift "},
                 {NextDailyReward::TripleHint, CurrencyType::BonusTripleHint, 1, "triple-hint 1"},
                 {NextDailyReward::TimedDiscountHint, CurrencyType::BonusHint, 0, "gift "}};
    StartAtWheel();
    // While the free spin is unused the back key leaves the wheel open; the first spin below still
    // finds its button.
    Back();
    // Counts the free spin together with the five video spins. It is 6 only before the first
    // round, which therefore uses the free button, and reaches 0 after the sixth.
    int left = 6;
    for (const auto& [reward, currency, amount, segment] : spins) {
        const int before = Balance(currency);
        Choose(reward);
        Spin(left == 6 ? SpinButton : VideoButton);
        EXPECT_EQ(Balance(currency), before + amount) << segment;
        EXPECT_EQ(UnderPointer(), segment);
        EXPECT_EQ(Spins().RewardedAdSpinAvailableCount(), --left);
    }
    // The last prize adds nothing to a balance, hence its amount of 0; what it pays is this
    // running discount.
    EXPECT_TRUE(Resolve<economy::ITimedDiscounts>().IsActive(economy::TimedDiscountType::RevealLetter));
    EXPECT_FALSE(IsVisible(VideoButton));
    // The game began at 10:00 and the wait is eight hours, so a little under eight remain.
    EXPECT_TRUE(ShowsTextWith("Next free spin in 07h"));
}

TEST_F(WheelTest, ADrawnAmountOfCoinsHasItsOwnSegment) {
    // The entry with the greatest weight, 5000, has an empty reward and must not be drawn. Two
    // others weigh 0, which leaves 1500 coins as the one possible result.
    Options.Config["daily_bonus_values"] = R"({"rws":[{"rw":{"rt":1,"rc":{"ct":1,"ca":7}},"pc":0},
        {"rw":{"rt":77,"rc":{}},"pc":5000}, {"rw":{"rt":1,"rc":{"ct":1,"ca":8}},"pc":0},
        {"rw":{"rt":1,"rc":{"ct":1,"ca":1500}},"pc":1000}]})";
    StartAtWheel();
    const int coins = Coins();
    Spin();
    EXPECT_EQ(Coins(), coins + 1500);
    EXPECT_EQ(UnderPointer(), "coins-pile 1,500");
}

TEST_F(WheelTest, TheFreeSpinComesBackAfterEightHoursOfTheDeviceClock) {
    StartAtWheel();
    Spin();
    Leave();
    // The spin was used shortly after 10:00. Neither a clock set back to the day before nor one at
    // 17:59 may bring the next one.
    for (const DateTime tooEarly : {DateTime(2027, 5, 18), DateTime(2027, 5, 19, 17, 59)}) {
        SetClock(tooEarly);
        Wait(2);
        EXPECT_FALSE(Spins().FreeSpinAvailable());
        EXPECT_FALSE(Shows("FREE"));
    }
    SetClock(DateTime(2027, 5, 19, 18, 1));
    Wait(2);
    EXPECT_TRUE(Shows("FREE"));
    // A new interval restores the full count, not just the free spin.
    EXPECT_EQ(Spins().RewardedAdSpinAvailableCount(), 6);

    OpenWheel();
    Spin();
    Back();
    WaitForPopupsToClose();
    EXPECT_EQ(Popup(), "") << "reminders are offered only once";
    EXPECT_EQ(Visits(), 2);
}

TEST_F(WheelTest, QuittingWhileItTurnsKeepsTheRewardAndUsesTheSpin) {
    StartAtWheel();
    const int coins = Coins();
    Choose(NextDailyReward::Coin);
    // Clicks directly instead of calling Spin, which would wait for the wheel to stop.
    Click(SpinButton);
    Wait(1);
    Restart();
    OpenWheel();
    WaitUntilTappable(CloseButton);
    EXPECT_FALSE(IsVisible(SpinButton));
    // The prize is already paid and saved when the wheel starts to turn, so the restart neither
    // loses it nor gives the spin back.
    EXPECT_EQ(Coins(), coins + 15);
    EXPECT_EQ(Spins().RewardedAdSpinAvailableCount(), 5);
    EXPECT_EQ(
        PreferenceStore::GetString("DailyReward_ConsumeBoxInfo"),
        R"({"BoxList":[{"BoxIndex":0,"Rewardable":{"rt":1,"rc":{"ct":1,"ca":15}}}],"PossibleRewards":[],"SeenAds":false})");

    // A stored time that cannot be read must not lock the player out: the next check grants a free
    // spin.
    PreferenceStore::SetString("DailyReward_LastConsumedDateTime", "some day");
    Spins().CheckAvailability();
    EXPECT_TRUE(Spins().FreeSpinAvailable());
}

TEST_F(WheelTest, ASkippedOrFailedVideoReturnsToTheChoices) {
    StartAtWheel();
    Spin();
    Click(VideoButton);
    SkipVideo();
    WaitUntilTappable(VideoButton);

    Resolve<ads::DesktopAdSdk>().Behaviour = ads::DesktopAdBehaviour::FailToShow;
    Click(VideoButton);
    Until("RewardedAdErrorDailyReward");
    // Drops the errors of the failed video.
    TakeErrors();
    Click("Popup/NextButton");
    WaitUntilTappable(CloseButton);
    // The free spin took the count from 6 to 5; neither the skipped nor the failed video lowers it
    // further.
    EXPECT_EQ(Spins().RewardedAdSpinAvailableCount(), 5);
    EXPECT_EQ(Visits(), 0);
}

TEST_F(WheelTest, LeavingTheAppSchedulesAReminderOutsideTheQuietHours) {
    Options.Now = DateTime(2027, 5, 19, 21);
    StartAtWheel();
    Spin();
    Leave("Popup/Choice/AcceptButton");
    Wait(2);

    // Kept as a reference, so the checks below see the entries come and go with the focus.
    const auto& scheduled = Resolve<DesktopNotificationCenter>().Scheduled;
    SetFocus(false);
    ASSERT_TRUE(scheduled.contains(7));
    EXPECT_EQ(scheduled.at(7).Title, "Your free spin is ready!");
    // Eight hours after 21:00 would be about 05:00, so the reminder moves to 08:00 on the 20th.
    EXPECT_EQ(scheduled.at(7).FireTime.ToString("dd HH"), "20 08");
    SetFocus(true);
    EXPECT_FALSE(scheduled.contains(7));

    SetClock(DateTime(2027, 5, 20, 9));
    Wait(2);
    SetFocus(false);
    EXPECT_FALSE(scheduled.contains(7)) << "a free spin is waiting";
}

TEST_F(WheelTest, ClosedFromOutsideItIgnoresTheBackKeyAndOpensAgain) {
    StartAtWheel();
    Spin();
    // Closes the popup without its own button, so this does not count as a visit.
    Resolve<menus::BackButtonPopupController>().ClosePopup(menus::PopupType::DailyReward);
    WaitForPopupsToClose();
    Wait(1);
    Back();
    // The back key now reaches the home menu, which asks whether to quit; the second press
    // dismisses that question.
    Until("ApplicationQuit");
    EXPECT_EQ(Visits(), 0);
    Back();

    OpenWheel();
    // The first visit was not counted, so the offer of reminders still follows this one.
    Leave();
    EXPECT_EQ(Visits(), 1);
}

TEST_F(WheelTest, ARewardWithoutARevealReturnsToTheChoices) {
    StartAtWheel();
    Choose(NextDailyReward::Shuffle);
    Spin();
    EXPECT_TRUE(Logged("cannot show its reward"));
    // Works only if the close button came back after the error.
    Leave();
}

class PremiumWheelTest : public WheelTest {
protected:
    void StartAtPremiumWheel(int spins) {
        // Switches the daily wheel off, so the premium one has to work without it. The spins are
        // added before the popup opens.
        Options.Config["daily_bonus_available"] = "false";
        StartAtHome();
        for (int i = 0; i < spins; ++i) Cheats().AddSpin();
        Cheats().OpenPremiumDailyRewardPopup();
        WaitUntilTappable(PremiumCloseButton);
    }

    void WaitForSpinToEnd() {
        Wait(1);
        WaitUntilTappable(PremiumCloseButton);
    }

    debug::IDebugConsolePremiumDailyRewardController& Cheats() const {
        return Resolve<debug::IDebugConsolePremiumDailyRewardController>();
    }
    int PremiumSpins() const { return Resolve<IPremiumDailyRewardStatusController>().GetStatus().SpinAvailable; }
    std::string Prize() const { return UnderPointer("PremiumDailyReward/Wheel"); }
};

TEST_F(PremiumWheelTest, EachSpinPaysItsSegmentAndOneThatArrivesStartsAtOnce) {
    StartAtPremiumWheel(1);
    const int coins = Coins();
    const int hints = Balance(CurrencyType::BonusHint);
    const auto& reveal = Resolve<IReadOnlyReactiveProperty<economy::AnimationRewardsStatus>>();

    Cheats().SetNextReward(NextPremiumDailyReward::Bundle);
    Click(PremiumSpinButton);
    // Pressed during the spin, the back key must not close the wheel.
    Back();
    WaitForSpinToEnd();
    EXPECT_EQ(Prize(), "chest ");
    EXPECT_EQ(reveal.Value().Type, economy::AnimationType::Bundle);
    EXPECT_EQ(Coins(), coins + 1400);
    EXPECT_EQ(Balance(CurrencyType::BonusHint), hints + 2);
    EXPECT_FALSE(IsVisible(PremiumSpinButton));

    // The prize is chosen before the spin is added, because with the wheel open and empty a new
    // spin starts without a click.
    Cheats().SetNextReward(NextPremiumDailyReward::Hint);
    Cheats().AddSpin();
    WaitForSpinToEnd();
    EXPECT_EQ(Prize(), "hint 20");
    // The 2 hints of the bundle and the 20 of this spin.
    EXPECT_EQ(Balance(CurrencyType::BonusHint), hints + 22);
    EXPECT_EQ(PremiumSpins(), 0);
}

TEST_F(PremiumWheelTest, TheBackKeyClosesTheInformationBeforeTheWheel) {
    Options.Settings["links.premium_wheel_page"] = "https://example.com/wheel";
    StartAtPremiumWheel(0);
    Click("PremiumDailyReward/InformationButton");
    Click("PremiumDailyReward/MoreInfoButton");
    EXPECT_EQ(Resolve<DesktopShell>().OpenedUrls, std::vector<std::string>{"https://example.com/wheel"});
    // Closes only the information; the wheel's own close button can then be clicked.
    Back();
    Click(PremiumCloseButton);
    WaitForPopupsToClose();
    EXPECT_NE(Popup(), "DailyReward") << "it was not opened from there";
}

TEST_F(PremiumWheelTest, TheDailyWheelLeadsToItAndComesBack) {
    StartAtWheel();
    Cheats().AddSpin();
    Spin();
    Click("DailyReward/PremiumButton");
    Click(PremiumSpinButton);
    WaitForSpinToEnd();
    Click(PremiumCloseButton);
    WaitUntilTappable(CloseButton);
    // The one premium spin is used up, so the way there is closed again.
    EXPECT_FALSE(CanTap("DailyReward/PremiumButton"));
    // Going to the premium wheel and back does not count as leaving the daily one.
    EXPECT_EQ(Visits(), 0);
}

TEST_F(PremiumWheelTest, AnEmptyEntryCostsNoSpinAndTheButtonsLiveOn) {
    // The only entry has no usable reward, so the draw is certain to hit it.
    Options.Config["premium_daily_bonus_values"] = R"({"confs":[{"rws":[{"rt":77,"rc":{}}],"pc":1}]})";
    StartAtPremiumWheel(1);
    Click(PremiumSpinButton);
    EXPECT_TRUE(Logged("Rewards are null or empty !"));
    EXPECT_EQ(PremiumSpins(), 1);
    // The back key still works after the failed spin, unlike during a running one.
    Back();
    WaitForPopupsToClose();
}

TEST_F(PremiumWheelTest, AnUnusableTableGivesWayToTheBuiltInOne) {
    // The first text is not valid JSON; the second is, but holds no rewards.
    for (const char* table : {"{oops", "{}"}) {
        Options.Config["daily_bonus_values"] = Options.Config["premium_daily_bonus_values"] = table;
        StartAtPremiumWheel(0);
        // One error for each of the two tables.
        EXPECT_EQ(TakeErrors().size(), 2U);
        EXPECT_TRUE(Shows("1,300"));
        EXPECT_EQ(Resolve<IDailyRewardConfigurationController>().Configuration().Value().RewardsAndWeights.size(), 12U);
        // The tables are set before a start, so each round needs a game of its own.
        Quit();
    }
}

}  // namespace
}  // namespace tessary::daily
