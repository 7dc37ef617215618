/*
 * Checks when the cross-promotion overlay may appear and in which language. The fixture sets
 * progress through the debug console and brings the home menu back by way of the options menu,
 * since a return home is what shows the overlay. Most tests lower the level limit before
 * launching, so that a new player qualifies. The language mapping is tested by direct calls.
 */
#include <gmock/gmock.h>

#include "debug/cheats/cheat_streams.h"
#include "economy/testing/economy_test.h"
#include "leaderboard/cross-promo/internal/tessary_cross_promo.h"
#include "platform/engine/services.h"
#include "services/local_services.h"

namespace tessary::leaderboard {
namespace {

using backend::cross_promo::DisplayError;
using backend::cross_promo::Language;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* Overlay = "CrossPromoImage";

class CrossPromo : public economy::EconomyTest {
protected:
    void CompleteLevels(int count) const {
        Resolve<debug::IDebugConsoleLastCompletedLevelIdController>().SetLastLevelIndex(count);
    }

    void LeaveHomeAndReturn() {
        Resolve<menus::ICurrentMenuStateController>().TransitionToMenu(menus::MenuType::OptionMenu);
        Until("OptionMenu");
        Back();
        Wait(1);
    }

    /// Keeps the tutorials of the home menu out of the way.
    void LaunchAsSeasonedPlayer() {
        // A limit of -1 lets a player through who has completed nothing. It must be set before the
        // launch.
        Options.Config["cross_promo_min_level"] = "-1";
        Launch();
        Wait(1);
    }
};

TEST_F(CrossPromo, NeedsFiftyOneLevelsAndItsSwitch) {
    Launch();
    CompleteLevels(50);
    EXPECT_FALSE(Resolve<TessaryCrossPromo>().CanShowCrossPromo());
    CompleteLevels(51);
    EXPECT_TRUE(Resolve<TessaryCrossPromo>().CanShowCrossPromo());

    // Options changed on a running game need a relaunch to count. The result is read without
    // waiting, so the refusal has to be ready at once.
    Options.Config["cross_promo_available"] = "false";
    Relaunch();
    EXPECT_EQ(Resolve<TessaryCrossPromo>().ShowCrossPromo({}).Result().UnsafeGetErr(),
              DisplayError::NoCrossPromoAvailable);
}

TEST_F(CrossPromo, ShowsOnEachReturnHomeButNotAtLaunch) {
    LaunchAsSeasonedPlayer();
    EXPECT_FALSE(IsVisible(Overlay));
    const Recorder visible(Resolve<IObservable<CrossPromoVisibility>>().Select(
        [](const CrossPromoVisibility& overlay) { return overlay.isVisible; }));

    for (int visit = 0; visit < 2; ++visit) {
        LeaveHomeAndReturn();
        EXPECT_TRUE(IsVisible(Overlay));
        TapWhenReady("CrossPromoCloseButton");
        EXPECT_TRUE(StepUntil([this] { return CanTap("SplashMenu/PlayButton"); }));
    }
    // The leading false is the state at the time of subscribing. Each of the two visits then adds
    // a true when the overlay opens and a false when it is closed.
    EXPECT_THAT(visible.Values, ElementsAre(false, true, false, true, false));
}

TEST_F(CrossPromo, OutlivesTheRestartOfTheScenes) {
    LaunchAsSeasonedPlayer();
    // Reloads the first scene inside the running game, with no relaunch. The overlay must still
    // work afterwards and must not keep a level from being played.
    Resolve<ISceneLoader>().LoadScene(0);
    Until("LoadingMenu");
    Until("SplashMenu");
    LeaveHomeAndReturn();
    EXPECT_TRUE(IsVisible(Overlay));
    Play(1);
}

TEST_F(CrossPromo, AFailingServerShowsNothing) {
    // Set before the launch because the promotion is initialized during start-up. The failure must
    // leave the play button within reach.
    Services().SetFault(services::Fault::Garbage, "/CrossPromo");
    LaunchAsSeasonedPlayer();
    LeaveHomeAndReturn();
    EXPECT_FALSE(IsVisible(Overlay));
    EXPECT_TRUE(StepUntil([this] { return CanTap("SplashMenu/PlayButton"); }, 3));
    // Contains compares whole messages, so the text has to equal the logged one letter for letter.
    EXPECT_THAT(TakeErrors(), testing::Contains("Failed to initialize CrossPromo resason :InnerException"));
}

TEST_F(CrossPromo, TheLanguageComesFromTheCulture) {
    const std::pair<const char*, Language> cases[] = {{"da-DK", Language::Danish},
                                                      {"pt-BR", Language::Portuguese},
                                                      {"zh-Hans", Language::ChineseSimplified},
                                                      {"zh-Hant", Language::ChineseTraditional},
                                                      {"zh-HK", Language::ChineseTraditional}};
    // For Chinese the script decides when the tag names one. "zh-HK" has a region instead: it
    // still gives Traditional, but logs an error.
    for (const auto& [tag, language] : cases)
        EXPECT_EQ(TessaryCrossPromo::GetCrossPromoLanguageFromLang(tag).UnsafeUnwrap(), language) << tag;
    // One message in total, so the other four tags were mapped without complaint. An unsupported
    // language, tried next, is an error result and not a default.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("zh-HK")));
    EXPECT_TRUE(TessaryCrossPromo::GetCrossPromoLanguageFromLang("sv-SE").IsErr());
}

}  // namespace
}  // namespace tessary::leaderboard
