/*
 * Checks how configuration reaches the game: default values overlaid with settings, JSON-backed
 * assets and their combinations, icon lookup by language, a shared asset loader and numbered
 * collection keys. Tests on the LevelsTest fixture fill in settings, build the scene with
 * LoadScene and then raise the start-up signal, since services are resolved from that scene. The
 * loader tests build their own container instead, and the plain tests work on values alone.
 */
#include <nlohmann/json.hpp>

#include "levels/assets/addressable_loader.h"
#include "levels/config/config_assets.h"
#include "levels/config/config_values.h"
#include "levels/presentation/presentation_configuration.h"
#include "levels/tests/levels_test.h"

namespace tessary::levels {
namespace {

using namespace testing;
using namespace DefaultConfigKeys;
using ConfigurationTest = LevelsTest;

TEST_F(ConfigurationTest, ValuesAnswerFromTheirStepOnWithTheSettingsOnTop) {
    settings.ConfigValues = {{DailyPuzzleMinLevel, "1"}, {CrossPromoAvailable, "false"}, {QuizMinLevel, "soon"}};
    LoadScene();
    const auto& values = Get<IConfigValuesService>();
    // Building the scene is not enough: the values have no entries until the signal below is
    // raised.
    EXPECT_FALSE(values.HasIntValue(QuizMinLevel));

    Raise<framework::WantToInitializeConfigValuesInfo>();
    // "soon" is no integer, so it is reported once and the default of 20 stays, while the two
    // readable settings replace their defaults.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("quiz_min_level")));
    EXPECT_EQ(values.GetIntValue(QuizMinLevel), 20);
    EXPECT_EQ(values.GetIntValue(DailyPuzzleMinLevel), 1);
    EXPECT_FALSE(values.GetBoolValue(CrossPromoAvailable));
    // A key is known only under its own type, so asking for an int key as a long throws instead of
    // converting.
    EXPECT_THROW(values.GetLongValue(QuizMinLevel), std::out_of_range);
}

TEST(DefaultConfigValues, AreCompleteAndTheWheelsAddUp) {
    const ConfigValues values = ConfigValues::Defaults();
    // The sum runs over three typed tables, so adding or removing a default in one of them means
    // changing this number too.
    EXPECT_EQ(values.IntValues.size() + values.BoolValues.size() + values.StringValues.size(), 150U);
    for (const auto& [key, list] :
         {std::pair(DailyRewardValues, "rws"), std::pair(PremiumDailyRewardValues, "confs")}) {
        const Json wheel = Json::parse(values.GetStringValue(key));
        int percent = 0;
        for (const Json& slice : wheel.at(list)) percent += slice.at("pc").get<int>();
        EXPECT_EQ(percent, 100) << key;
    }
}

TEST_F(ConfigurationTest, AssetStringsExpandAndRefuseCycles) {
    const auto asset = CommonConfigAsset::FromJson(
        R"({"base": "game", "event": "{base}_{{base}}_{base}", "a": "{b}", "b": "x{a}", "broken": "{nothing}"})");
    // Placeholders are replaced once: "{{base}}" becomes "{game}", whose outer braces stay and are
    // not looked up as a key again.
    EXPECT_EQ(asset->GetString("event"), "game_{game}_game");
    // "a" needs "b", and "b" needs "a" again. The cycle has to end in an exception, of another
    // type than the one for an unknown key.
    EXPECT_THROW(asset->GetString("a"), std::runtime_error);
    EXPECT_THROW(asset->GetString("broken"), std::out_of_range);
}

TEST_F(ConfigurationTest, ComposedAssetsFindTheOwnerOfAKey) {
    const auto first = CommonConfigAsset::FromJson(R"({"k": 1})");
    const auto second = CommonConfigAsset::FromJson(R"({"k": 2, "on": true})");
    const auto both =
        std::make_shared<UnionConfigAsset>(std::vector<std::shared_ptr<AbstractConfigAsset>>{first, second});
    SwitchBetweenConfigAsset current("both", {{"second", second}, {"both", both}});

    // Both members hold "k", and the write lands in the first of the list. The 20 written directly
    // to the second therefore stays hidden behind the 10.
    current.SetInt("k", 10);
    second->SetInt("k", 20);
    EXPECT_EQ(first->GetInt("k"), 10);
    EXPECT_TRUE(current.GetBoolean("on"));
    // A reset goes through to both owners: the first falls back from 10 to 1 and the second from
    // 20 to 2, the numbers in their JSON.
    current.ResetInt("k");
    EXPECT_EQ(current.GetInt("k"), 1);
    EXPECT_EQ(second->GetInt("k"), 2);

    first->ResetInt("on");
    // No entry has this id, which gives one logged error and makes the later lookup throw.
    current.CurrentbundleId = "other";
    current.ClearUnused();
    EXPECT_THAT(TakeErrors(), ElementsAre("Trying to reset key : on but it was not found !",
                                          "No Bundle Id Matches currentbundleId !"));
    EXPECT_THROW(current.GetInt("k"), std::out_of_range);
}

TEST(ShopIcons, PreferTheLanguagesVariantThenTheLastPlainOne) {
    // "pack" is listed twice on purpose: the later entry wins when no variant with the language
    // suffix exists.
    const ShopProductButtonConfigurationScript icons{{{"pack", "old"}, {"pack_fr_FR", "french"}, {"pack", "new"}}};
    EXPECT_EQ(icons.GetConfigIconById("pack", "fr_FR")->Sprite, "french");
    EXPECT_EQ(icons.GetConfigIconById("pack", "de_DE")->Sprite, "new");
    EXPECT_FALSE(icons.GetConfigIconById("other", "fr_FR"));
}

struct AddressableLoaderTest : FrameTest {
    AddressableLoaderTest() {
        assets.Files["poem"] = "roses";
        // The assets must be bound before Create, which takes the loader's dependencies from the
        // container.
        container.BindInstance<IAssets>(assets);
        loader = container.Create<AddressableLoader<TextAsset>>();
    }

    // Declared before the loader, so the loader is destroyed first and never outlives the assets
    // it reads.
    MemoryAssets assets;
    std::unique_ptr<AddressableLoader<TextAsset>> loader;
};

TEST_F(AddressableLoaderTest, CallersShareOneLoadAndCancelAlone) {
    CancellationTokenSource impatient;
    const auto cancelled = loader->LoadAddressable("poem", impatient.Token());
    const auto patient = loader->LoadAddressable("poem", {});
    // Cancelling ends only the wait of the caller that owns the token. The other still gets its
    // text, and one read served both.
    impatient.Cancel();
    EXPECT_TRUE(Await(cancelled).UnsafeGetErr().Is<OperationCanceled>());
    EXPECT_EQ(Await(patient).UnsafeUnwrap().Text, "roses");
    EXPECT_EQ(assets.Reads, 1);
}

TEST_F(AddressableLoaderTest, AFailureIsKeptUntilRelease) {
    EXPECT_TRUE(Await(loader->LoadAddressable("song", {})).IsErr());
    // The file exists from here on, yet the second request still fails, because the first failure
    // is remembered until Release.
    assets.Files["song"] = "la";
    EXPECT_TRUE(Await(loader->LoadAddressable("song", {})).IsErr());

    const auto pending = loader->LoadAddressable("poem", {});
    // Release also cancels what is under way, and forgets the old failure, so "song" loads
    // afterwards.
    loader->Release();
    EXPECT_TRUE(Await(pending).UnsafeGetErr().Is<OperationCanceled>());
    EXPECT_TRUE(Await(loader->LoadAddressable("song", {})).IsOk());
}

TEST(CollectionKeys, CountFromOneAndSplitAtTheLastUnderscore) {
    using namespace CollectionAddressableHelper;
    EXPECT_EQ(GetAddressableKey("avatars", 0), "avatars_01");
    // Index 99 is written as 100 in the key and comes back as 99; the name keeps its own
    // underscore because only the last one splits.
    EXPECT_THAT(GetCollectionItem(GetAddressableKey("animals_big", 99)), Pair("animals_big", 99));
    EXPECT_THAT(GetCollectionItem("animals"), Pair("", 0));
    // Here the part after the last underscore is "big", which is no number. With no underscore, as
    // above, the result is an empty name and 0 instead.
    EXPECT_THROW(GetCollectionItem("animals_big"), FormatException);
}

}  // namespace
}  // namespace tessary::levels
