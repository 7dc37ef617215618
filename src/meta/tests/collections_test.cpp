/*
 * Checks how collection progress is loaded, merged with a save, raised by draws, stored and
 * reported. The fixture binds the collection services to recorded events and in-memory assets, so
 * a test can hand categories straight to the avatar service with Load, or put configuration files
 * into the assets and send an initialization request. Draws pick items through category and item
 * filters and raise their progress, and the tests read the outcome from memory, from the save file
 * and from the event lines. A progress of -1 stands for a completed item.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "analytics/testing/recorded_events.h"
#include "meta/collections/avatars.h"
#include "meta/collections/internal/collection_analytic_service.h"
#include "meta/collections/internal/collection_service.h"
#include "meta/collections/internal/collections_loading_controller.h"
#include "platform/storage/preference_store.h"
#include "platform/testing/frame_test.h"
#include "platform/testing/memory_assets.h"

namespace tessary::meta {
namespace {

using namespace AvatarCategoryTypeHelper;
using namespace CollectionDrawHelper;
using enum CollectionIncrementReason;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr const char* SaveFile = "AvatarCollection.json";

// The index stays 0 until Collection numbers the categories by position. The flag passed as open
// is saved as "iv"; the two fixed ones are saved as "iu" and "ir".
CollectionCategoryInfo Category(std::string identifier, std::vector<CollectionItemInfo> items, bool open = true) {
    return {std::move(identifier), 0, open, true, false, std::move(items)};
}

CollectionInfo Collection(std::vector<CollectionCategoryInfo> categories) {
    for (int i = 0; i < std::ssize(categories); ++i) categories[i].Index = i;
    return {std::move(categories)};
}

class Collections : public FrameTest {
protected:
    Collections() {
        // Preferences are reached through static calls, so values left by an earlier test would
        // otherwise show up here.
        PreferenceStore::DeleteAll();
        container.BindInstance<framework::IIoService>(io);
        container.BindInstance<analytics::IEventLogger>(events);
        container.BindInstance<IAssets>(assets);
        container.BindSubject<framework::WantToInitializeCollectionConfigs>();
        // Both collections use the same class; the identifier and the save file are what keep
        // their progress apart, so callers have to resolve with a CollectionType.
        container.Bind<CollectionService>(SaveFile).As<ICollectionService>().WithId(CollectionType::Avatar);
        container.Bind<CollectionService>("ImageCollection.json")
            .As<ICollectionService>()
            .WithId(CollectionType::Image);
        container.Bind<AvatarFragmentDrawService>();
        BindController<CollectionsLoadingController>(container);
        container.Initialize();
    }

    CollectionService& Avatars() { return container.Resolve<CollectionService>(CollectionType::Avatar); }
    AvatarFragmentDrawService& Draws() { return container.Resolve<AvatarFragmentDrawService>(); }
    void Load(std::vector<CollectionCategoryInfo> categories) { Avatars().Load(Collection(std::move(categories))); }
    void WriteSave(std::string_view text) { io.SafeWriteText(text, PersistentDataPath(SaveFile), false); }
    std::string Saved() { return io.SafeReadText(PersistentDataPath(SaveFile), false).UnsafeUnwrap(); }

    // Gives the values as stored, so a completed item appears as -1 and not as its target.
    std::vector<int> Progress(int category) {
        std::vector<int> progress;
        for (const CollectionItemInfo& item : Avatars().GetCategory(category).Items) progress.push_back(item.Progress);
        return progress;
    }

    framework::IoService io{"0123456789abcdef", "0123456789abcdef"};
    analytics::RecordedEvents events;
    MemoryAssets assets;
};

TEST_F(Collections, TheSaveIsMergedIntoTheConfigurationAndWrittenBack) {
    // A saved category is applied when both its identifier and its index match the configuration.
    // Birds is saved at 7 but configured at 1, so its 2 is dropped, and Gone has no counterpart.
    // In Pets the configured -1 outlives the saved 1, 5 of 5 turns into -1, and the fifth number
    // has no item. Cakes saves one number for two items, so the second keeps its configured 2. The
    // saved "iv" also reopens Pets, which is configured as closed.
    WriteSave(R"({"c":[{"c":[1,2,5,-1,1],"cid":"Pets","ci":0,"iv":true,"ir":true},{"cid":"Birds","ci":7,"c":[2]},)"
              R"({"cid":"Cakes","ci":2,"c":[1]},{"cid":"Gone","ci":1,"c":[2]}]})");
    Load({Category("Pets", {{-1, 3}, {0, 3}, {0, 5}, {0, 3}}, false), Category("Birds", {{0, 3}}),
          Category("Cakes", {{0, 3}, {2, 3}})});
    EXPECT_EQ(Saved(), R"({"v":20221011,"c":[{"cid":"Pets","ci":0,"c":[-1,2,-1,-1],"iv":true,"iu":true,"ir":true},)"
                       R"({"cid":"Birds","ci":1,"c":[0],"iv":true,"iu":true,"ir":false},)"
                       R"({"cid":"Cakes","ci":2,"c":[1,2],"iv":true,"iu":true,"ir":false}]})");

    // The first text does not parse and the second parses but lacks its progress list. Either one
    // is kept beside the save with ".damaged" added to its name, costs one error, and leaves the
    // configured progress in force.
    for (const char* damaged : {"{", R"({"c":[{"cid":"Pets","ci":0}]})"}) {
        WriteSave(damaged);
        Load({Category("Pets", {{1, 3}})});
        const std::string path = PersistentDataPath(SaveFile);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"" + path + ".damaged\""))) << damaged;
        EXPECT_EQ(ReadFile(path + ".damaged"), damaged);
        EXPECT_THAT(Saved(), HasSubstr(R"("c":[1])"));
    }
}

TEST_F(Collections, AFragmentThatReachesOrPassesTheTargetCompletesTheItem) {
    // The first increment takes item 0 from 1 to 2. The loop then brings it to 3 of 3, while the
    // others go past their targets: 1 of 0 and 6 of 3. Going past has to complete an item just as
    // reaching does, or such items could never be finished.
    Load({Category("Pets", {{1, 3}, {0, 0}, {5, 3}})});
    EXPECT_EQ(Avatars().IncrementItem(0, 0).UnsafeUnwrap().Progress, 2);
    for (const int item : {0, 1, 2}) EXPECT_TRUE(Avatars().IncrementItem(0, item).UnsafeUnwrap().IsCompleted());
    EXPECT_THAT(Saved(), HasSubstr("[-1,-1,-1]"));

    // A completed item, an item past the end and a negative category are refused as errors, not
    // clamped to something valid.
    EXPECT_TRUE(Avatars().IncrementItem(0, 0).UnsafeGetErr().Is<CollectionIncrementCompletedItemException>());
    EXPECT_TRUE(Avatars().IncrementItem(0, 3).IsErr());
    EXPECT_TRUE(Avatars().IncrementItem(-1, 0).IsErr());
}

TEST_F(Collections, AFailedWriteIsAnErrorThatKeepsTheFragment) {
    Load({Category("Pets", {{0, 3}})});
    std::filesystem::remove(PersistentDataPath(SaveFile));
    // A directory in the place of the save file makes the write fail. The progress of 1 stays in
    // memory, but no event is logged for a fragment that could not be saved.
    std::filesystem::create_directory(PersistentDataPath(SaveFile));
    EXPECT_TRUE(Draws().GetFragmentAndIncrement(CommonCategoryFilter, 1, Leaderboard).IsErr());
    EXPECT_THAT(Progress(0), ElementsAre(1));
    EXPECT_THAT(events.Lines, ElementsAre());
}

TEST_F(Collections, AnUnusableConfigurationStillAnswersStartUpAndSparesTheSave) {
    // This text is not JSON either, yet it has to survive untouched: without a usable avatar
    // configuration there is nothing to merge it with, so it is neither set aside nor overwritten.
    WriteSave("the player's");
    assets.Files["data/collections/ImageCollectionConfig.json"] = R"({"c":[{"cid":"Skies","c":[{"p":1,"t":2}]}]})";
    const Recorder answers(container.Resolve<IObservable<framework::CollectionConfigsInitializedInfo>>());
    auto& request = container.Resolve<Subject<framework::WantToInitializeCollectionConfigs>>();

    // The first request finds no avatar configuration and the second finds a truncated one. Both
    // are still answered, so whoever waits for the answer at start-up is not left hanging, and the
    // image collection loads regardless.
    request.OnNext({});
    assets.Files["data/collections/AvatarCollectionConfig.json"] = R"({"c":[{"cid":)";
    request.OnNext({});
    // A reset with no collection loaded must not write, or it would replace the player's save.
    Avatars().ResetCollectionSave();

    EXPECT_THAT(answers.Values, SizeIs(2));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AvatarCollectionConfig"), HasSubstr("AvatarCollectionConfig")));
    EXPECT_FALSE(Draws().CanDraw(CommonCategoryFilter));
    EXPECT_EQ(Saved(), "the player's");
    EXPECT_EQ(container.Resolve<ICollectionService>(CollectionType::Image).GetCategoryItem(0, 0),
              (CollectionItemInfo{1, 2}));
}

TEST_F(Collections, DebugChangesAreSavedAndCanBeUndone) {
    Load({Category("Pets", {{1, 3}, {0, 3}}), Category("Birds", {{0, 3}})});
    Avatars().SetCollectionCategoryComplete(0);
    Avatars().SetCollectionCategoryItemProgress(1, 0, 2);
    Avatars().SetCollectionCategoryVisibility(1, false);
    EXPECT_THAT(Saved(), AllOf(HasSubstr("[-1,-1]"), HasSubstr(R"([2],"iv":false)")));
    // Restores the configured progress of 1 and 0, not zeros, and leaves the other category's
    // changes for the full reset below.
    Avatars().ResetCollectionCategoryItemsDefault(0);
    EXPECT_THAT(Saved(), HasSubstr("[1,0]"));
    Avatars().ResetCollectionSave();
    EXPECT_THAT(Saved(), HasSubstr(R"([0],"iv":true)"));
}

TEST_F(Collections, ADrawFollowsItsFiltersAndWeights) {
    const CollectionInfo collection =
        Collection({Category("Hidden", {{0, 3}}, false), Category("Pets", {{-1, 3}, {0, 3}, {0, 3}, {0, 3}})});
    std::map<std::pair<int, int>, int> drawn;
    // Item 0 is complete, so its weight of 9 must drop out, and the weight of 0 is never drawn.
    // That leaves 1 against 3, or about 250 and 750 of 1000 draws. If the 9 still counted, item 1
    // would come up only about 77 times.
    for (int i = 0; i < 1000; ++i) {
        ++drawn[DrawItem(random, collection, VisibleUnlockedIncompleteCategoryFilter, NotCompletedItemFilter,
                         [](const auto&) { return std::vector<float>{9, 1, 0, 3}; })];
    }
    EXPECT_THAT(drawn, SizeIs(2));
    EXPECT_NEAR((drawn[{1, 1}]), 250, 50);
    EXPECT_NEAR((drawn[{1, 3}]), 750, 50);
    // No category here passes the trophy filter, and a draw with no candidates throws where the
    // Safe methods return an error.
    EXPECT_THROW(DrawItem(random, collection, TrophyCategoryFilter, EveryItem), std::invalid_argument);
}

TEST_F(Collections, FragmentsBeyondTheLastItemAreAnErrorThatKeepsTheOthers) {
    // Pets lacks one fragment and Zodiac does not pass the common filter, so the first of three
    // fragments is placed and the second finds no item. The message counts the one that was handed
    // out, and it is not taken back.
    Load({Category("Pets", {{2, 3}}), Category("Zodiac", {{0, 1}})});
    EXPECT_THAT(Draws().SafeGetCommonFragmentsAndIncrement(3, Leaderboard).UnsafeGetErr().Message(),
                HasSubstr("(1 elements)"));
    EXPECT_THAT(Progress(0), ElementsAre(-1));
    EXPECT_THAT(Progress(1), ElementsAre(0));
    EXPECT_TRUE(AvatarSetNewAvatarUnlockService::GetNewAvatarUnlocked());
    EXPECT_TRUE(Draws().SafeGetItemToComplete(TrophyCategoryFilter, NotCompletedItemFilter).IsErr());
}

TEST_F(Collections, APackCompletesALeastAdvancedItemAndSpreadsTheRest) {
    // The pack has to complete one item with five fragments. Pets_02, at 0, is the least advanced
    // of the incomplete items and takes three; the remaining two raise Pets_01 from 1 to 3 of 9.
    // Fragment identifiers count items from 1, so index 1 is Pets_02.
    Load({Category("Pets", {{1, 9}, {0, 3}, {-1, 3}})});
    const auto pack = Draws().SafeGetFragmentsAndIncrement(1, 5, CommonCategoryFilter, ProfileWelcomePack);
    EXPECT_THAT(AvatarIdsOf(pack.UnsafeUnwrap()), ElementsAre("Pets_02", "Pets_02", "Pets_02", "Pets_01", "Pets_01"));
    // Events follow the order of the fragments: the third one completes Pets.02 and reports -1,
    // and the fifth reports Pets.01 at 3.
    EXPECT_EQ(events.Lines.at(2), "CollectionUnit avatar -1 ProfileWelcomePack 5 999 Special.Pets Pets.02 3 3 3 true");
    EXPECT_EQ(events.Lines.at(4), "CollectionUnit avatar 3 ProfileWelcomePack 2 999 Special.Pets Pets.01 3 3 3 true");

    // Two items at 0 of 3 need six fragments, so a pack of three is an error. Both items still end
    // up complete, and the log keeps just the five lines of the first pack.
    Load({Category("Birds", {{0, 3}, {0, 3}})});
    EXPECT_THAT(Draws().SafeGetFragmentsAndIncrement(2, 3, CommonCategoryFilter, DebugConsole).UnsafeGetErr().Message(),
                HasSubstr("Not enough fragment"));
    EXPECT_THAT(Progress(0), ElementsAre(-1, -1));
    EXPECT_THAT(events.Lines, SizeIs(5));
}

TEST_F(Collections, TrophiesAreReportedAsSuchUntilTheirCategoryIsComplete) {
    // Zodiac lacks two fragments on its last item. The first brings it to 1 of 2, so no unlock is
    // flagged and the event says Trophy. The second completes the category, and that same event
    // already says Special.
    Load({Category("Default", {{0, 1}}), Category("Pets", {{0, 3}, {0, 3}, {0, 3}}, false),
          Category("Zodiac", {{-1, 2}, {0, 2}})});
    ASSERT_TRUE(Draws().SafeGetTrophyFragmentsAndIncrement(1, Leaderboard).IsOk());
    EXPECT_FALSE(AvatarSetNewAvatarUnlockService::GetNewAvatarUnlocked());
    ASSERT_TRUE(Draws().SafeGetTrophyFragmentsAndIncrement(1, Leaderboard).IsOk());
    EXPECT_THAT(events.Lines,
                ElementsAre("CollectionUnit avatar 1 Leaderboard 1 999 Trophy.Zodiac Zodiac.02 2 5 0 true",
                            "CollectionUnit avatar -1 Leaderboard 1 999 Special.Zodiac Zodiac.02 2 5 2 true"));
    EXPECT_FALSE(Draws().CanDraw(TrophyCategoryFilter));
}

TEST_F(Collections, AnImageIsReportedWithItsPlaceAsRarityUnlessItIsACheat) {
    // Both reasons are sent but a single line is expected: DebugConsole is filtered out so that
    // cheats stay out of the statistics.
    for (const auto reason : {DebugConsole, Leaderboard}) {
        CollectionAnalyticService::SendCollectionUnitTagCorvath(
            events, {CollectionType::Image, reason, "Oceans.03", 2, "Oceans", 4, 1, 24, 20, 5});
    }
    EXPECT_THAT(events.Lines, ElementsAre("CollectionUnit collection 1 Leaderboard 5 2 Oceans Oceans.03 4 24 20 true"));
}

}  // namespace
}  // namespace tessary::meta
