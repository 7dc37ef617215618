/*
 * Starts the game with settings under which rewarded videos load at once, and gives ad tests short
 * ways to reach the home menu, the desktop SDK and the state of a playing ad.
 */
#pragma once

#include <gmock/gmock.h>

#include "ads/ad_streams.h"
#include "ads/desktop/desktop_ad_sdk.h"
#include "driver/game_test.h"
#include "platform/testing/frame_test.h"

namespace tessary::ads {

/// The real game, in which videos load from the start.
class AdsGameTest : public GameTest {
protected:
    AdsGameTest() {
        Options.Config["enter_in_game_at_first_launch"] = "false";
        Options.Config["ad_video_service_in_game_min_level_completed_to_fetch"] = "0";
    }

    void StartAtHome() {
        Start();
        Until("SplashMenu");
        Wait(1.5);
    }

    DesktopAdSdk& Sdk() const { return Resolve<DesktopAdSdk>(); }
    bool IsVideoReady() const { return Resolve<IAdIsRewardedVideoReadyController>().IsRewardedVideoReady().Value(); }
    bool IsPlayingAd() const { return Resolve<IRunningAdController>().IsPlayingAd().Value(); }

    void WaitForResult() {
        // The start must be seen first: before the ad plays, the second check would pass at once.
        ASSERT_TRUE(StepUntil([this] { return IsPlayingAd(); }, 1));
        ASSERT_TRUE(StepUntil([this] { return !IsPlayingAd(); }, 10));
    }
};

}  // namespace tessary::ads
