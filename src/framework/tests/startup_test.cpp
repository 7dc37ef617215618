/*
 * Plays whole launches of the game and checks the loading phase: the order of its steps, the
 * progress bar, the language and landscape it picks, the counters kept across runs, and the halt
 * on damaged assets. Tests set Options before the Start or Restart that they are meant for. Those
 * that need altered content pass Start an Engine::Options whose InstallApp wraps IAssets in one of
 * the two decorators.
 */
#include "ads/desktop/desktop_ad_sdk.h"
#include "ads/rewarded/rewarded_video.h"
#include "app/game.h"
#include "driver/game_test.h"
#include "framework/application/lifetime_counters.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "levels/user/user_account.h"
#include "meta/themes/themes.h"
#include "platform/engine/handles.h"
#include "platform/engine/services.h"
#include "platform/sdk/desktop_sdks.h"
#include "platform/storage/preference_store.h"
#include "platform/testing/frame_test.h"

namespace tessary::framework {
namespace {

/// The game's assets, with one file cut short.
class DamagedAssets final : public IAssets {
public:
    // Static because Decorate is given only types, which leaves a test no constructor call to pass
    // the name through.
    static inline std::string File;

    explicit DamagedAssets(IAssets& assets) : assets(assets) {}
    std::optional<std::string> Read(std::string_view key) const override {
        // A part of the key is enough, and case matters: "gameConfiguration-it_IT" does not match
        // a key with "dailyGameConfiguration-it_IT", whose G is a capital.
        return key.contains(File) ? "Key,e" : assets.Read(key);
    }
    bool HasPicture(std::string_view key) const override { return assets.HasPicture(key); }

private:
    IAssets& assets;
};

/// The game's assets, whose first theme has an effect that sets one of its numbers twice.
class ShimmeringAssets final : public IAssets {
public:
    explicit ShimmeringAssets(IAssets& assets) : assets(assets) {}
    std::optional<std::string> Read(std::string_view key) const override {
        std::optional<std::string> text = assets.Read(key);
        if (text && key == meta::ClassicThemesAsset) {
            // Has to match the asset character for character: if it is not found, find returns
            // npos and replace throws std::out_of_range. Only the first occurrence is replaced.
            const std::string plain =
                R"("BackgroundMaterialSpecialEffect": "", "BackgroundMaterialSpecialEffectFloatParams": [])";
            text->replace(
                text->find(plain), plain.size(),
                R"("BackgroundMaterialSpecialEffect": "Shimmer", "BackgroundMaterialSpecialEffectFloatParams": )"
                R"([{"Name": "speed", "Value": 2}, {"Name": "glow", "Value": 0.5}, {"Name": "speed", "Value": 3}])");
        }
        return text;
    }
    bool HasPicture(std::string_view key) const override { return assets.HasPicture(key); }

private:
    IAssets& assets;
};

class Startup : public GameTest {
protected:
    // The Recorder is new on each call and read at once, so it holds only what the stream delivers
    // on subscription.
    bool IsLoaded() { return !Menu().empty() && !Recorder(Resolve<ILoadingCompletedStream>()).Values.empty(); }
    void Load() {
        ASSERT_TRUE(StepUntil([this] { return IsLoaded(); }));
    }
    int Loadings() {
        return Resolve<levels::IUserAccountAndPreferencesController>().TotalLoadingCompleted().Value().Count;
    }
    // std::stoi stops at the first character that is no digit, so the percent sign and a space
    // before it do no harm; a text without a leading number throws std::invalid_argument.
    int Percent() { return std::stoi(Text(Item("LoadingMenu/ProgressBar/Text")).GetText()); }
};

TEST_F(Startup, RunsItsStepsOneAfterAnotherAndMovesTheBar) {
    Start();
    Until("LoadingMenu");
    const auto& monitoring = Resolve<DesktopAppMonitoring>();
    const auto steps = [](const RecentLines& moments) {
        std::vector<std::string> names;
        for (const std::string& name : moments) {
            if (name.starts_with("Init_")) names.push_back(name.substr(5));
        }
        return names;
    };

    std::vector<int> percents;
    ASSERT_TRUE(StepUntil([&] {
        // At most one step may be under way: with 4 ended, 5 started is fine and 6 would mean two
        // at once.
        EXPECT_LE(steps(monitoring.StartedMoments).size(), steps(monitoring.EndedMoments).size() + 1);
        // Sampled before IsLoaded is asked, so the last entry belongs to the check that found the
        // loading complete, and the one before it to the previous check.
        percents.push_back(Percent());
        return IsLoaded();
    }));

    EXPECT_EQ(Join(" ", steps(monitoring.EndedMoments)),
              "Crashlytics Adjust Localization CustomTYFirebaseTag FirebaseTag DefaultConfig Currencies "
              "GameConfiguration DailyGameConfiguration UserSaveData DailyGameSaveData EndGameRewards DailyRewardInfo "
              "PremiumDailyRewardInfo ThemeSaveInfo EndGameRewardsThemes Missions Achievements QuizConfiguration "
              "Collections");
    EXPECT_EQ(Recorder(Resolve<IObservable<WantToInitializeAdInfo>>()).Values.size(), 1U);
    EXPECT_EQ(Loadings(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_EQ(percents.back(), 100);
    // Thirteen answers count, out of nineteen.
    EXPECT_GT(percents.end()[-2], 30);
    // 13 / 19 is 0.684, so 68 is the most the bar may show before it jumps to 100.
    EXPECT_LE(percents.end()[-2], 68);
}

class LoadingPercent : public Startup, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

INSTANTIATE_TEST_SUITE_P(, LoadingPercent,
                         testing::Values(std::pair{"fr_FR", "100\u00a0%"}, std::pair{"en_US", "100%"}),
                         [](const auto& test) { return std::string(test.param.first); });

TEST_P(LoadingPercent, IsWrittenAsTheLanguageWritesIt) {
    Options.Locale = GetParam().first;
    Start();
    Load();
    // Compares the whole text, since Percent would read 100 from both spellings.
    EXPECT_EQ(Text(Item("LoadingMenu/ProgressBar/Text")).GetText(), GetParam().second);
}

TEST_F(Startup, KeepsTheFirstLanguageAndShowsTheSavedLandscape) {
    Options.Locale = "de_CH";
    Start();
    Load();
    // An index out of range is expected to go to the nearer end: 500 shows theme-23 and, further
    // down, -3 shows theme-00.
    PrefsHelper::SetAndSaveInt(meta::CurrentBackgroundKey, 500);

    // The device changes its language between the runs, yet de_DE, which the first run made of
    // de_CH, has to stay.
    Options.Locale = "fr_FR";
    Restart();
    Step();
    EXPECT_EQ(Image(Item("Loading/Background")).GetPicture(), "themes/theme-23");
    Load();
    EXPECT_EQ(Resolve<ILocalizationManager>().GetLanguage(), "de_DE");
    EXPECT_EQ(Loadings(), 2);

    PrefsHelper::SetAndSaveInt(meta::CurrentBackgroundKey, -3);
    Restart();
    Step();
    EXPECT_EQ(Image(Item("Loading/Background")).GetPicture(), "themes/theme-00");
}

TEST_F(Startup, TheLandscapeOfTheLoadingSceneHasItsThemesEffect) {
    const auto loadingLandscape = [this](const std::function<void(Container&)>& decorate) {
        Engine::Options game = app::DescribeGame();
        // Replaces the installer as a whole, so it has to call app::InstallApp itself or the
        // game's own bindings would be missing.
        game.InstallApp = [decorate](Container& container) {
            app::InstallApp(container);
            decorate(container);
        };
        Start(game);
        Step();
        return Item("Loading/Background");
    };

    const Node plain = loadingLandscape([](Container&) {});
    EXPECT_EQ(plain.Get("effect").AsString(), "");
    const Node shimmering =
        loadingLandscape([](Container& container) { container.Decorate<IAssets, ShimmeringAssets>(); });
    EXPECT_EQ(shimmering.Get("effect").AsString(), "Shimmer");
    // In their order, so that the last of two with one name holds.
    EXPECT_EQ(shimmering.Get("effectParameters")["speed"].AsNumber(), 3);
    EXPECT_EQ(shimmering.Get("effectParameters")["glow"].AsNumber(), 0.5);
    Load();
}

TEST_F(Startup, LevelsStartedAreCountedAcrossRuns) {
    Start();
    // The first run gets into a level without a tap; the second stops at SplashMenu, so the
    // Recorder can subscribe before the level starts.
    Until("InGameMenu");
    Restart();
    Until("SplashMenu");
    const Recorder started(Resolve<IObservable<TotalGameCountInfo>>());
    TapWhenReady("SplashMenu/PlayButton");
    Until("InGameMenu");
    ASSERT_EQ(started.Values.size(), 1U);
    // One start in the run before and one now, so the total outlives Restart.
    EXPECT_EQ(started.Values[0].Count, 2);
    EXPECT_EQ(started.Values[0].LevelConfiguration->LevelIndex(), 1);
}

TEST_F(Startup, AVideoCountsAsShownUnlessItFailed) {
    Options.Config["enter_in_game_at_first_launch"] = "false";
    Options.Config["ad_video_service_in_game_min_level_completed_to_fetch"] = "0";
    Start();
    Until("SplashMenu");
    const Recorder shown(Resolve<IObservable<TotalFullScreenAdShown>>());
    const auto watch = [this] {
        Wait(3);
        Resolve<ads::IRewardedVideoPlayer>().Play(ads::RewardedAdSourceType::PostShop);
        Wait(10);
    };

    watch();
    Resolve<ads::DesktopAdSdk>().Behaviour = ads::DesktopAdBehaviour::FailToShow;
    watch();
    TakeErrors();
    // Two videos were played and the second failed, so the signal count and the stored total both
    // stay at 1.
    EXPECT_EQ(shown.Values.size(), 1U);
    EXPECT_EQ(PreferenceStore::GetInt("adjust_total_full_screen_reward_count"), 1);
}

TEST_F(Startup, StopsOnDamagedContentAndNamesTheFile) {
    Options.Locale = "it_IT";
    for (const char* file : {"localization.csv", "gameConfiguration-it_IT", "dailyGameConfiguration-it_IT"}) {
        DamagedAssets::File = file;
        Engine::Options game = app::DescribeGame();
        game.InstallApp = [](Container& container) {
            app::InstallApp(container);
            container.Decorate<IAssets, DamagedAssets>();
        };
        Start(game);
        Until("LoadingMenu/Problem");
        // Gives a loading that carried on in spite of the problem time to leave LoadingMenu or to
        // raise the count.
        Wait(5);

        EXPECT_EQ(Menu(), "LoadingMenu");
        EXPECT_TRUE(std::ranges::any_of(Texts(), [&](const driver::Seen& text) { return text.Name.contains(file); }));
        EXPECT_TRUE(Join("\n", TakeErrors()).contains(file));
        EXPECT_EQ(Loadings(), 0);
        // The language is saved even if localization.csv itself is the damaged file.
        EXPECT_EQ(LocalizationSavedLangHelper::GetSavedLang(), "it_IT");
        Quit();
    }
}

}  // namespace
}  // namespace tessary::framework
