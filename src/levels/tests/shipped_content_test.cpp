/*
 * Starts the real game in German and checks that the content it ships fits together: catalogue,
 * calendar, colours, configuration strings and dictionary. The locale and options must be set
 * before Start.
 */
#include "driver/game_test.h"
#include "gameplay-model/dictionary/words_dictionary.h"
#include "levels/catalogue/game_configuration.h"
#include "levels/config/config_assets.h"
#include "levels/presentation/presentation_configuration.h"

namespace tessary::levels {
namespace {

using ShippedContentTest = GameTest;

TEST_F(ShippedContentTest, TheGameLoadsTheLevelsAndWordsOfItsLanguage) {
    Options.Locale = "de_DE";
    Options.Config["enter_in_game_at_first_launch"] = "false";
    Start();
    Until("SplashMenu");

    const auto [catalogue, calendar] = Resolve<IReadOnlyReactiveProperty<CurrentGameConfiguration>>().Value();
    EXPECT_EQ(catalogue->Language(), "de_DE");
    // Index 501 must still give a level, here one with a loop id.
    EXPECT_EQ(catalogue->GetLevelConfiguration(501)->Id(), "200_loop_1");
    EXPECT_EQ(calendar->GetDailyPuzzleForDate({2030, 12, 31}, 1)->LevelConfigData().NbWords(), 9);

    const auto& colors = Resolve<AllCategoryConfigurationScript>();
    // Having more colours than categories is fine, but having fewer is not.
    EXPECT_GE(colors.CategoryColors.size(), catalogue->CategoryConfigurations().size());
    EXPECT_EQ(colors.CategoryAltColors.size(), colors.CategoryColors.size());
    // A brace left in the text would mean a placeholder was not expanded.
    EXPECT_FALSE(Resolve<AbstractConfigAsset>().GetString("game_started_250").contains('{'));

    auto& dictionary = Resolve<gameplay_model::ISwitchingWordsDictionaryService>();
    // The word lookup below uses the current locale, so the test stops if it cannot be set.
    ASSERT_TRUE(dictionary.TrySetCurrentLocale(catalogue->Language()));
    EXPECT_TRUE(dictionary.HasWordWithCurrentLocale(u"GRÖSSERE", 3, 10));
}

}  // namespace
}  // namespace tessary::levels
