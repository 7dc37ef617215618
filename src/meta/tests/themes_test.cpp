/*
 * Checks how themes are unlocked, bought, previewed, shown and loaded, by driving the menus and
 * comparing the landscape, the saved choice and the services behind them. Themes are unlocked by
 * stars, coins or a rewarded video, and all three feed the same progression. The first fixture
 * launches the game with the shipped lists before each test. The second replaces both theme lists,
 * so its tests call Launch themselves after editing. A preview is drawn over the current landscape
 * and replaces it only when the player keeps it.
 */
#include "meta/themes/themes.h"

#include "ads/rewarded/rewarded_video.h"
#include "economy/testing/economy_test.h"
#include "endgame/tracks/game_rewards.h"
#include "meta/tests/edited_content_test.h"
#include "meta/themes/internal/theme_icons.h"
#include "meta/themes/internal/theme_unlocked_controller.h"
#include "platform/engine/handles.h"
#include "platform/text/format.h"

namespace tessary::meta {
namespace {

using enum economy::CurrencyType;

/// QML keeps colours in single precision.
MATCHER_P(IsColor, rgb, "") {
    const Color expected = Color::FromRgb(rgb);
    // The three differences are summed. One step of an 8-bit channel is 1/255, about 0.0039, so
    // neighbouring colours still count as different. Alpha is not compared.
    return std::abs(arg.R - expected.R) + std::abs(arg.G - expected.G) + std::abs(arg.B - expected.B) < 1e-3;
}

// The first three that stars unlock, at 30, 80 and 150.
constexpr int AutumnLake = 6;
constexpr int PumpkinPatch = 7;
constexpr int BirchGrove = 8;
// Not one of the three above: the tests get this one through its Buy button.
constexpr int BlossomOrchard = 1;

class Themes : public economy::EconomyTest {
protected:
    void SetUp() override { Launch(); }

    IThemeUnlockedController& Unlocks() const { return Resolve<IThemeUnlockedController>(); }
    const ThemeList& AllThemes() const { return Resolve<ThemeList>(ClassicThemesId); }
    // Uses the id as a position in the list, which holds because each theme's Id equals its index.
    // The first test below checks that.
    ThemeProgression Progression(int id) const { return Resolve<IThemesServices>().ThemeUnlocked(AllThemes()[id]); }
    // The picture of the lower of two layers. A preview fades in on NewBackgroundImage and shows
    // up here only once it has fully arrived.
    std::string Landscape() const { return Image(Item("Background/BackgroundImage")).GetPicture(); }

    void OpenMenu() {
        TapWhenReady("SplashMenu/BurgerMenuButton");
        TapWhenReady("BurgerMenu/ThemeButton");
        Until("ThemeMenu");
    }

    // The wait lets the preview finish fading in, so that Landscape already names it afterwards.
    void Preview(int id) {
        TapWhenReady(Format("Menu/Themes/{0}/Select", id));
        Until("ThemeUnlock");
        Wait(1);
    }
};

TEST_F(Themes, EachHasItsLandscapeAndEndsOneStepOfTheBar) {
    const auto& track = Resolve<endgame::IEndGameRewardsService>(endgame::ThemeTrackId);
    ASSERT_EQ(AllThemes().size(), 24);
    for (const ColorsAndBackGround& theme : AllThemes()) {
        SCOPED_TRACE(theme.Id);
        // Compares addresses: looking a theme up by its Id must return this very entry.
        EXPECT_EQ(&theme, &AllThemes()[theme.Id]);
        EXPECT_TRUE(Resolve<IAssets>().HasPicture(theme.BackgroundName));
        // A goal of 0 means that stars play no part, so there is no step to check. Otherwise one
        // star less must still lie in the step that ends at the goal: 79 stars lead to 80.
        if (const int goal = Progression(theme.Id).Goal) EXPECT_EQ(track.MaxStarsStepFromStars(goal - 1), goal);
    }
}

TEST_F(Themes, BuyingOneMovesTheLaterOnesUp) {
    // Exactly enough for Autumn Lake: a goal counts as reached when the stars equal it.
    Book(Stars, 30);
    EXPECT_TRUE(Progression(AutumnLake).Unlocked);
    EXPECT_EQ(Progression(BirchGrove).Goal, 150);

    Unlocks().UnlockWithCurrency(AllThemes()[PumpkinPatch], UnlockThemeSource::ThemePopup);
    // The player starts with 200 coins, so the theme cost 100.
    EXPECT_EQ(Balance(Coins), 100);
    EXPECT_EQ(Unlocks().UnlockedThemes().Value().size(), 3);

    Relaunch();
    EXPECT_TRUE(Progression(PumpkinPatch).Purchased);
    // Pumpkin Patch no longer needs stars, so Birch Grove takes over its goal of 80 in place of
    // 150. Checked after a relaunch, so it also holds when read from the save.
    EXPECT_EQ(Progression(BirchGrove).Goal, 80);
}

TEST_F(Themes, StarsUnlockThemRowByRowUntilNoneRemains) {
    // One star short of Pumpkin Patch, which therefore heads the list of what remains.
    Book(Stars, 79);
    EXPECT_EQ(Unlocks().RemainingUnlockableThemes().front().Config.Id, PumpkinPatch);
    EXPECT_EQ(Unlocks().RemainingUnlockableThemes().size(), Unlocks().AllUnlockableThemes().size() - 2);

    // The highest goal of all, tested on both sides: one star less leaves a theme locked, the
    // exact number does not.
    const int last = Unlocks().RemainingUnlockableThemes().back().RequiredStars;
    EXPECT_FALSE(Unlocks().AllThemeUnlockedForNbStars(last - 1));
    EXPECT_TRUE(Unlocks().AllThemeUnlockedForNbStars(last));
}

TEST_F(Themes, PassingOnANewOneBadgesTheButtonUntilTheMenuIsSeen) {
    // One below Autumn Lake's 30, so that playing on brings up the popup.
    Book(Stars, 29);
    TapWhenReady("SplashMenu/PlayButton");
    PlayUntil("ThemeUnlockPopup");
    TapWhenReady("ThemeUnlockPopup/Deny");
    Wait(1);
    // The badge has to come back from the save, not only from the running session.
    Relaunch();
    EXPECT_TRUE(IsVisible("SplashMenu/ThemesPicto"));
    OpenMenu();
    EXPECT_FALSE(Item("SplashMenu/ThemesPicto").IsActive());
}

TEST_F(Themes, TheGreenScreenTakesNoPreviewAndGivesTheThemeBack) {
    auto& green = Resolve<IGreenBackgroundService>();
    green.Set(true);
    // Asked for while the green screen is on, so the request is dropped and not put off: the
    // landscape afterwards is still theme-00 and not theme-01.
    Resolve<IThemesServices>().SetTemporaryBackground(BlossomOrchard);
    Wait(1);
    EXPECT_TRUE(IsVisible("MenusGrayBackground/GreenBackground"));
    EXPECT_FALSE(Item("InGame/GreenBackground/HiddenTransform").IsActive());

    green.Set(false);
    EXPECT_FALSE(IsVisible("MenusGrayBackground/GreenBackground"));
    EXPECT_EQ(Landscape(), "themes/theme-00");
}

TEST_F(Themes, TheMenuHoldsItsIconsOnlyWhileItShows) {
    auto& icons = Resolve<ThemeBackgroundsIconsServices>();
    const auto cellIcon = [this](int id) {
        return Item(Format("Menu/Themes/{0}/Select", id)).Parent().Get("icon").AsString();
    };
    OpenMenu();
    Step();
    // One icon for each of the 24 themes.
    EXPECT_EQ(icons.LoadCount(), 24);
    EXPECT_EQ(cellIcon(BirchGrove), "theme-08");

    Back();
    Until("SplashMenu");
    Wait(1);
    // Closing the menu releases the icons and empties the cells that showed them.
    EXPECT_FALSE(icons.IsLoaded("theme-08"));
    EXPECT_EQ(cellIcon(BirchGrove), "");

    std::vector<std::string> received;
    // Two requests before the drawing exists. Neither is answered at once; both get their answer
    // at the next step from a single load.
    for (int asked = 0; asked < 2; ++asked)
        icons.GetBackgroundIcon("theme-03", [&](const std::string& icon) { received.push_back(icon); });
    EXPECT_TRUE(received.empty());
    Step();
    EXPECT_EQ(received, (std::vector<std::string>{"theme-03", "theme-03"}));
    EXPECT_EQ(icons.LoadCount(), 25) << "both asked for one drawing";
    OpenMenu();
    Step();
    EXPECT_EQ(cellIcon(BirchGrove), "theme-08");
    // The icon of theme-03 is still held from the requests above, so opening the menu loads only
    // the other 23: 25 + 23 = 48.
    EXPECT_EQ(icons.LoadCount(), 48);
}

TEST_F(Themes, TheRowsInViewAreFilledWhileTheMenuIsStillTransparent) {
    Book(Stars, 150);
    // The chosen theme lies further down the list, so the menu has to open scrolled to it. The 150
    // stars are Birch Grove's goal.
    Resolve<IThemesServices>().SetBackground(BirchGrove, true);
    TapWhenReady("SplashMenu/BurgerMenuButton");
    TapWhenReady("BurgerMenu/ThemeButton");
    ASSERT_TRUE(StepUntil([this] { return IsVisible("Menu/Themes/Content"); }));
    const Node content = Item("Menu/Themes/Content");
    const Node screen = content.Parent();
    // Stops at the first moment the menu begins to appear. Rows filled any later would be seen
    // empty during the fade.
    ASSERT_TRUE(StepUntil([&] { return screen.Get("opacity").AsNumber() > 0; }));
    int inView = 0;
    for (const Node& row : content.Find("rows").Children()) {
        // Rows outside the view are skipped, as they need no cells yet.
        if (!content.Call("shows", {row}).AsBool()) continue;
        ++inView;
        EXPECT_FALSE(row.Find("cells").Children().empty()) << row.Get("key").AsString();
    }
    // Keeps the loop from passing without having checked a row.
    EXPECT_GE(inView, 2);
    EXPECT_TRUE(Item(Format("Menu/Themes/{0}/Select", BirchGrove))) << "the chosen theme is in view";
}

TEST_F(Themes, TheGreenScreenClearsTheLandscapeAndListsItsOwnThemes) {
    OpenMenu();
    // Finds the cell again at each call, so it reads what the menu holds now and not a cell from
    // before the switch.
    const auto accent = [this] { return Item("Menu/Themes/1/Select").Parent().Get("accent").AsColor(); };
    EXPECT_THAT(accent(), IsColor(0xe8559a));
    Resolve<IGreenBackgroundService>().Set(true);
    Step();
    EXPECT_EQ(Landscape(), "");
    // The same Id in the green screen's list has its own accent colour, which shows that the list
    // was exchanged and not just the background.
    EXPECT_THAT(accent(), IsColor(0x2479ff));
    Resolve<IGreenBackgroundService>().Set(false);
    Step();
    EXPECT_EQ(Landscape(), "themes/theme-00");
    EXPECT_THAT(accent(), IsColor(0xe8559a));
}

TEST_F(Themes, AWinterLandscapeHasSnowThatSettles) {
    auto& themes = Resolve<IThemesServices>();
    // Enough stars to own both of the winter themes used below, 9 and 21.
    Book(Stars, 1000);
    themes.SetBackground(9, true);
    Step();
    EXPECT_TRUE(IsVisible("ThemeSnowfall"));
    themes.SetBackground(0, true);
    Step();
    EXPECT_FALSE(IsVisible("ThemeSnowfall")) << "it went with its landscape";
    themes.SetBackground(21, true);
    // Long enough for the snow to settle: its time stops at 1 and does not start over.
    Wait(10);
    EXPECT_EQ(Item("ThemeSnowfall").Get("time").AsNumber(), 1) << "a still screen draws no more frames";
}

TEST_F(Themes, WithoutTheCoinsThePlayerGetsTheShopInstead) {
    // From the starting 200 coins this leaves 99, too few for the theme. The same 99 at the end
    // shows that nothing was taken.
    Book(Coins, -101);
    OpenMenu();
    TapWhenReady("Menu/Themes/1/Buy");
    Until("ShopMenu");
    EXPECT_FALSE(Progression(BlossomOrchard).Unlocked);
    EXPECT_EQ(Balance(Coins), 99);
}

// Buying a theme does not choose it. Going back from the preview restores the old landscape, and
// only the confirming button keeps the new one.
TEST_F(Themes, APreviewIsKeptOnlyWhenThePlayerSaysSo) {
    OpenMenu();
    TapWhenReady("Menu/Themes/1/Buy");
    Wait(1);

    Preview(BlossomOrchard);
    EXPECT_EQ(Landscape(), "themes/theme-01");
    Back();
    Wait(1);
    EXPECT_EQ(Menu(), "ThemeMenu");
    EXPECT_EQ(Landscape(), "themes/theme-00");

    Preview(BlossomOrchard);
    Tap("ThemeUnlockPopup/Valid");
    Wait(1);
    // Unlike the other launches here, the loading screen is looked at before the splash menu
    // arrives: it must already show the kept theme.
    Restart();
    EXPECT_EQ(Image(Item("Loading/Background")).GetPicture(), "themes/theme-01");
    Until("SplashMenu");
    EXPECT_EQ(Landscape(), "themes/theme-01");
}

TEST_F(Themes, APreviewTurnedDownAsItFadesInFadesOutOverTheLandscapeItCovers) {
    auto& themes = Resolve<IThemesServices>();
    const Image preview(Item("Background/NewBackgroundImage"));
    themes.SetTemporaryBackground(BlossomOrchard);
    // Interrupts the preview while it is still fading in.
    Wait(0.2);
    themes.EndTemporaryBackground(false);
    // Still there beneath, so it is not drawn again.
    EXPECT_EQ(Landscape(), "themes/theme-00");
    EXPECT_EQ(preview.GetPicture(), "themes/theme-01");
    // The fade-out starts from full opacity at once, not from the alpha the fade-in had reached.
    EXPECT_DOUBLE_EQ(preview.Alpha(), 1);
    // A quarter of a second in, the preview must be partly transparent. Half a second later it is
    // gone.
    Wait(0.25);
    EXPECT_GT(preview.Alpha(), 0);
    EXPECT_LT(preview.Alpha(), 1);

    Wait(0.5);
    EXPECT_EQ(Landscape(), "themes/theme-00");
    EXPECT_FALSE(preview.IsActive());
    EXPECT_EQ(preview.GetPicture(), "themes/theme-00") << "the preview is let go";
}

TEST_F(Themes, ASavedThemeThatIsUnknownOrNotOwnedGivesWay) {
    Book(Stars, 100);
    // With 100 stars the goals of 30 and 80 are reached but not 150. A negative id falls back to
    // theme 0; 99, which is past the last id, and Birch Grove, which is not owned, fall back to
    // Pumpkin Patch, the latest theme unlocked.
    for (const auto& [saved, shown] : {std::pair{-3, 0}, {99, PumpkinPatch}, {BirchGrove, PumpkinPatch}}) {
        PrefsHelper::SetAndSaveInt(CurrentBackgroundKey, saved);
        Relaunch();
        EXPECT_EQ(Landscape(), AllThemes()[shown].BackgroundName) << saved;
    }
}

TEST_F(Themes, OnlyTheVideoThatWasAskedForBuysOne) {
    // Plays nothing and reports nothing, so the results the controller hears are the ones this
    // test sends.
    struct SilentPlayer final : ads::IRewardedVideoPlayer {
        void Play(ads::RewardedAdSourceType) override {}
    };
    // A container under the scene's, with its own player, result stream and controller. The save
    // is still the game's, so Progression sees what this controller buys.
    Container shop(&GetEngine().SceneContainer());
    shop.Bind<SilentPlayer>().As<ads::IRewardedVideoPlayer>();
    shop.BindSubject<ads::IAdRewardedResultStream>();
    BindController<ThemeUnlockedController>(shop);
    shop.Initialize();
    Step(2);
    const auto& videos = shop.Resolve<Subject<ads::IAdRewardedResultStream>>();
    const auto& save = Resolve<ThemeSaveController>().CurrentSave();

    using enum ads::RewardedAdSourceType;
    // Before a theme was asked for, and from another source: must change nothing.
    videos.OnNext({LevelUnlock, ads::AdRewardedResultType::Completed});
    shop.Resolve<ThemeUnlockedController>().WatchRewarded(AllThemes()[BirchGrove], UnlockThemeSource::ThemePopup);
    videos.OnNext({ThemeUnlock, ads::AdRewardedResultType::Skipped});
    EXPECT_TRUE(save.Value().RewardedThemeList.empty());

    // The skipped video left the request standing, so a completed one buys Birch Grove without
    // asking again.
    videos.OnNext({ThemeUnlock, ads::AdRewardedResultType::Completed});
    EXPECT_TRUE(Progression(BirchGrove).Purchased);
    shop.Dispose();
}

/// The shipped landscapes under lists of two themes, the second of which a test may spoil.
class ThemeLists : public EditedContentTest {
protected:
    static constexpr std::string_view Second = R"("Id":1,"UnlockCondition":1,"ThemeCategory":3,"ThemeLevel":1)";

    // Doubled braces are literal ones for fmt. The two single pairs take the second theme's fields
    // and its picture, so a fault always sits in theme 1 while theme 0 stays correct.
    static std::string List(std::string_view second = Second, std::string_view picture = "themes/theme-01") {
        return fmt::format(R"({{"sharedColorsAndSprites":{{"NormalTextColor":"#101010","HighLightTextColor":"#fefefe"}},
            "ColorsAndBackGrounds":[
              {{"Id":0,"UnlockCondition":0,"ThemeCategory":3,"ThemeLevel":0,"SuperHighLightColor":"#2479ff",
                "ThemePopupSpriteName":"theme-00","BackgroundName":"themes/theme-00"}},
              {{{},"SuperHighLightColor":"#123456","ThemePopupSpriteName":"theme-01","BackgroundName":"{}",
                "BackgroundMaterialSpecialEffect":"Shimmer",
                "BackgroundMaterialSpecialEffectFloatParams":[{{"Name":"_Speed","Value":0.5}}]}}]}})",
                           second, picture);
    }

    // Replaces all edited files at once, so nothing is left over from the previous case of a loop.
    // Both lists are given because both are checked while loading.
    void Edit(std::string classic, std::string greenScreen = List()) {
        Files = {{ClassicThemesAsset, std::move(classic)}, {GreenScreenThemesAsset, std::move(greenScreen)}};
    }
};

TEST_F(ThemeLists, AreReadFromTheContent) {
    Edit(List());
    Launch();
    const ThemeList& themes = Resolve<ThemeList>(ClassicThemesId);
    ASSERT_EQ(themes.size(), 2);
    EXPECT_EQ(themes[1].BackgroundMaterialSpecialEffectFloatParams,
              (std::vector<PropertyNameAndFloatValue>{{"_Speed", 0.5}}));
    EXPECT_EQ(themes[1].CommonColorsAndSprites().NormalTextColor, "#101010");
    // The shared text colour must reach the grid of the game as well, not only the theme's own
    // data.
    EXPECT_THAT(Item("WordSearch/Grid").Find("ActiveColorImages").Get("normalTextColor").AsColor(), IsColor(0x101010));

    TapWhenReady("SplashMenu/BurgerMenuButton");
    TapWhenReady("BurgerMenu/ThemeButton");
    Until("ThemeMenu");
    EXPECT_TRUE(IsVisible("Menu/Themes/1/Select"));
    // The shipped list has a theme 2 and this one does not, so the menu shows the edited list.
    EXPECT_FALSE(IsVisible("Menu/Themes/2/Select"));
}

TEST_F(ThemeLists, ADamagedOneStopsTheLoadingAndIsNamed) {
    // Both calls to List return the same text, so a position found in one holds in the other. The
    // seven characters of the colour become a word that is not a hex colour.
    const std::string spoiled = List().replace(List().find("#123456"), 7, "blue");
    // Each case gives the classic list, the green screen list, the file to be blamed and a part of
    // the reason. They cover broken JSON, an Id that differs from its position, a category out of
    // range, a missing picture, a bad colour and an empty list.
    for (const auto& [classic, greenScreen, file, reason] : {
             std::tuple{std::string("{\"ColorsAndBackGrounds\": ["), List(), ClassicThemesAsset, "parse"},
             {List(R"("Id":4,"UnlockCondition":1,"ThemeCategory":3,"ThemeLevel":1)"), List(), ClassicThemesAsset,
              "theme 1: its Id is 4"},
             {List(R"("Id":1,"UnlockCondition":1,"ThemeCategory":12,"ThemeLevel":1)"), List(), ClassicThemesAsset,
              "ThemeCategory"},
             {List(), List(Second, "themes/theme-99"), GreenScreenThemesAsset, "no picture \"themes/theme-99\""},
             {spoiled, List(), ClassicThemesAsset, "SuperHighLightColor"},
             {List(), R"({"sharedColorsAndSprites":{"NormalTextColor":"#101010","HighLightTextColor":"#fefefe"},
                 "ColorsAndBackGrounds":[]})",
              GreenScreenThemesAsset, "no theme"},
         }) {
        SCOPED_TRACE(reason);
        Edit(classic, greenScreen);
        // Waits for the problem notice instead of the splash menu, which these lists must not
        // reach.
        Launch("LoadingMenu/Problem");
        Wait(3);
        EXPECT_EQ(Menu(), "LoadingMenu");
        // The player sees which file is at fault. The reason is looked for only in the logged
        // errors.
        EXPECT_TRUE(std::ranges::any_of(Texts(), [&](const driver::Seen& text) { return text.Name.contains(file); }));
        const std::string errors = Join("\n", TakeErrors());
        EXPECT_TRUE(errors.contains(file) && errors.contains(reason)) << errors;
        // Ends this run so that the next case launches with its own files.
        Quit();
    }
}

using ThemeBar = EditedContentTest;

TEST_F(ThemeBar, AfterTheLastThemeItReadsCompleteEvenWithoutItsRow) {
    // A first launch only to read the shipped table, which is then edited and used by the second.
    Launch();
    std::string table = Resolve<IAssets>().Read("localization.csv").value();
    // The leading line break and the comma make the match cover a whole key at the start of a row.
    // The erased part runs up to the next line break, so the rows around it stay separate.
    const size_t row = table.find("\nEndGameMenu_theme_bar_completed,");
    ASSERT_NE(row, std::string::npos);
    table.erase(row, table.find('\n', row + 1) - row);
    Files["localization.csv"] = table;
    Launch();
    // Far above the last goal, so no theme is left for the bar to lead to.
    Book(Stars, 100'000);
    Play(1);
    // Without its row the text falls back to "complete", while the missing key is still reported.
    EXPECT_TRUE(std::ranges::any_of(Texts(), [](const driver::Seen& text) { return text.Name == "complete"; }));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("EndGameMenu_theme_bar_completed")));
}

}  // namespace
}  // namespace tessary::meta
