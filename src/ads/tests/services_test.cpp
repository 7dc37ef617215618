/*
 * Drives the ad services through a simulated SDK and checks what comes out on their streams. A
 * typical test sets the SDK's behaviour, attaches recorders, enables a format, starts the SDK and
 * lets frames pass before it looks at the recorded values. The load and back-off tests run once
 * for interstitials and once for rewarded ads, and the rest use the plain fixture. Sizes are
 * asserted before the first element is read, so that a missing event fails the test instead of
 * reading past the end.
 */
#include "ads/tests/services_test.h"

#include "platform/device/display.h"

namespace tessary::ads {
namespace {

using namespace testing;
using mediation::Callback;

class FullScreenFormatTest : public AdServicesTest, public WithParamInterface<mediation::AdFormat> {
protected:
    // Both services take the same call but are reached through separate interfaces, so the test
    // parameter picks one. The value tested is rewarded, and any other format goes to the
    // interstitial service.
    void Enable(bool enabled) {
        if (GetParam() == AdFormat::Rewarded) return The<IRewardedService>().Enable(enabled);
        The<IInterstitialService>().Enable(enabled);
    }

    /// The whole seconds that pass before each of the next loads.
    std::vector<int> GapsBetweenLoads(int count) {
        // Each round steps until the load counter moves and counts the frames, with 60 frames to
        // the second. A load after 250 frames gives 250 / 60 = 4. Without a load the loop ends at
        // 6000 frames and yields 100, so an expected 100 stands for no load at all.
        std::vector<int> gaps;
        for (int i = 0; i < count; ++i) {
            const int before = Sdk().Loads[GetParam()];
            int frames = 0;
            for (; Sdk().Loads[GetParam()] == before && frames < 100 * 60; ++frames) Step();
            gaps.push_back(frames / 60);
        }
        return gaps;
    }
};

INSTANTIATE_TEST_SUITE_P(, FullScreenFormatTest,
                         Values(mediation::AdFormat::Interstitial, mediation::AdFormat::Rewarded));

TEST_P(FullScreenFormatTest, LoadsOnceWhenBothEnabledAndStarted) {
    Enable(true);
    Enable(true);
    Wait(3);
    // Enabling alone must not load. The single load after the start shows both that the second
    // Enable adds none and that a loaded ad is not loaded again.
    EXPECT_EQ(Sdk().Loads[GetParam()], 0);
    StartSdk();
    Wait(30);
    EXPECT_EQ(Sdk().Loads[GetParam()], 1);
}

TEST_P(FullScreenFormatTest, FailedLoadsBackOffAcrossScenesUntilOneSucceeds) {
    Sdk().Behaviour = DesktopAdBehaviour::NoFill;
    Enable(true);
    StartSdk();
    EXPECT_THAT(GapsBetweenLoads(2), ElementsAre(1, 2));
    // The waits of the scene are cancelled in the middle of the back-off. The next gap is still 4,
    // following 1 and 2, so the pending retry and its count do not depend on the scene. From there
    // the gap doubles up to 64 and stays there.
    CancelWaits(Lifetime::Scene);
    EXPECT_THAT(GapsBetweenLoads(6), ElementsAre(4, 8, 16, 32, 64, 64));

    // One load may now succeed. Failure is switched on again before the ad is hidden, so the loads
    // that follow fail, and their gaps are 2 and 1 instead of another 64.
    Sdk().Behaviour = DesktopAdBehaviour::Normal;
    Wait(1);
    Sdk().Behaviour = DesktopAdBehaviour::FailToLoad;
    Raise(Callback::Hidden, GetParam());
    EXPECT_THAT(GapsBetweenLoads(2), ElementsAre(2, 1));

    // A retry is still due at this point, and disabling the format must stop it: 100 means that
    // 6000 frames passed without a load.
    Enable(false);
    EXPECT_THAT(GapsBetweenLoads(1), ElementsAre(100));
}

TEST_F(AdServicesTest, AnInterstitialIsSkippedUnlessEnabledAndLoaded) {
    const Recorder skipped(The<IAdInterstitialSkippedStream>());
    const Recorder shown(The<IInterstitialShownStream>());
    auto& service = The<IInterstitialService>();
    StartSdk();
    // Two requests come too early, one before the format is enabled and one while its ad is
    // loading. Each must give one skipped event and no shown event.
    service.Show("disabled");
    service.Enable(true);
    service.Show("still loading");
    Wait(1);
    // The id that Show returns is the one the SDK receives and the one the shown event carries as
    // its hash, which lets a caller match the event to the request.
    const std::string impressionId = service.Show("ready");
    Wait(1);

    EXPECT_THAT(skipped.Values, SizeIs(2));
    EXPECT_EQ(Sdk().ImpressionId, impressionId);
    ASSERT_THAT(shown.Values, SizeIs(1));
    EXPECT_EQ(shown.Values[0].Placement, "ready");
    EXPECT_EQ(shown.Values[0].Hash, impressionId);
}

TEST_F(AdServicesTest, AFailedDisplayTravelsOnTheHiddenStream) {
    const Recorder hidden(The<IInterstitialHiddenStream>());
    const Recorder errors(The<IInterstitialErrorStream>());
    // The ad loads normally and fails when it is displayed. The error code then arrives with the
    // hidden event, and the error stream stays empty.
    Sdk().Behaviour = DesktopAdBehaviour::FailToShow;
    The<IInterstitialService>().Enable(true);
    StartSdk();
    Wait(1);
    The<IInterstitialService>().Show("");
    Wait(1);

    ASSERT_THAT(hidden.Values, SizeIs(1));
    EXPECT_EQ(hidden.Values[0].ErrorInfo.ErrorCode, 3);
    EXPECT_EQ(hidden.Values[0].AdInfo.AdNetwork, "Placeholder");
    EXPECT_THAT(errors.Values, IsEmpty());
}

TEST_F(AdServicesTest, AnEventAnswersTheLatestRequestOnce) {
    const Recorder requests(The<IShowRewardedStream>());
    const Recorder completed(The<IRewardedCompletedStream>());
    const Recorder hidden(The<IRewardedHiddenStream>());
    // No request exists yet, so this reward has nothing to answer. The single completed value
    // below, with its 25 coins, shows that it was dropped.
    Raise(Callback::RewardReceived, AdFormat::Rewarded);
    The<IRewardedService>().Show("first", {1, "hint"});
    The<IRewardedService>().Show("second", {25, "coins"});
    // The second request replaces the first. Round one answers it, and round two finds it already
    // answered, so one completion and one hidden event remain. The five callbacks so far leave a
    // single warning, which names the request with id 1.
    for (int i = 0; i < 2; ++i) {
        Raise(Callback::RewardReceived, AdFormat::Rewarded);
        Raise(Callback::Hidden, AdFormat::Rewarded);
    }

    EXPECT_THAT(requests.Values, ElementsAre(Field(&RewardedRequest::Id, 0), Field(&RewardedRequest::Id, 1)));
    ASSERT_THAT(completed.Values, SizeIs(1));
    EXPECT_EQ(completed.Values[0].Reward.Amount, 25);
    EXPECT_THAT(hidden.Values, SizeIs(1));
    EXPECT_THAT(
        warnings,
        ElementsAre(HasSubstr(
            "callback for a request HasValue: True, Placement: second, Reward: Amount: 25, Type: coins, Id: 1")));

    The<IRewardedService>().Show("third", {});
    Raise(Callback::RewardReceived, AdFormat::Rewarded);
    EXPECT_EQ(completed.Values.back().Placement, "third");
}

TEST_F(AdServicesTest, ACallbackFromAnotherThreadArrivesConvertedOnTheMainOne) {
    using enum mediation::LoadState;
    const Recorder errors(The<IAdRewardedFetchErrorStream>());
    const mediation::Waterfall waterfall{"Default Waterfall", "Arm B", 120, {Failed, Failed, NotAttempted}};
    // The SDK is resolved on the main thread, in the capture, so the container is not used from
    // the other one. The join means that the event has been raised before the check for emptiness,
    // which proves that it waits for the next frame.
    std::thread([&, &sdk = Sdk()] {
        sdk.Raise({Callback::LoadFailed, AdFormat::Rewarded, "r", {}, {-7, "", "Lost", "none", waterfall}});
    }).join();
    EXPECT_THAT(errors.Values, IsEmpty());
    Step();

    // The conversion changes the waterfall: its name comes out empty, and the length is 2 because
    // the entry that was not attempted is left out of the three.
    ASSERT_THAT(errors.Values, SizeIs(1));
    EXPECT_EQ(
        errors.Values[0].ToString(),
        "AdInfo: AdUnit: r, WaterfallInfo: Name: , TestName: Arm B, FoundAd: False, LatencyMillis: 120, Length: 2, "
        "AdInfo: HasValue: False, Error: Lost, ErrorInfo: none, Code: -7, CodeString: -7");
}

TEST_F(AdServicesTest, TheBannerIsToldOnlyWhatChanges) {
    auto& banner = The<IBannerService>();
    // Taking the list also empties it, so each expectation covers just the calls since the one
    // before.
    const auto calls = [this] { return std::exchange(Sdk().BannerCalls, {}); };
    banner.DefineSize(Size::Banner728X90);
    banner.Show(Position::TopLeft, {});
    banner.Enable(true);
    banner.Show(Position::Bottom, {});
    EXPECT_THAT(calls(), IsEmpty());
    StartSdk();
    Wait(6);
    EXPECT_THAT(calls(), ElementsAre("create 7", "width 768", "show"));

    // Repeating the same position gives no call, while a new colour and position give one call
    // each. After Enable(false) has hidden the banner, Hide adds nothing, and showing it again
    // with unchanged values needs no more than a show.
    banner.Show(Position::Bottom, {});
    banner.Show(Position::Top, Color{});
    EXPECT_THAT(calls(), ElementsAre("color", "move 1"));
    banner.Enable(false);
    banner.Hide();
    EXPECT_THAT(calls(), ElementsAre("hide"));
    banner.Enable(true);
    banner.Show(Position::Top, Color{});
    EXPECT_THAT(calls(), ElementsAre("show"));
}

TEST_F(AdServicesTest, ALoadedBannerCarriesItsHeightAndTakesTheRefreshFlag) {
    const Recorder loaded(The<IAdBannerLoadedStream>());
    auto& banner = The<IAdBannerService>();
    The<DesktopDisplay>().Density = 480;
    Sdk().Tablet = true;
    banner.SetSize(Size::BannerAuto);
    banner.SetAutoRefreshEnabled(false);
    banner.Show(Position::Bottom, {});
    StartSdk();
    // With refresh switched off, one load is expected over the whole 70 seconds.
    Wait(70);

    ASSERT_THAT(loaded.Values, SizeIs(1));
    EXPECT_EQ(loaded.Values[0].HeightInDp(), 270);
    // The height in pixels is rounded up: 50 * 420 / 160 is 131.25, which gives 132.
    EXPECT_EQ((AdBannerInfo{{}, 50}.HeightInPixel(420)), 132);
}

}  // namespace
}  // namespace tessary::ads
