/*
 * Checks the reminders that the phone shows while the player is away. The tests run the real game
 * against a simulated notification center, so they can grant or refuse permission, move the clock
 * and look at what is scheduled or displayed. Reminders need both the setting and the permission;
 * losing focus schedules them, and coming back clears them. These changes take effect in a later
 * frame, which is why a step follows a change of focus.
 */
#include "framework/notifications/notifications.h"
#include "driver/game_test.h"
#include "framework/application/application_focus.h"
#include "levels/user/user_account.h"
#include "platform/device/desktop_device.h"
#include "platform/testing/frame_test.h"
#include "platform/text/format.h"

namespace tessary::framework {
namespace {

class Reminders : public GameTest {
protected:
    void SetUp() override {
        // The expected times further down all count from this moment, 14:00 on the first of March.
        Options.Now = DateTime(2027, 3, 1, 14);
        // Without this the first launch would go into the game, and the splash menu awaited below
        // would not come up.
        Options.Config["enter_in_game_at_first_launch"] = "false";
        Start();
        UntilLoaded();
    }

    void UntilLoaded() {
        Until("SplashMenu");
        Wait(1);
    }

    void Enable() {
        Resolve<levels::IUserAccountAndPreferencesController>().DailyRewardNotificationsToggled().Set({true});
    }

    void AskPermission(NotificationPermission answer) {
        // The answer has to be in place before the request is made. The request is not awaited, so
        // the steps give it time to finish.
        Phone().Answer = answer;
        Resolve<ILocalNotificationsService>().AskForNotification({}).Forget();
        Step(2);
    }

    DesktopNotificationCenter& Phone() { return Resolve<DesktopNotificationCenter>(); }
};

TEST_F(Reminders, LeavingSchedulesSevenOutsideTheNightAndComingBackCancelsThem) {
    Enable();
    AskPermission(NotificationPermission::Allowed);
    SetFocus(false);
    Step();

    std::string schedule;
    std::set<std::string> titles;
    for (const auto& [id, reminder] : Phone().Scheduled) {
        // Leaves out the daily reward reminder and ids above 8, which follow other rules than the
        // seven counted here.
        if (NotificationType{id} == NotificationType::DailyRewardAvailable || id > 8) continue;
        schedule += Format("{0}={1:d'/'HH} ", id, reminder.FireTime);
        titles.insert(reminder.Title);
    }
    // Written as id=day/hour. Most fall at 14:00, the hour of leaving, after 1, 2, 3, 7, 10 and 14
    // days. The first is set for 08:00, when the night is over.
    EXPECT_EQ(schedule, "1=2/08 2=2/14 3=3/14 4=4/14 5=8/14 6=11/14 8=15/14 ");
    EXPECT_EQ(titles.size(), 7U);

    SetFocus(true);
    Step();
    for (const int id : {1, 2, 3, 4, 5, 6, 8}) EXPECT_FALSE(Phone().Scheduled.contains(id));
}

TEST_F(Reminders, AreNotSentAfterARefusalWhichIsRemembered) {
    Enable();
    AskPermission(NotificationPermission::Denied);
    SetFocus(false);
    Step();
    EXPECT_TRUE(Phone().Scheduled.empty());

    Restart();
    UntilLoaded();
    // The refusal outlives the restart, so the player is not asked a second time.
    EXPECT_FALSE(Resolve<ILocalNotificationsService>().MustAskNotification());
}

TEST_F(Reminders, SwitchingThemOnInTheOptionsAsksThePhone) {
    for (const char* id : {"SplashMenu/BurgerMenuButton", "BurgerMenu/OptionsButton",
                           "OptionsMenu/ToggleDailyRewardNotificationsButton"}) {
        TapWhenReady(id);
        Wait(1);
    }
    EXPECT_EQ(Phone().Permission(), NotificationPermission::Allowed);
    EXPECT_TRUE(Resolve<INotificationsController>().NotificationsStatus().Value().IsActive());
}

TEST_F(Reminders, AcceptingThemAfterTheFirstSpinAsksThePhone) {
    Options.Config["daily_bonus_min_level_to_show"] = "1";
    // The changed configuration is picked up by starting the game again.
    Restart();
    UntilLoaded();
    for (const char* id : {"SplashMenu/DailyRewardButton", "DailyReward/SpinButton", "DailyReward/BackButton"})
        TapWhenReady(id);
    Until("DailyRewardAskNotifications");
    // Showing the popup does not ask the phone yet; that happens when the player accepts.
    EXPECT_EQ(Phone().Permission(), NotificationPermission::NotRequested);

    TapWhenReady("Popup/Choice/AcceptButton");
    Wait(1);
    EXPECT_EQ(Phone().Permission(), NotificationPermission::Allowed);
}

TEST_F(Reminders, AreNotSentWhileTheSettingIsOff) {
    // Permission is granted but Enable is not called, so the setting alone holds the reminders
    // back.
    AskPermission(NotificationPermission::Allowed);
    SetFocus(false);
    Step();
    EXPECT_TRUE(Phone().Scheduled.empty());
}

TEST_F(Reminders, OneThatFallsDueIsShownUntilThePlayerIsBack) {
    Enable();
    AskPermission(NotificationPermission::Allowed);
    const Recorder focus(Resolve<IObservable<ApplicationFocus>>());
    SetFocus(false);
    Step();
    const std::string title = Phone().Scheduled.at(1).Title;
    // The moment at which the first reminder falls due.
    SetClock(DateTime(2027, 3, 2, 8));
    EXPECT_TRUE(StepUntil([&] { return Shows(title); }));

    SetFocus(true);
    Step();
    EXPECT_TRUE(Phone().Displayed.empty());
    ASSERT_EQ(focus.Values.size(), 2U);
    // Leaving has no duration to report and gives -1. Coming back reports the 18 hours from 14:00
    // to 08:00, with 20 seconds of tolerance for the time the test itself has played.
    EXPECT_EQ(focus.Values[0].DurationUnfocus, -1);
    EXPECT_NEAR(focus.Values[1].DurationUnfocus, TimeSpan::FromHours(18).TotalMilliseconds(), 20'000);
}

TEST_F(Reminders, ThoseOfTheLastRunAreClearedAtStart) {
    Enable();
    AskPermission(NotificationPermission::Allowed);
    SetFocus(false);
    Step();
    Quit();
    Options.Now = DateTime(2027, 3, 3, 10);
    Start();
    // Moving the clock past 14:00 on the second makes reminder 2 fall due, while reminder 8 is
    // still waiting for the fifteenth. It is displayed before loading has finished, and loading
    // then clears both kinds.
    SetClock(*Options.Now);
    Step();
    EXPECT_TRUE(Phone().Displayed.contains(2));
    UntilLoaded();
    EXPECT_TRUE(Phone().Displayed.empty());
    EXPECT_FALSE(Phone().Scheduled.contains(8));
}

}  // namespace
}  // namespace tessary::framework
