#include <gmock/gmock.h>

#include "driver/game_test.h"

namespace tessary {
namespace {

using TutorialBox = GameTest;

// The box counts no press while it opens, so until then its button must not look tappable.
TEST_F(TutorialBox, TakesTheFirstPressThatItLooksReadyFor) {
    constexpr const char* gotIt = "Foreground/MessageBox/GotItButton";
    Options.Config["ad_video_service_in_game_min_level_completed_to_fetch"] = "-1";
    Start();
    SkipToLevel(2);
    Until(gotIt);
    EXPECT_FALSE(CanTap(gotIt));

    TapWhenReady(gotIt);
    Wait(1);
    EXPECT_FALSE(IsVisible(gotIt));
}

}  // namespace
}  // namespace tessary
