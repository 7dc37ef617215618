/*
 * Plays cross promotions through in a launched game against the local server, from fetching a
 * schedule to closing or tapping the picture. The fixture starts a small screen, and its helpers
 * initialize the client, show a promotion and read the outcome as an error or a status. Launching
 * again within a test stands for a restart, which shows what is remembered in stored preferences.
 * Tests that need a special schedule queue it before they initialize.
 */
#include "backend/crosspromo/cross_promo.h"

#include <gmock/gmock.h>

#include "app/game.h"
#include "driver/game_test.h"
#include "platform/device/desktop_device.h"
#include "platform/storage/preference_store.h"
#include "platform/text/format.h"
#include "services/local_services.h"
#include "ui/ui_installer.h"

namespace tessary::backend::cross_promo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

constexpr auto Schedules = "/CrossPromo/GetActiveOrComingSchedules";
// The "Below" area has z 99, so blocking its taps takes an overlay that lies above even a high
// sibling. The counter's right edge ends at Style.margin - 4 from the screen's edge.
constexpr auto Screen = R"(import QtQuick
import Letterfield
Rectangle {
    anchors.fill: parent; color: "skyblue"
    TapArea { objectName: "Below"; x: 20; y: 20; z: 99; width: 80; height: 80 }
    // Where the foreground keeps the coin counter.
    Item {
        objectName: "Counter"; x: parent.width - width - Style.margin + 4; y: Style.margin + 3
        width: Style.coinCounterWidth; height: 50
    }
})";

class CrossPromoTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    void Launch() {
        Start({.InstallApp = app::InstallApp,
               .Scenes = {{Screen, [](Container& scene) { scene.Install<ui::UiKitInstaller>(); }}}});
    }

    // Builds through the resolved builder on each call, yet a second Initialize reports
    // AlreadyInitialized, so the tests count on state that outlasts a single Build.
    ICrossPromoService& Client() { return Resolve<CrossPromoServiceBuilder>().Build("g", Language::Danish, true); }

    /// Why it failed, or nothing.
    std::optional<InitializeError> Initialize() {
        const auto initialized = Client().InitializeAsync({});
        // Gives the schedule and the picture time to arrive, as Result is read below without
        // awaiting.
        Wait(0.2);
        return initialized.Result().IsOk() ? std::nullopt : std::optional(initialized.Result().UnsafeGetErr());
    }

    // Reads the result without a single frame in between, so a refusal has to be complete when
    // DisplayAsync returns. It may be called only where a refusal is expected.
    DisplayError Refusal() { return Client().DisplayAsync({}).Result().UnsafeGetErr(); }

    DisplayStatus DisplayAndTap(std::string_view id) {
        const auto displayed = Client().DisplayAsync({});
        TapWhenReady(id);
        // The tap does not finish the display by itself; the frames let it end before the result
        // is unwrapped.
        Step(2);
        return displayed.Result().UnsafeUnwrap().Status;
    }

    /// In place of the server's own, which elects everybody and shows twice.
    void ScheduleOnce(const std::string& fields) {
        // Affects the next schedule request alone. The server's address fills {0} twice and the
        // given fields, such as "id":7,"ads":49, land at {1}; doubled braces come out as single
        // ones.
        Services().AnswerOnce(
            Schedules,
            Format(
                R"({{"s":1,"r":{{"s":1,"sc":[{{"mis":9,"turl":"{0}/Promo/picture.svg","iurl":"{0}/Promo/Impression",{1}}}]}}}})",
                Services().Url(), fields));
    }
};

TEST_F(CrossPromoTest, ShowsAboveEverythingUntilItsCapAndAgainWithTheNextSchedule) {
    EXPECT_EQ(Refusal(), DisplayError::NotInitialized);
    EXPECT_EQ(Initialize(), std::nullopt);
    EXPECT_EQ(Initialize(), InitializeError::AlreadyInitialized);
    const auto request = Services().Requests(Schedules).at(0);
    EXPECT_EQ(request.Query + " " + request.Body, R"(tag_game_id=g {"gid":"g","lg":9,"p":0})");
    EXPECT_FALSE(request.Headers.contains("gameservices-leaderboard-version"));

    const auto displayed = Client().DisplayAsync({});
    // At 1.4 seconds the overlay already blocks taps but offers no way out. At 1.6 seconds the
    // close button takes a tap, so it must appear between the two.
    Wait(1.4);
    EXPECT_FALSE(CanTap("Below"));
    EXPECT_FALSE(IsVisible("CrossPromoCloseButton"));
    Wait(0.2);
    Tap("CrossPromoCloseButton");
    Step(2);
    EXPECT_EQ(displayed.Result().UnsafeUnwrap().ToString(), "Status: Closed, Id: 3910");
    EXPECT_TRUE(CanTap("Below"));

    // The second showing uses up the cap, so the next attempt is refused.
    EXPECT_EQ(DisplayAndTap("CrossPromoCloseButton"), DisplayStatus::Closed);
    EXPECT_EQ(Refusal(), DisplayError::MaxDisplayCountReached);
    // Each showing reports an impression, but the picture is fetched once and reused.
    EXPECT_THAT(Services().Requests("/Promo/Impression"), SizeIs(2));
    EXPECT_THAT(Services().Requests("/Promo/picture"), SizeIs(1));
    // The count survives the restart, and now initialization itself refuses instead of the
    // display.
    Launch();
    EXPECT_EQ(Initialize(), InitializeError::MaxDisplayCountReached);

    // In April the server offers the next schedule, for which the used-up cap no longer counts.
    SetClock(DateTime(2027, 4, 10));
    Launch();
    EXPECT_EQ(Initialize(), std::nullopt);
    EXPECT_EQ(DisplayAndTap("CrossPromoCloseButton"), DisplayStatus::Closed);
}

TEST_F(CrossPromoTest, ATapOnThePictureOpensItsAddressAndEndsThePromotion) {
    Initialize();
    EXPECT_EQ(DisplayAndTap("CrossPromoImage"), DisplayStatus::Clicked);
    EXPECT_EQ(Resolve<DesktopShell>().OpenedUrls, std::vector{Services().Url() + "/Promo/Landing"});
    EXPECT_EQ(Refusal(), DisplayError::AlreadyClicked);
    // The click is remembered across the restart too, so the promotion does not get as far as a
    // display.
    Launch();
    EXPECT_EQ(Initialize(), InitializeError::AlreadyClicked);
}

TEST_F(CrossPromoTest, ACancelledDisplayTakesItsOverlayAway) {
    Initialize();
    CancellationTokenSource menu;
    const auto displayed = Client().DisplayAsync(menu.Token());
    Wait(0.5);
    menu.Cancel();
    Step();
    // The cancellation comes back as an error value and is not thrown at the caller.
    EXPECT_EQ(displayed.Result().UnsafeGetErr(), DisplayError::InnerException);
    EXPECT_TRUE(CanTap("Below"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("[CROSS_PROMO] Display error")));
}

TEST_F(CrossPromoTest, ThePlayersDrawLastsAsLongAsTheSchedule) {
    // Plants an earlier draw of 0.5 for schedule 7, so the outcomes below do not depend on chance.
    PrefsHelper::SetAndSaveInt("cross_promo_config_id", 7);
    PrefsHelper::SetAndSaveFloat("cross_promo_display_chance", 0.5F);
    // "ads" acts as a percentage held against the stored draw: 49 gives 0.49 and misses 0.5, while
    // 50 just reaches it, so the border counts as elected. Schedule 8 has another id and calls for
    // a new draw, and its 100 lets any draw through.
    const std::pair<const char*, std::optional<InitializeError>> launches[]{
        {R"("id":7,"ads":49)", InitializeError::UserNotElected},
        {R"("id":7,"ads":50)", std::nullopt},
        {R"("id":8,"ads":100)", std::nullopt}};
    for (const auto& [schedule, outcome] : launches) {
        ScheduleOnce(schedule);
        // A fresh launch is needed for each row, since a client that has started would report
        // AlreadyInitialized.
        Launch();
        EXPECT_EQ(Initialize(), outcome) << schedule;
    }
    EXPECT_NE(PreferenceStore::GetFloat("cross_promo_display_chance"), 0.5F);
}

TEST_F(CrossPromoTest, ShowsOnlyBetweenItsDatesAndMendsAnUnusableStyle) {
    ScheduleOnce(Format(R"("id":7,"ads":100,"sts":{0},"ets":{1},"cbs":0,"cbm":-5,"ccc":"#12345","cic":"#FF000080")",
                        DateTime(2027, 3, 2).ToUnixSeconds(), DateTime(2027, 3, 4).ToUnixSeconds()));
    // Starting succeeds before the opening date, because the dates are checked when a display is
    // asked for.
    EXPECT_EQ(Initialize(), std::nullopt);
    EXPECT_EQ(Refusal(), DisplayError::NotStarted);
    SetClock(DateTime(2027, 3, 5));
    EXPECT_EQ(Refusal(), DisplayError::AlreadyEnded);

    // Steps back between the two dates, 2 and 4 March, where the display is let through.
    SetClock(DateTime(2027, 3, 3));
    Client().DisplayAsync({}).Forget();
    Until("CrossPromoCloseButton");
    // The size works out to 21.09375 and the circle is white, although the schedule sent zero, a
    // negative number and a colour of five digits.
    EXPECT_DOUBLE_EQ(Item("CrossPromoCloseCircle").Size().X, 40.0 * 540 / 1024);
    EXPECT_EQ(Item("CrossPromoCloseCircle").GetColor(), Color::FromRgb(0xffffff));
    // The last two digits of #FF000080 are the opacity: 0x80 is 128, and 128 / 255 is about 0.502,
    // within the tolerance.
    EXPECT_NEAR(Item("CrossPromoCloseIcon").GetColor().A, 0.5, 0.01);
    Tap("CrossPromoCloseButton");
    Step(2);
}

TEST_F(CrossPromoTest, TheCloseButtonStandsInTheCornerBelowTheCoinCounter) {
    Initialize();
    Client().DisplayAsync({}).Forget();
    Until("CrossPromoCloseButton");
    const Rect close = Item("CrossPromoCloseButton").WorldRect(), counter = Item("Counter").WorldRect();
    // With y pointing up, the button's top edge is Max.Y and the counter's bottom edge is Min.Y,
    // so this keeps the button wholly below.
    EXPECT_LE(close.Max.Y, counter.Min.Y) << "world y points up";
    EXPECT_GE(close.Max.X, counter.Max.X);
    Tap("CrossPromoCloseButton");
    Step(2);
}

TEST_F(CrossPromoTest, OnlyAFailedStartIsTriedAgain) {
    // With each reply spoiled the start fails, and such a failure leaves the client free to try
    // again.
    Services().SetFault(services::Fault::Garbage);
    EXPECT_EQ(Initialize(), InitializeError::InnerException);
    // Narrows the fault to the picture. The schedule is then readable, so the start succeeds and
    // the loss shows up at the display.
    Services().SetFault(services::Fault::Garbage, "/Promo/picture");
    EXPECT_EQ(Initialize(), std::nullopt);
    EXPECT_EQ(Refusal(), DisplayError::TextureNotDownloaded);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("picture.svg download failed")));

    Services().AnswerOnce(Schedules, R"({"s":1,"r":{"s":2}})");
    Launch();
    EXPECT_EQ(Initialize(), InitializeError::NoCrossPromoAvailable);
    // Learning that there is no promotion counts as a completed start, unlike the failure above,
    // so it is not asked again.
    EXPECT_EQ(Initialize(), InitializeError::AlreadyInitialized);
}

}  // namespace
}  // namespace tessary::backend::cross_promo
