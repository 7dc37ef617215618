/*
 * Runs the level catalogue, the calendar, the configuration loading and the unlock services
 * against a sample catalogue and files held by the fixture. A test sets the language, settings or
 * assets first and then starts the game or the scene, so that the start picks them up; several
 * tests start again to check what was stored. Errors and announcements are collected and compared
 * as whole lists where order or number matters.
 */
#include "levels/catalogue/level_services.h"
#include "levels/config/config_values.h"
#include "levels/design/configuration_check.h"
#include "levels/tests/levels_test.h"
#include "levels/unlocks/unlockable_content.h"

namespace tessary::levels {
namespace {

using namespace framework;
using namespace testing;
using CatalogueTest = LevelsTest;

TEST_F(CatalogueTest, LoopsOverItsTailUnderNewIds) {
    StartGame();
    // Ten levels are authored and the loop covers the 5 from id6 to id10. Index 11 is therefore
    // id6 in round 1, 15 is id10 and 16 begins round 2; an index below 1 gives the first level.
    const std::pair<int, const char*> expected[] = {{-5, "id1"},        {0, "id1"},          {10, "id10"},
                                                    {11, "id6_loop_1"}, {15, "id10_loop_1"}, {16, "id6_loop_2"}};
    for (const auto& [index, id] : expected) EXPECT_EQ(Level(index)->Id(), id) << index;

    const LevelPtr next = *Catalogue().TryGetNextLevel(10);
    EXPECT_EQ(next->LevelIndex(), 11);
    EXPECT_TRUE(next->IsVirtual());
    EXPECT_TRUE(next->Equals(Level(11)));
    // Compares addresses: a looped level shares its source's data instead of copying it.
    EXPECT_EQ(&next->LevelConfigData(), &Level(6)->LevelConfigData());
}

TEST_F(CatalogueTest, EndsWhenTheLoopIsOffOrEmpty) {
    // A start index of 11 lies past the tenth level, so the loop has nothing to repeat.
    for (const auto& [key, value] :
         {std::pair(DefaultConfigKeys::VirtualLevelGenerationLoopEnabled, "false"),
          std::pair(DefaultConfigKeys::VirtualLevelGenerationLoopStartLevelIndexToLoop, "11")}) {
        settings.ConfigValues = {{key, value}};
        StartGame();
        EXPECT_TRUE(Catalogue().TryGetNextLevel(9));
        EXPECT_FALSE(Catalogue().TryGetNextLevel(10)) << key;
        // Without a loop, an index past the end falls back to the first level.
        EXPECT_EQ(Level(11)->Id(), "id1") << key;
    }
}

TEST_F(CatalogueTest, CategoriesFormARing) {
    StartGame();
    const CategoryPtr first = Catalogue().GetCategoryConfiguration("A");
    EXPECT_EQ(first->Levels().size(), 3U);
    EXPECT_EQ(first->NextCategory()->Index(), 2);
    EXPECT_EQ(first->PreviousCategory()->Id(), "C");
    EXPECT_EQ(first->PreviousCategory()->NextCategory(), first);
    EXPECT_THROW(Catalogue().GetCategoryConfiguration("id1"), std::out_of_range);
    EXPECT_TRUE(Get<ICategoryService>().IsCategoryPlayable("B"));
    // An unknown id is out_of_range to the catalogue but invalid_argument to the category service.
    EXPECT_THROW(Get<ICategoryService>().IsCategoryPlayable("id1"), std::invalid_argument);
}

TEST_F(CatalogueTest, TheCalendarReplaysItselfAfterItsLastDay) {
    StartGame();
    const auto puzzleOf = [&](int day, int index = 0) {
        return Calendar().GetDailyPuzzleForDate({2027, 5, day, 15}, index);
    };
    EXPECT_EQ(puzzleOf(5), Calendar().LevelsById()[4]);
    EXPECT_EQ(puzzleOf(11)->Id(), "may2");
    EXPECT_EQ(puzzleOf(20)->Id(), "may1");
    // The index is the date followed by the puzzle's place in the day: 20270511 and 1.
    EXPECT_EQ(puzzleOf(11, 1)->LevelIndex(), 202705111);
    EXPECT_THROW(puzzleOf(3, 1), std::out_of_range);
}

TEST_F(CatalogueTest, WaitsForTheConfigurationValuesAndLoadsTheVariantsAsset) {
    language = "fr_FR";
    experiment = std::make_shared<LevelConfigABTestConfiguration>(
        ExperimentIds{"B"}, ExperimentIds{"B"}, [](const std::string& id) { return "_" + id; }, "1.0");
    GameConfigurationAsset variant = SampleCatalogue();
    variant.Version = "variant";
    // The key joins the language with the suffix that the experiment builds from its id, "_B".
    assets.Files["gameConfiguration-fr_FR_B"] = variant.Serialize();
    LoadScene();
    Recorder answers(Get<IObservable<GameConfigurationInitializedInfo>>());

    // Asking for the configuration before the values are there must leave the properties empty
    // rather than fail.
    Raise<WantToInitializeGameConfigurationInfo>();
    Step();
    EXPECT_FALSE(Get<IGameConfigurationReactiveProperty>().HasValue());
    EXPECT_EQ(Get<IGameConfigurationReactiveProperty>().Value(), nullptr);
    EXPECT_EQ(Get<IDailyLevelReactiveProperty>().Value(), nullptr);
    EXPECT_EQ(Current<CurrentGameConfiguration>(), CurrentGameConfiguration{});

    Raise<WantToInitializeConfigValuesInfo>();
    Step();
    EXPECT_EQ(answers.Values.size(), 1U);
    EXPECT_EQ(Current<GameConfigurationPtr>()->Version(), "variant");
    EXPECT_EQ(Current<GameConfigurationPtr>()->Language(), "fr_FR");
}

TEST_F(CatalogueTest, UnusableContentIsNamedAndLeavesTheSaveAlone) {
    const std::string key = "gameConfiguration-en_US";
    const std::string sound = assets.Files[key];
    StartGame();
    Finish(Level(1));
    const auto save = ReadSaveFile("userSaveData-en_US.json");

    GameConfigurationAsset strayLevel = SampleCatalogue();
    strayLevel.LevelConfigurations[4].CategoryId = "Z";
    GameConfigurationAsset repeatedId = SampleCatalogue();
    repeatedId.LevelConfigurations[4].LevelId = "id1";
    // In order: no asset, an empty one, one cut short by 9 characters, a level in an unknown
    // category and a repeated level id.
    const std::optional<std::string> assetFaults[] = {std::nullopt, "", sound.substr(0, sound.size() - 9),
                                                      strayLevel.Serialize(), repeatedId.Serialize()};

    for (const auto& asset : assetFaults) {
        assets.Files.erase(key);
        if (asset) assets.Files[key] = *asset;
        StartGame();
        Recorder answers(Get<IObservable<GameConfigurationInitializedInfo>>());
        Step();
        EXPECT_THAT(answers.Values, IsEmpty());
        // Taking the list empties it, so the next round sees its own report alone.
        EXPECT_THAT(std::exchange(unusableContent, {}), ElementsAre(key));
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("GameConfigurationAsset is corrupted and got exception : ")));
        EXPECT_EQ(ReadSaveFile("userSaveData-en_US.json"), save);
    }
}

TEST_F(CatalogueTest, TheDesignCheckWalksAuthoredLevelsThenDailyPuzzles) {
    StartGame();
    CheckLevelDesign(Current<CurrentGameConfiguration>());
    const auto errors = TakeErrors();
    EXPECT_THAT(errors, Contains("Level 10 has no words").Times(1));
    // Level 11 exists through the loop alone, and the check does not go on to such levels.
    EXPECT_THAT(errors, Not(Contains(StartsWith("Level 11 "))));
    EXPECT_THAT(errors, Contains("Level 1 has no words").Times(11));
}

TEST_F(CatalogueTest, ALockedLevelNeedsItsLevelsAndItsVideo) {
    // Looks up the service and the level again on each call, because StartGame runs between the
    // checks.
    const auto isPlayable = [&] { return Get<ILevelService>().IsLevelPlayable(*Level(3)); };
    StartGame();
    Finish(Level(1));
    Finish(Level(2), UserLevelStatus::Win3Stars);
    EXPECT_TRUE(Get<ILevelService>().IsLevelCompleted(*Level(1)));
    // The status Win3Stars does not make a level completed.
    EXPECT_FALSE(Get<ILevelService>().IsLevelCompleted(*Level(2)));
    EXPECT_FALSE(isPlayable());

    Get<IUnlockableContentService<UnlockableLevel>>().UnlockContent("id3", UnlockSource::RewardedAd);
    StartGame();
    EXPECT_TRUE(isPlayable()) << "the unlock that a video paid for survives a restart";

    language = "fr_FR";
    StartGame();
    EXPECT_FALSE(isPlayable()) << "no level is completed in this language";
}

TEST_F(CatalogueTest, UnlocksAreAnnouncedOnceAndStored) {
    WriteSaveFile("unlocked-Categories.json", R"([{"Id":"A","UnlockSource":9}])");
    LoadScene();
    auto& unlocks = Get<IUnlockableContentService<UnlockableCategory>>();
    Recorder announced(unlocks.LastUnlockedContent().Select(&UnlockableContent::Id));

    EXPECT_TRUE(unlocks.BatchUnlockContent({"B", "A", "C"}, UnlockSource::CompletedLevels));
    EXPECT_FALSE(unlocks.UnlockContent("B", UnlockSource::RewardedAd));
    EXPECT_TRUE(unlocks.UnlockContent("D", UnlockSource::RewardedAd));
    // A was in the file already, so the batch announces B and C; the second unlock of B is
    // refused.
    EXPECT_THAT(announced.Values, ElementsAre("B", "C", "D"));

    // D was unlocked by a video, so asking for it under the other source removes nothing. The next
    // call drops B and C, which leaves the stored A and D.
    unlocks.RemoveBySourceAndId(UnlockSource::CompletedLevels, "D");
    unlocks.RemoveBySource(UnlockSource::CompletedLevels);
    EXPECT_EQ(ReadSaveFile("unlocked-Categories.json"), R"([{"Id":"A","UnlockSource":9},{"Id":"D","UnlockSource":4}])");
}

}  // namespace
}  // namespace tessary::levels
