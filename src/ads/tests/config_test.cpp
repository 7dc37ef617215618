/*
 * Tests what the ad configuration passes on to the desktop SDK: the ad units and loads that a
 * device category allows, user ids, consent, partner bids and the ceiling with its file. The tests
 * change how the SDK or the partner behaves, or raise callbacks, let time pass, and then read the
 * calls and parameters that were recorded. PreBidTest begins with a partner that is not ready yet;
 * CeilingTest follows the earnings of one unit, which are saved between runs.
 */
#include "ads/config/ad_config.h"
#include "ads/config/internal/ceiling_data.h"
#include "ads/tests/services_test.h"
#include "platform/storage/files.h"

namespace tessary::ads {
namespace {

using namespace testing;
using namespace std::string_literals;
using mediation::Callback;

using AdConfigTest = AdServicesTest;

TEST_F(AdConfigTest, AWeakPhoneGetsNoBanner) {
    The<IAdConfig>().InitializeAds(DeviceCategory::NoBanner, {});
    The<IAdConfig>().LoadBanner({}, BannerFormat::None);
    // Six seconds outlast the five that a banner may wait for the partner, so a late banner would
    // be caught too.
    Wait(6);
    EXPECT_THAT(Sdk().Started->AdUnits, ElementsAre("i", "r"));
    EXPECT_THAT(Sdk().BannerCalls, IsEmpty());
}

TEST_F(AdConfigTest, AnExcludedPhoneLoadsNothing) {
    The<IAdConfig>().InitializeAds(DeviceCategory::Excluded, {});
    The<IAdConfig>().LoadInterstitial();
    The<IAdConfig>().LoadRewarded();
    EXPECT_THAT(Sdk().Started->AdUnits, IsEmpty());
    EXPECT_THAT(Sdk().Loads, IsEmpty());
}

TEST_F(AdConfigTest, TheSdkGetsDigestsOfTheIdsAndLateKeywords) {
    const std::string digest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    auto& service = The<IAdInitializationService>();
    service.SetUserId("abc");
    StartSdk();
    EXPECT_EQ(Sdk().UserId, digest + "_-_");
    // With the user id cleared and no ad id set yet, the SDK gets an empty string, not a bare
    // separator.
    service.SetUserId("");
    EXPECT_EQ(Sdk().UserId, "");
    service.SetAdId("abc");
    EXPECT_EQ(Sdk().UserId, "_-_" + digest);
    service.SetKeywords({"words"});
    EXPECT_THAT(Sdk().Keywords, ElementsAre("words"));
}

TEST_F(AdConfigTest, AConsentRequestThatHangsIsRepeatedOnlyAfterTenSeconds) {
    StartSdk();
    The<IAdConsent>().UpdateConsent();
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("not in a GDPR country")));

    settings.Locale = "de_DE";
    Sdk().Behaviour = DesktopAdBehaviour::NeverAnswer;
    The<IAdConsent>().UpdateConsent();
    Sdk().Behaviour = DesktopAdBehaviour::FailToShow;
    // The hanging request is 9 seconds old at the first repeat, which is therefore swallowed. At
    // 11 seconds the repeat goes out, and FailToShow makes it visible as one error. That answer
    // ends the wait, so the third request goes out at once.
    for (const int seconds : {9, 2, 0}) {
        Wait(seconds);
        The<IAdConsent>().UpdateConsent();
        Step();
        EXPECT_THAT(TakeErrors(), SizeIs(seconds == 9 ? 0 : 1));
    }
}

TEST_F(AdConfigTest, TheConsentFormAppliesByTheLocaleUnlessTheStandInIsToldOtherwise) {
    StartSdk();
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"auto", "en_US", false}, {"auto", "de_DE", true}, {"on", "en_US", true}, {"off", "de_DE", false}};
    for (const auto& [region, locale, applies] : cases) {
        settings.Values["ads.desktop.gdpr_region"] = region;
        settings.Locale = locale;
        EXPECT_EQ(The<IAdConsent>().IsConsentFormApplicable(), applies) << region << " in " << locale;
    }
}

class PreBidTest : public AdServicesTest {
protected:
    PreBidTest() {
        settings.Merge(
            "ads.pre_bid.app_id = app\nads.pre_bid.rewarded_slot = video\nads.pre_bid.banner_slot_320x50 = narrow\n"
            "ads.pre_bid.banner_slot_728x90 = wide");
        Partner().SlowToStart = true;
        StartSdk();
    }

    DesktopPreBidSdk& Partner() { return The<DesktopPreBidSdk>(); }
};

TEST_F(PreBidTest, OnlyTheFirstLoadAfterThePartnerStartedWaitsForItsBid) {
    const auto loads = [this] { return Sdk().Loads[AdFormat::Rewarded]; };
    The<IAdConfig>().LoadRewarded();
    EXPECT_EQ(loads(), 1);

    Partner().SlowToStart = false;
    // The partner now runs but has no bid; the load is held back until its answer arrives a frame
    // later, which adds the error key to the SDK's parameters.
    Partner().Bids = false;
    The<IAdConfig>().LoadRewarded();
    EXPECT_EQ(loads(), 1);
    Step();
    EXPECT_EQ(loads(), 2);
    EXPECT_THAT(Sdk().LocalExtraParameters[AdFormat::Rewarded], ElementsAre(Key("amazon_ad_error")));

    The<IAdConfig>().LoadRewarded();
    EXPECT_EQ(loads(), 3);
    // Three loads led to one request: the first came before the partner was up, and the third no
    // longer asks.
    EXPECT_THAT(Partner().Requests, ElementsAre(pre_bid::Slot{pre_bid::SlotKind::Video, "video", 320, 480}));
}

TEST_F(PreBidTest, TheLogLevelTurnsThePartnersLoggingOnOrOffAndNoOtherIsTaken) {
    auto& config = The<ExternalPartnerConfig>();
    config.Init(AdLogLevel::Debug);
    EXPECT_TRUE(Partner().Started->Logging);
    config.Init(AdLogLevel::None);
    EXPECT_FALSE(Partner().Started->Logging);

    Partner().Started.reset();
    EXPECT_THROW(config.Init(static_cast<AdLogLevel>(2)), std::out_of_range);
    EXPECT_FALSE(Partner().Started);
}

TEST_F(PreBidTest, TheBannerWaitsFiveSecondsAtMostForThePartner) {
    The<IAdConfig>().LoadBanner({}, BannerFormat::None);
    // The checks lie at 4.8 and 5.2 seconds, on either side of the limit.
    Wait(4.8);
    EXPECT_THAT(Sdk().BannerCalls, IsEmpty());
    Wait(0.4);
    EXPECT_THAT(Sdk().BannerCalls, SizeIs(1));

    Sdk().Tablet = true;
    The<IAdConfig>().LoadBanner({}, BannerFormat::None);
    Wait(2.5);
    // The partner comes up 2.5 seconds into the second wait, and by 3.2 seconds the banner has its
    // bid. The single request shows that the banner that gave up waiting never asked.
    Partner().SlowToStart = false;
    Wait(0.7);
    EXPECT_THAT(Partner().Requests, ElementsAre(pre_bid::Slot{pre_bid::SlotKind::Banner, "wide", 728, 90}));
    EXPECT_THAT(Sdk().LocalExtraParameters[AdFormat::Banner], ElementsAre(Key("amazon_ad_response")));
}

class CeilingTest : public AdServicesTest {
protected:
    /// The ceiling that the last of these impressions sent, if it sent one.
    std::string Earn(double revenue, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Sdk().ExtraParameters.clear();
            Raise(Callback::RevenuePaid, AdFormat::Rewarded, revenue);
        }
        return Ceiling();
    }

    std::string Ceiling() { return Sdk().ExtraParameters[AdFormat::Rewarded]["mCv4b"]; }

    CeilingDataCache Saved() {
        Step();
        return CeilingDataSerialization::DeserializeFromFile(path);
    }

    const std::string path = PersistentDataPath("orvane-cache/ads/c.bin");
    /// The video unit "unit", shown 12 times, whose last impressions earned 0.5 and 0.25.
    const std::string entry = "\2\4\0unit\14\0\0\0\0\0\0\0\2\x50\xc3\0\0\xa8\x61\0\0"s;
    const CeilingDataCache stored{{"unit", {AdType::Rewarded, {0.5, 0.25}, 12}}};
};

TEST_F(CeilingTest, FollowsTheBestOfTheLastFiftyAndLiftsEveryFiftieth) {
    StartSdk();
    // Nine impressions are too few to send a ceiling; the tenth sends the first one.
    EXPECT_EQ(Earn(0.001, 9), "");
    EXPECT_EQ(Earn(0.001), "10");
    EXPECT_EQ(Earn(0.5), "700");
    // The last of these is impression 50, the lifted one. Number 60 still has the 0.5 of number 11
    // among its last fifty (11 to 60); number 61 looks at 12 to 61, so the ceiling falls back to
    // 10.
    EXPECT_EQ(Earn(0.001, 39), "100000");
    EXPECT_EQ(Earn(0.001, 10), "700");
    EXPECT_EQ(Earn(0.001), "10");
}

TEST_F(CeilingTest, IsRestoredAtStartAndSavedAtMostEveryTwentySeconds) {
    CreateFolder(FolderOf(path));
    ReplaceFile(path, "\1" + entry);
    StartSdk();
    EXPECT_EQ(Ceiling(), "700");

    Earn(0.125);
    EXPECT_EQ(Saved(), stored);
    Wait(21);
    // Comes more than twenty seconds after the start, so it is saved, together with the 0.125
    // before it; read back from the file it is 0. The 1 follows five seconds later, too soon for a
    // save, so the count is 12 + 2 = 14.
    Earn(0.000004);
    Wait(5);
    Earn(1);
    EXPECT_EQ(Saved(), (CeilingDataCache{{"unit", {AdType::Rewarded, {0.5, 0.25, 0.125, 0}, 14}}}));
}

TEST_F(CeilingTest, ADamagedFileLoadsUpToTheDamage) {
    EXPECT_EQ(CeilingDataSerialization::Serialize(stored), "\1" + entry);
    EXPECT_THAT(CeilingDataSerialization::Deserialize("\2" + entry, "c.bin"), IsEmpty());
    EXPECT_THAT(CeilingDataSerialization::Deserialize("", "c.bin"), IsEmpty());

    // Bad tails after a good entry: the same unit again, another first byte, and an entry cut off
    // at each length from 1 to one short of whole. Each must leave the first entry intact and log
    // one error.
    std::vector<std::string> tails{entry, "\x09" + entry.substr(1)};
    for (size_t length = 1; length < entry.size(); ++length) tails.push_back(entry.substr(0, length));
    for (const std::string& tail : tails) {
        EXPECT_EQ(CeilingDataSerialization::Deserialize("\1" + entry + tail, "c.bin"), stored);
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    }

    CreateFolder(FolderOf(path));
    ReplaceFile(path, "\1" + entry + entry.substr(0, 3));
    EXPECT_EQ(CeilingDataSerialization::DeserializeFromFile(path), stored);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path)));
}

}  // namespace
}  // namespace tessary::ads
