/*
 * Plays the level gallery in the running game, from taps and swipes to wins, unlocks and
 * celebrations. SetUp starts the workshop scene with two decorated services: the catalogue is cut
 * down to a small known one, and the stream of won levels gets a second source that a test can
 * feed. The helpers then find tiles by their place on the screen, since pooled items have no fixed
 * order. Expected animations are checked through recorders, which must exist before the action
 * they observe. Waits matter, because many checks look at a state in the middle of an animation.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "app/workshop_scenes.h"
#include "driver/game_test.h"
#include "levels/gallery/category_controller.h"
#include "levels/gallery/internal/category_list.h"
#include "levels/gallery/level_clicked.h"
#include "menus/navigation/level_navigation.h"
#include "platform/testing/frame_test.h"

namespace tessary::levels {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Meadow has levels 1 and then 2, Forest 3 to 7 (4 behind a video, 5 after five levels), River 8 to 27, and Coast
/// none.
class SmallCatalogue final : public IAssets {
public:
    explicit SmallCatalogue(IAssets& assets) : assets(assets) {}
    bool HasPicture(std::string_view key) const override { return assets.HasPicture(key); }

    // Only the English game configuration is rewritten; other keys pass straight through to the
    // decorated assets. Starting from the real catalogue keeps the level contents playable, while
    // the changes below fix the numbers that the tests count on.
    std::optional<std::string> Read(std::string_view key) const override {
        if (!key.contains(ConfigurationAssetPaths::GameConfigurationAssetPath("en_US"))) return assets.Read(key);
        GameConfigurationAsset catalogue = GameConfigurationAsset::Parse(*assets.Read(key));
        auto& levels = catalogue.LevelConfigurations;
        levels.resize(27);
        catalogue.CategoryConfigurations.resize(4);
        for (size_t i = 0; i < levels.size(); ++i) {
            // Indexes count from 0 and levels from 1: indexes 0 and 1 are levels 1 and 2, 2 to 6
            // are levels 3 to 7, and 7 to 26 are levels 8 to 27. Nothing is given to category "4".
            levels[i].CategoryId = i < 2 ? "1" : i < 7 ? "2" : "3";
            levels[i].RequiredCompletedLevels = 0;
        }
        // Index 1 is level 2, which opens after one completed level.
        levels[1].RequiredCompletedLevels = 1;
        levels[3].RequireAdDisplay = true;
        levels[4].RequiredCompletedLevels = 5;
        return catalogue.Serialize();
    }

private:
    IAssets& assets;
};

// Merges the real stream of won levels with a subject, so a test can announce a win without
// playing it. It keeps a reference to the real stream, which therefore has to outlive it.
struct WithStagedWins final : menus::INewLevelCompletedStream {
    explicit WithStagedWins(menus::INewLevelCompletedStream& real) : Real(real) {}
    rx::Source AsSource() const override { return Merge<EndGameResult>(Real, Staged).AsSource(); }

    menus::INewLevelCompletedStream& Real;
    Subject<EndGameResult> Staged;
};

class Gallery : public GameTest {
protected:
    void SetUp() override {
        // Options are read when the game starts, so they must be set before Start below.
        Options.Config["enter_in_game_at_first_launch"] = "false";
        Options.Config["ad_video_service_in_game_min_level_completed_to_fetch"] = "0";
        Options.Config["ad_video_service_in_game_level_min"] = "9999";
        Engine::Options game = app::DescribeWorkshopScene("gallery");
        game.InstallApp = [](Container& container) {
            app::InstallApp(container);
            container.Decorate<IAssets, SmallCatalogue>();
        };
        // The capture copies the old installer before the assignment replaces it, so the new one
        // can call it first. The decoration has to come second, because it wraps a binding that
        // the old installer makes.
        game.Scenes.back().Install = [install = game.Scenes.back().Install](Container& container) {
            install(container);
            container.Decorate<menus::INewLevelCompletedStream, WithStagedWins>();
        };
        Start(game);
        Until("SplashMenu");
        Wait(0.5);
    }

    // The position counts from 0 in reading order, so Open(1) opens the second category shown.
    void Open(int position) {
        TapWhenReady(fmt::format("Gallery/Category@{}", PlaceOf("Gallery/Category", position)));
        Wait(2);
    }

    /// Pooled rows come in any order, so this counts from the top left.
    int PlaceOf(const std::string& id, int position) const {
        std::vector<std::tuple<double, double, int>> places;
        // Items are numbered without gaps, so the first one that is not visible ends the search.
        for (int i = 0; IsVisible(fmt::format("{}@{}", id, i)); ++i) {
            const Vec2 at = ToPixels(Item(fmt::format("{}@{}", id, i)).Position());
            // Y comes before X, so sorting orders by row first and by column within a row; the
            // index comes last and is what the caller gets back.
            places.emplace_back(at.Y, at.X, i);
        }
        std::ranges::sort(places);
        // Throws when fewer items are visible than the position asks for, rather than picking a
        // wrong one.
        return std::get<int>(places.at(position));
    }

    std::string Tile(int position) const { return fmt::format("Gallery/Level@{}", PlaceOf("Gallery/Level", position)); }
    bool TileIs(int position, std::string_view state) const {
        return Animator(Item(Tile(position)).Find("animator")).IsIn(state);
    }
    std::string Current() const { return (*Categories().CurrentCategory().Value())->Id(); }
    ICategoryController& Categories() const { return Resolve<ICategoryController>(); }
    void SwipeLeft(int frames = 12) { Drag({500, 330}, {300, 330}, frames); }
    void SwipeRight() { Drag({40, 330}, {240, 330}); }

    /// The end of a level only leads on, so the way home is through the next one.
    void ComeHome() {
        // The limit of 100 moves keeps a level that never ends from hanging the test; the tap
        // below would then fail instead.
        for (int moves = 0; moves < 100 && Menu() != "InGameMenu"; ++moves) Act();
        Wait(4);
        TapWhenReady("InGameMenu/HomeButton");
        Until("SplashMenu");
    }
};

TEST_F(Gallery, OpensACategoryAndComesBackByButtonOrKey) {
    EXPECT_FALSE(IsVisible("SplashMenu/PlayButton"));
    EXPECT_TRUE(Shows("0/27") && Shows("Meadow") && Shows("20 levels"));

    Open(1);
    EXPECT_EQ(Current(), "2");
    EXPECT_FALSE(Shows("0/27"));
    // Items count from 0, so five levels make 4 the last visible index.
    EXPECT_TRUE(IsVisible("Gallery/Level@4"));
    EXPECT_FALSE(IsVisible("Gallery/Level@5"));

    Back();
    // Short on purpose: long enough for the list to be back, but not for its fade to finish, which
    // the next Open relies on.
    Wait(0.6);
    EXPECT_EQ(Popup(), "");
    EXPECT_TRUE(Shows("0/27"));
    EXPECT_FALSE(IsVisible("Gallery/Level"));

    // While the list still fades in. This category is empty.
    Open(3);
    EXPECT_FALSE(IsVisible("Gallery/Level"));
    // This category has no levels, and 0 of 0 must come out as 0: a NaN would not compare equal.
    EXPECT_EQ(Item("Gallery/LevelMenu").Find("progressBar").Get("value").AsNumber(), 0);
    EXPECT_EQ(
        Item("Gallery/Categories").Find("duplicateRoot").Children().at(0).Find("progressBar").Get("value").AsNumber(),
        0);
    Tap("Gallery/BackButton");
    Wait(2);
    // From the list of categories, the same key leaves the game instead of going back a step.
    Back();
    Until("ApplicationQuit");
}

TEST_F(Gallery, AQuickSwipeMovesOneCategoryRoundTheRing) {
    Open(0);
    const Recorder requests(Resolve<IListItemAnimationsController>().Requests());
    // The same 200 pixels as a normal swipe, but over 60 frames instead of 12. The drag after it
    // covers only 90 pixels.
    SwipeLeft(60);
    Drag({400, 330}, {310, 330});
    Wait(0.5);
    EXPECT_THAT(requests.Values, IsEmpty()) << "too slow, and too short";

    SwipeLeft();
    SwipeLeft();
    Wait(1);
    EXPECT_EQ(Current(), "2") << "the second came while the first was playing";
    EXPECT_THAT(requests.Values,
                ElementsAre(AnimationItem{"Carousel", AnimationType::SwipeCarouselRightToLeft},
                            AnimationItem{"LevelPrevious", AnimationType::HideLevelListRightToLeft},
                            AnimationItem{"LevelCurrent", AnimationType::DisplayLevelListRightToLeft}));
    EXPECT_EQ(Menu(), "SplashMenu") << "a swipe inside one tile is no tap";
    EXPECT_TRUE(Shows("7") && Shows("0/5"));

    const std::vector<Node> names = Item("Gallery/Carousel").FindAll("items");
    EXPECT_EQ(Text(names[3]).GetText(), "Forest");
    EXPECT_EQ(Text(names[4]).GetText(), "River");
    // The carousel centres the current category's name, and the next name begins 30 units beyond
    // its right edge.
    EXPECT_NEAR(names[3].Position().X, 0, 0.01);
    EXPECT_NEAR(names[4].WorldRect().Min.X - names[3].WorldRect().Max.X, 30, 0.01);

    // From "2" the first swipe gives "1", and the second goes round the end of the ring to "4".
    for (const char* expected : {"1", "4"}) {
        SwipeRight();
        Wait(1);
        EXPECT_EQ(Current(), expected);
    }
    // With updates off, a swipe that would otherwise work leaves the category unchanged.
    Categories().UpdateEnabled = false;
    SwipeRight();
    Wait(1);
    EXPECT_EQ(Current(), "4");
    // Starting from AllCategories, next means the first category and previous the last, even
    // though the last is empty.
    EXPECT_EQ((*Categories().GetNextPlayableCategory(ICategoryController::AllCategories))->Id(), "1");
    EXPECT_EQ((*Categories().GetPreviousPlayableCategory(ICategoryController::AllCategories))->Id(), "4");
}

TEST_F(Gallery, ScrollingNeitherSwipesNorTapsAndStopsAtTheLastLevel) {
    Open(2);
    // The drag moves 200 pixels sideways, as far as a swipe, but 700 vertically, so it has to
    // count as scrolling.
    Drag({400, 1000}, {200, 300});
    Wait(3);
    EXPECT_EQ(Current(), "3");
    EXPECT_EQ(Menu(), "SplashMenu");
    EXPECT_TRUE(Shows("27"));

    Tap(Tile(3));
    Until("InGameMenu");
    auto& list = Resolve<LevelListConfiguration>("Gallery/Levels");
    list.SetSelectedLevel();
    EXPECT_EQ(list.StartElementIndex.Value(), 5);
}

TEST_F(Gallery, WonLevelsTurnOverWhenNextSeenAndTheLastOneCelebratesItsCategory) {
    Open(0);
    const Recorder clicks(Resolve<ILevelClickedController>().LastClickedLevel());
    // The first win also satisfies level 2, which needs one completed level. Leaving out unlock
    // requests keeps the expected list to completions.
    const Recorder requests(Resolve<IListItemAnimationsController>().Requests().Where([](const AnimationItem& item) {
        return item.AnimationType != AnimationType::LevelUnlockCompletedRequiredLevels;
    }));
    Tap(Tile(0));
    Until("InGameMenu");
    Play(2);
    // Two levels were won on one click, since the second is entered from the end of the first and
    // not from the gallery.
    EXPECT_EQ(clicks.Values.size(), 1U);
    EXPECT_THAT(requests.Values, ElementsAre(AnimationItem{"1", AnimationType::LevelCompleted},
                                             AnimationItem{"2", AnimationType::LevelCompleted},
                                             AnimationItem{"1", AnimationType::CategoryCompleted}));
    const auto& unlocks = Resolve<IUnlockableContentService<UnlockableLevel>>();
    // Level 3 asks for nothing, while level 4 still waits for its video.
    EXPECT_TRUE(unlocks.HasUnlockedContent("3"));
    EXPECT_FALSE(unlocks.HasUnlockedContent("4"));

    ComeHome();
    Wait(0.5);
    EXPECT_EQ(Current(), "2") << "the gallery follows the player into the next category";
    EXPECT_TRUE(Shows("0/5") && Shows("7"));

    SwipeRight();
    const Node bar = Item("Gallery/LevelMenu").Find("progressBar");
    // Just after the swipe the bar is still near its start, so it must fill up from there rather
    // than jump to the end.
    EXPECT_LT(bar.Get("value").AsNumber(), 0.2);
    Wait(0.4);
    // "Complete" is the state while a tile turns over; "Completed", checked further down, is where
    // it comes to rest.
    EXPECT_TRUE(TileIs(0, "Complete") && TileIs(1, "Complete"));
    Until("Gallery/Completed");
    EXPECT_NE(Text(Item("Gallery/Completed").Find("congratulationText")).GetText(), "");
    SwipeLeft();
    Wait(3);
    EXPECT_EQ(Current(), "1") << "no swipe during the celebration";
    EXPECT_TRUE(TileIs(1, "Completed") && Shows("2/2"));
    EXPECT_EQ(bar.Get("value").AsNumber(), 1);

    Back();
    Wait(1);
    EXPECT_TRUE(Shows("2/27"));
}

TEST_F(Gallery, CountsAWonLevelOnComingHomeButNotADailyPuzzle) {
    Open(0);
    Tap(Tile(0));
    Until("InGameMenu");
    Play(1);
    ComeHome();
    // Two frames are enough to catch both tiles in their passing states, before they settle during
    // the wait below.
    Step(2);
    EXPECT_TRUE(TileIs(0, "Complete") && TileIs(1, "RequiredCompletedLevelUnlock"));
    Wait(1.5);
    EXPECT_TRUE(Shows("1/2") && TileIs(0, "Completed") && TileIs(1, "Unlocked"));
    // One of two levels is won, so the category has nothing to celebrate yet.
    EXPECT_FALSE(IsVisible("Gallery/Completed"));

    const Recorder requests(Resolve<IListItemAnimationsController>().Requests());
    const auto& calendar =
        Resolve<IReadOnlyReactiveProperty<CurrentGameConfiguration>>().Value().DailyGameConfiguration;
    const LevelPtr puzzle = calendar->LevelsById().front();
    // Setting the clicked level directly starts the puzzle without going through the calendar.
    Resolve<ILevelClickedController>().LastRawClickedLevel().Set(puzzle);
    Until("InGameMenu");
    // The puzzle's win arrives by the staged source. It must neither move the gallery to another
    // category nor request an animation.
    Resolve<WithStagedWins>().Staged.OnNext({puzzle});
    EXPECT_EQ(Current(), "1");
    EXPECT_THAT(requests.Values, IsEmpty());
}

TEST_F(Gallery, ALockedLevelExplainsItselfOrUnlocksWithAVideo) {
    Open(1);
    EXPECT_TRUE(Shows("FREE") && Shows("Complete 0/5"));
    EXPECT_TRUE(TileIs(0, "Unlocked") && TileIs(1, "RewardedAdLocked") && TileIs(2, "RequiredCompletedLevelLocked"));

    // The second round shows that the popup can be opened again after closing, and that a swipe
    // over it leaves the category alone.
    for (int taps = 0; taps < 2; ++taps) {
        TapWhenReady(Tile(2));
        Until("MustCompleteMoreLevels");
        // The number is followed by a no-break space, so an ordinary space in this text would not
        // match.
        EXPECT_TRUE(Shows("Complete 5\u00a0more levels first."));
        SwipeLeft();
        Back();
        Wait(1);
        EXPECT_EQ(Current(), "2");
    }

    Tap(Tile(1));
    Until("DesktopAd");
    // The unlocking state is brief, so it is looked for while stepping instead of after a fixed
    // wait.
    ASSERT_TRUE(StepUntil([this] { return TileIs(1, "RewardedAdUnlock"); }));
    Wait(2);
    EXPECT_TRUE(TileIs(1, "Unlocked"));
    TapWhenReady(Tile(1));
    Until("InGameMenu");
}

TEST_F(Gallery, ALevelOneShortOfItsUnlockSaysSoInTheSingular) {
    Open(0);
    // Nothing is won yet and level 2 needs one level, so exactly one is missing.
    TapWhenReady(Tile(1));
    Until("MustCompleteMoreLevels");
    EXPECT_TRUE(Shows("Complete 1\u00a0more level first."));
}

}  // namespace
}  // namespace tessary::levels
