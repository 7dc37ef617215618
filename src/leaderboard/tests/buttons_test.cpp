/*
 * Plays the game through its screens to check where the leaderboard shows outside its own menu:
 * the buttons on the home, level and end screens, the new-period popup and the phone's
 * notifications. A typical test sets options, launches, books stars or moves the clock, then looks
 * at nodes, stored preferences or the requests the local server received. Options come before the
 * launch, while faults and schedules are also switched on a running game. The second fixture
 * launches in its set-up, so its tests begin with the game already running.
 */
#include "leaderboard/presentation/new_period_presentation.h"
#include "leaderboard/score/leaderboard_score.h"
#include "leaderboard/tests/leaderboard_test.h"
#include "leaderboard/tutorials/leaderboard_tutorials.h"
#include "platform/device/desktop_device.h"

namespace tessary::leaderboard {
namespace {

using economy::CurrencyUpdateReason;

constexpr auto EndButton = "EndGameMenu/Leaderboard/Button";
constexpr auto InGameButton = "InGame/HeaderZone/LeaderboardButton";
constexpr auto ScorePath = "/Leaderboard/AddScore";

class LeaderboardButtonsTest : public LeaderboardTest {
protected:
    /// The tutorial's bright frame, its zone and the padding around it, takes in the whole of a badge that stands out
    /// of the end screen's button.
    bool Framed(std::string_view badge) const {
        // A zone from (10, 10) to (50, 30) with a padding of 4 gives a frame from (6, 6) to (54,
        // 34). A rectangle lies inside it when its two opposite corners do. A hidden badge fails
        // even if its rectangle would fit.
        const Node shown = Item("EndGameMenu/Leaderboard/Root").Find(badge);
        const Rect rect = shown.WorldRect();
        const Node grey = Item("Foreground/Controllable/GreyZone");
        const Rect zone = grey.Find("zone").WorldRect();
        const Vec2 padding = Vec2{1, 1} * grey.Get("padding").AsNumber();
        const Rect frame{zone.Min - padding, zone.Max + padding};
        return shown.IsActiveInHierarchy() && frame.Contains(rect.Min) && frame.Contains(rect.Max);
    }
};

TEST_F(LeaderboardButtonsTest, TheLevelThatUnlocksTheLeaderboardIsTheFirstToCount) {
    UnlockAt(2);
    Launch();
    Play(1);
    // One level is still short of the two needed, so the server must not have heard of the
    // leaderboard at all. The second level, played next, both unlocks it and posts its own stars.
    EXPECT_THAT(Services().Requests("/Leaderboard"), testing::IsEmpty());
    EXPECT_FALSE(IsVisible(EndButton));

    PlayUntil(EndButton);
    EXPECT_EQ(Services().Requests(ScorePath).size(), 1U);
    Until(GotIt);
    Wait(0.5);
    // The period ends on 5 March at midnight, so this text puts the clock at about 11:00 on 1
    // March.
    EXPECT_TRUE(Shows("03d 13h"));
    EXPECT_TRUE(Framed("rankBadge"));
    TapWhenReady(EndButton);
    Until(OwnRow);
    Wait(0.5);
    Back();
    Until("EndGameMenu");
    TapWhenReady("EndGameMenu/NextLevelButton");  // No second tutorial is in the way.

    Until(InGameButton);
    // The chest's tooltip may or may not come up first. The condition taps it away while stepping,
    // because waiting for it outright would hang when it stays away.
    ASSERT_TRUE(StepUntil([this] {
        if (CanTap("TreasureChest/Tooltip/Button")) Tap("TreasureChest/Tooltip/Button");
        return Resolve<IInGameLeaderboardButtonTutorialController>().IsDisplayingTutorial();
    }));
    Wait(0.5);
    TapWhenReady(GotIt);
    Wait(1);
    EXPECT_TRUE(PreferenceStore::GetBool("leaderboard_in_game_button_tutorial_shown"));
    TapWhenReady(InGameButton);
    Until(OwnRow);
    LeaveMenu();
}

TEST_F(LeaderboardButtonsTest, MultipliedStarsRefreshTheRank) {
    // Takes back the "off" that the base fixture's constructor set, since the star multiplier
    // below is offered for an ad. It has to happen before the launch.
    Options.Settings.erase("ads.enabled");
    Options.Config["ad_video_service_in_game_min_level_completed_to_fetch"] = "0";
    Options.Config["ad_video_service_in_game_level_min"] = "9999";
    Launch();
    Play(2);
    Until("EndGameMenu/StarMultiplierButton");
    // These stars are enough for first place, yet the end screen keeps its earlier rank. That
    // makes the change to "#1" after the tap the work of the multiplier and not of this booking.
    Score(WinningScore);
    const auto isFirst = [this] {
        return Item("EndGameMenu/Leaderboard/Root").Find("rankText").Get("text").AsString() == "#1";
    };
    EXPECT_FALSE(isFirst());
    TapWhenReady("EndGameMenu/StarMultiplierButton");
    EXPECT_TRUE(StepUntil(isFirst));
}

TEST_F(LeaderboardButtonsTest, InsideALevelItNeedsAScoreInTheRunningPeriod) {
    Launch();
    Score(1);
    // The single star was booked in the first period. An hour after that period's end it no longer
    // counts for the button.
    SetClock(EndOfFirstPeriod.AddHours(1));
    TapWhenReady("SplashMenu/PlayButton");
    Until("InGameMenu");
    Wait(2);
    EXPECT_FALSE(IsVisible(InGameButton));
}

TEST_F(LeaderboardButtonsTest, AtTheEndOfALevelItAnnouncesAResultWhenNoPeriodRuns) {
    Launch();
    WinPeriod();
    // The win has already moved the clock an hour past the period's end. With no period running,
    // the button has a result to announce and no countdown to show.
    Services().SetSchedule(Schedule::BetweenPeriods);
    PlayUntil(EndButton);
    Until(GotIt);
    EXPECT_TRUE(Shows("Results"));
    EXPECT_TRUE(Framed("resultBadge"));
    // The value kept is the season's id, 3910, which marks whose result was announced.
    EXPECT_EQ(PreferenceStore::GetLong("endGameLeaderboardLastResultShown"), Season);
}

TEST_F(LeaderboardButtonsTest, ASilentServerOnlyDelaysTheEndOfALevel) {
    Launch();
    // Set after the launch, so start-up is undisturbed and the group request alone goes
    // unanswered. The next-level button must come within the limit of 20, without the leaderboard
    // button.
    Services().SetFault(Fault::Silent, "/Leaderboard/GetCurrentGroup");
    PlayUntil("EndGameMenu/RootCanvasGroup");
    EXPECT_TRUE(StepUntil([this] { return CanTap("EndGameMenu/NextLevelButton"); }, 20));
    EXPECT_FALSE(IsVisible(EndButton));
}

TEST_F(LeaderboardButtonsTest, OnlyALevelsStarsArePostedAndNobodyWaitsLongForThem) {
    Launch();
    const Recorder reports(Resolve<ILeaderboardScoreIncreasedStream>());
    // Each of these three bookings breaks one condition: the first has the default reason, the
    // second an amount of zero, the third the wrong currency. A posted score needs all three to be
    // right.
    Book(CurrencyType::Stars, 5);
    Book(CurrencyType::Stars, 0, CurrencyUpdateReason::EndGameStars);
    Book(CurrencyType::Coins, 5, CurrencyUpdateReason::EndGameStars);
    Wait(1);
    EXPECT_THAT(Services().Requests(ScorePath), testing::IsEmpty());

    Services().SetFault(Fault::Silent, ScorePath);
    Book(CurrencyType::Stars, 12, CurrencyUpdateReason::EndGameStarsRewardedAd);
    // The server never answers, so the report can't wait for it. Nothing may come out by 0.7
    // seconds after the booking, and one report must be there by 0.8.
    Wait(0.7);
    EXPECT_THAT(reports.Values, testing::IsEmpty());
    Wait(0.1);
    EXPECT_EQ(reports.Values.size(), 1U);
}

TEST_F(LeaderboardButtonsTest, TheHomeButtonShowsThatThePhoneIsOffline) {
    Launch();
    // The network goes after the launch, so the button has to notice a change. Opening and leaving
    // the menu brings the home screen back in that state.
    Resolve<DesktopDevice>().Network = NetworkReachability::NotReachable;
    OpenMenu();
    LeaveMenu();
    EXPECT_FALSE(Item(HomeButton).Get("online").AsBool());
    EXPECT_FALSE(IsVisible("SplashMenu/Rankings/RemainingTimer/Root"));
}

TEST_F(LeaderboardButtonsTest, TheHomeButtonRestsInASeasonWithoutPeriods) {
    Launch();
    // Each call queues a single answer, so several are laid in for the repeated requests of a
    // relaunch. The season in them has an empty period list.
    for (int i = 0; i < 9; ++i)
        AnswerOk("/Config/GetActiveSeasons", R"({"s":1,"cs":[{"sid":3910,"lt":1,"rs":9999,"np":[]}]})");
    Relaunch();
    Wait(2);
    EXPECT_FALSE(IsVisible("SplashMenu/Rankings/RemainingTimer/Root"));
    EXPECT_TRUE(CanTap("SplashMenu/PlayButton"));
}

TEST_F(LeaderboardButtonsTest, TheOptionalPresentationComesOnceForAPeriod) {
    Launch();
    const auto presentation = GetEngine().SceneContainer().Create<LeaderboardNewPeriodPresentationPopupController>();
    // The recorder listens before the controller is initialized, so an early request is not
    // missed. The controller was created by hand, which is why the test initializes and disposes
    // it itself.
    const Recorder<menus::WantToShowPopup> requests(*presentation);
    presentation->Initialize();
    Play(2);
    presentation->Dispose();
    EXPECT_EQ(requests.Values.size(), 1U);
}

class LeaderboardNotificationsTest : public LeaderboardTest {
protected:
    // These are the keys under which the notification centre files the start of a period and its
    // result.
    static constexpr int Start = 9;
    static constexpr int Result = 10;

    void SetUp() override {
        Launch();
        // Goes through the real menus to flip the notification switch, because the tests below
        // expect notifications to be scheduled.
        TapWhenReady("SplashMenu/BurgerMenuButton");
        TapWhenReady("BurgerMenu/OptionsButton");
        TapWhenReady("OptionsMenu/ToggleDailyRewardNotificationsButton");
        Wait(1);
    }

    const auto& Scheduled() const { return Resolve<DesktopNotificationCenter>().Scheduled; }
};

TEST_F(LeaderboardNotificationsTest, LeavingSchedulesBothAndComingBackCancelsThem) {
    // A stored time that can't be parsed must count as no time: the result is not scheduled, and
    // the start still is.
    PreferenceStore::SetString("Leaderboard_PeriodResult_NotificationTime", "not a date");
    SetFocus(false);
    EXPECT_TRUE(Scheduled().contains(Start));
    EXPECT_FALSE(Scheduled().contains(Result));
    SetFocus(true);

    Score(1);
    SetFocus(false);
    EXPECT_EQ(Scheduled().at(Start).Title, "A new round has begun!");
    // The result is announced no earlier than 299 seconds after the period's end, so from 00:04:59
    // on 5 March.
    EXPECT_GE(Scheduled().at(Result).FireTime, EndOfFirstPeriod.AddSeconds(299));
    SetFocus(true);
    EXPECT_FALSE(Scheduled().contains(Start) || Scheduled().contains(Result));
}

TEST_F(LeaderboardNotificationsTest, TheStartOfTheNextSeasonDoesNotSlip) {
    const auto noted = [] { return PreferenceStore::GetString("Leaderboard_PeriodStart_NotificationTime"); };
    Services().SetSchedule(Schedule::BetweenSeasons);
    Relaunch();
    Wait(1);
    const std::string first = noted();
    EXPECT_THAT(first, testing::StartsWith("2027-03-29T00:00:00"));

    // Two days later the game looks at the calendar again. The noted start must stay the same text
    // to the letter, not move along with the clock.
    SetClock({2027, 3, 3});
    OpenMenu();
    LeaveMenu();
    EXPECT_EQ(noted(), first);
}

}  // namespace
}  // namespace tessary::leaderboard
