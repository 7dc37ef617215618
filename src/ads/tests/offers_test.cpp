/*
 * Plays the game through its screens to test the offers that trade a video for currency: the
 * in-game button, the popup after the shop and the star multiplier at a level's end. A test sets
 * its options, starts the game, takes offers while the desktop SDK behaves in a chosen way, and
 * reads the payments from the recorded currency updates by their reason. StartAndRecord must come
 * before Paid, which reads the recorder that it creates.
 */
#include "ads/tests/ads_game_test.h"
#include "economy/currencies/currencies.h"
#include "economy/discounts/timed_discounts.h"
#include "endgame/menu/end_game_level_info_service.h"
#include "platform/enum_name.h"
#include "platform/storage/preference_store.h"

namespace tessary::ads {
namespace {

using namespace testing;
using economy::CurrencyType;
using economy::CurrencyUpdateReason;
using economy::TimedDiscountType;

constexpr const char* VideoButton = "InGame/Bonus/Ads";
constexpr const char* PostShopButton = "PostShopPopup/RewardedButton";
constexpr const char* MultiplierButton = "EndGameMenu/StarMultiplierButton";
constexpr const char* GotIt = "Foreground/MessageBox/GotItButton";

class OffersTest : public AdsGameTest {
protected:
    void StartAndRecord() {
        StartAtHome();
        // Made after the start, so currency given out while the game starts is not counted.
        updates.emplace(Resolve<economy::ICurrencyUpdateStream>());
    }

    std::vector<int> Paid(CurrencyUpdateReason reason) const {
        std::vector<int> amounts;
        for (const economy::CurrencyUpdate& update : updates->Values) {
            if (update.Reason == reason) amounts.push_back(update.Amount);
        }
        return amounts;
    }

    /// Goes on until the game has answered that a video fails or is skipped.
    void TakeOfferInVain(const char* button, bool fails) {
        Sdk().Behaviour = fails ? DesktopAdBehaviour::FailToShow : DesktopAdBehaviour::Normal;
        TapWhenReady(button);
        if (fails) {
            Until("RewardedAdErrorDefault");
            TapWhenReady("Popup/NextButton");
        } else {
            TapWhenReady("DesktopAd/CloseButton");
        }
        // A closed video counts as skipped only two seconds later, so the wait must outlast that
        // before the behaviour changes back.
        Wait(3);
        Sdk().Behaviour = DesktopAdBehaviour::Normal;
    }

    /// With a second, impatient tap.
    void TakeOffer(const char* button) {
        TapWhenReady(button);
        // Taps the same spot without waiting; a double payment would show up in Paid.
        Tap(ToPixels(Item(button).WorldRect().Center()));
        Wait(15);
    }

    void VisitShop() {
        TapWhenReady("ForegroundMenu/ShopButton");
        Until("ShopMenu");
        Back();
        Wait(2);
    }

    int Score() const { return Resolve<endgame::EndGameLevelInfoService>().LastGameResult().Score; }

    std::optional<Recorder<economy::CurrencyUpdate>> updates;
};

TEST_F(OffersTest, TheInGameButtonIsExplainedOnceAndPaysOnlyForAWholeVideo) {
    Options.Config["ad_video_service_in_game_level_min"] = "2";
    Options.Config["ad_video_service_reward_currency_1"] = "40";
    StartAndRecord();
    Tap("SplashMenu/PlayButton");
    Wait(4);
    // The button needs level 2, and this is level 1.
    EXPECT_FALSE(IsVisible(VideoButton));

    Play(1);
    Tap("EndGameMenu/NextLevelButton");
    Until(GotIt);
    Wait(1);
    EXPECT_TRUE(Shows("Earn 40 coins for every video you watch!"));
    Tap(GotIt);
    Wait(1);

    for (const bool fails : {false, true}) TakeOfferInVain(VideoButton, fails);
    EXPECT_THAT(Paid(CurrencyUpdateReason::EarnFromInGameAd), IsEmpty());
    TakeOffer(VideoButton);
    EXPECT_THAT(Paid(CurrencyUpdateReason::EarnFromInGameAd), ElementsAre(40));
    EXPECT_TRUE(CanTap(VideoButton));

    Sdk().Behaviour = DesktopAdBehaviour::NoFill;
    // Plays the video that is already loaded. NoFill then leaves it without a successor, and the
    // button goes.
    TakeOffer(VideoButton);
    EXPECT_FALSE(IsVisible(VideoButton));
}

TEST_F(OffersTest, ThePostShopOfferPaysOnlyForAWholeVideoAndThenCloses) {
    StartAndRecord();
    for (const bool fails : {false, true}) {
        VisitShop();
        TakeOfferInVain(PostShopButton, fails);
        EXPECT_EQ(Popup(), "");
    }
    VisitShop();
    Back();
    Wait(1);
    EXPECT_EQ(Popup(), "");
    EXPECT_THAT(Paid(CurrencyUpdateReason::EarnFromPostShopRewarded), IsEmpty());

    VisitShop();
    TakeOffer(PostShopButton);
    EXPECT_THAT(Paid(CurrencyUpdateReason::EarnFromPostShopRewarded), ElementsAre(25));
    EXPECT_EQ(Popup(), "");
}

TEST_F(OffersTest, WithoutFillNothingIsOffered) {
    // Set as an option because the SDK must already refuse its first load, and Sdk() can be
    // resolved only once the game runs.
    Options.Settings["ads.desktop.behaviour"] = "NoFill";
    StartAtHome();
    VisitShop();
    EXPECT_EQ(Popup(), "");
    Play(1);
    EXPECT_TRUE(IsVisible(MultiplierButton));
    EXPECT_FALSE(Item(MultiplierButton).Get("available").AsBool());
    EXPECT_FALSE(CanTap(MultiplierButton));

    Sdk().Behaviour = DesktopAdBehaviour::Normal;
    EXPECT_TRUE(StepUntil([this] { return CanTap(MultiplierButton); }));
}

TEST_F(OffersTest, TheMultipliersTutorialFramesTheWholeButtonAndItsFactor) {
    Options.Config["ad_video_service_in_game_min_level_completed_to_fetch"] = "-1";
    StartAtHome();
    PlayUntil(MultiplierButton);
    Until(GotIt);
    Wait(1);
    const Node grey = Item("Foreground/Controllable/GreyZone");
    const Rect frame = grey.Find("zone").WorldRect();
    const double padding = grey.Get("padding").AsNumber();
    const double radius = grey.Find("frame").Get("radius").AsNumber();
    // The bright hole: the zone and its padding, with round corners.
    const auto bright = [&](Vec2 point) {
        // The nearest point of the inner rectangle, on whose corners the round corners are
        // centred. With a zone from 0 to 100, padding 10 and radius 20 it runs from 10 to 90: the
        // edge point (-10, 50) is 20 away and bright, the corner (-10, -10) is 28.3 away and dark.
        const Vec2 inner{std::clamp(point.X, frame.Min.X + radius - padding, frame.Max.X - radius + padding),
                         std::clamp(point.Y, frame.Min.Y + radius - padding, frame.Max.Y - radius + padding)};
        return (point - inner).Length() <= radius;
    };
    const Rect factor = Item("EndGameMenu/StarMultiplier/Factor").WorldRect();
    // The hole is convex, so four bright corners mean that the whole factor is bright.
    for (const Vec2 corner :
         {factor.Min, factor.Max, Vec2{factor.Min.X, factor.Max.Y}, Vec2{factor.Max.X, factor.Min.Y}})
        EXPECT_TRUE(bright(corner)) << corner.X << " " << corner.Y;
    TapWhenReady(GotIt);
}

TEST_F(OffersTest, TheMultiplierComesAfterItsLevelAndPaysOnce) {
    Options.Config["ad_video_service_in_game_min_level_completed_to_fetch"] = "1";
    StartAndRecord();
    // The first video starts loading once this level is completed, too late for its own end menu.
    Play(1);
    EXPECT_FALSE(IsVisible(MultiplierButton));
    Play(1);
    EXPECT_TRUE(PreferenceStore::HasKey("EndGame_Multiply_Score_Tutorial_Shown"));

    for (const bool fails : {false, true}) TakeOfferInVain(MultiplierButton, fails);
    TakeOffer(MultiplierButton);
    // The video doubles the stars, so what it pays is the score once more.
    EXPECT_THAT(Paid(CurrencyUpdateReason::EndGameStarsRewardedAd), ElementsAre(Score()));
    EXPECT_FALSE(IsVisible(MultiplierButton));
}

TEST_F(OffersTest, ATokenTriplesTheStarsAndIsSpentFirst) {
    StartAndRecord();
    Resolve<economy::ICurrenciesBalanceController>().TryTransaction(CurrencyType::TripleStars,
                                                                    CurrencyUpdateReason::DebugConsole, 1);
    Play(1);
    EXPECT_TRUE(Shows("+ " + std::to_string(2 * Score())));
    TakeOffer(MultiplierButton);
    // Both updates carry the same reason: first the token leaves, then the two extra scores
    // arrive. A score of 30 gives -1 and 60.
    EXPECT_THAT(Paid(CurrencyUpdateReason::EndGameStarsRewardedAd), ElementsAre(-1, 2 * Score()));
}

struct Booster {
    TimedDiscountType Type;
    int Tokens;
    // The factor on the whole score; the payment is one score less, as the level itself has paid
    // the first.
    int Multiplier;
};

class BoosterTest : public OffersTest, public WithParamInterface<Booster> {};

INSTANTIATE_TEST_SUITE_P(, BoosterTest,
                         Values(Booster{TimedDiscountType::AdFreeDoubleStars, 0, 2},
                                Booster{TimedDiscountType::AdFreeDoubleStars, 1, 3},
                                Booster{TimedDiscountType::AdFreeTripleStars, 0, 3}),
                         [](const auto& test) {
                             // The token count is part of the name because one discount type
                             // appears twice, and test names must differ.
                             return EnumName(test.param.Type) + "Tokens" + std::to_string(test.param.Tokens);
                         });

TEST_P(BoosterTest, MultipliesWithoutAVideoAndKeepsTheToken) {
    StartAndRecord();
    Resolve<economy::ITimedDiscounts>().SetNewEndDate(GetParam().Type, Resolve<IClock>().Now().AddHours(1));
    Resolve<economy::ICurrenciesBalanceController>().TryTransaction(
        CurrencyType::TripleStars, CurrencyUpdateReason::DebugConsole, GetParam().Tokens);
    Play(1);
    Wait(5);
    // With double stars and one token the factor is 3, so a score of 30 pays 60. A token spent for
    // this reason would add a -1.
    EXPECT_THAT(Paid(CurrencyUpdateReason::EndGameStarsAdFreeMultiplier),
                ElementsAre((GetParam().Multiplier - 1) * Score()));
    // No impression id has reached the SDK, so no video was shown.
    EXPECT_EQ(Sdk().ImpressionId, "");
    EXPECT_FALSE(PreferenceStore::HasKey("EndGame_Multiply_Score_Tutorial_Shown"));
}

}  // namespace
}  // namespace tessary::ads
