/*
 * Plays level 1 and then level 499 in each listed locale, to show that both can be finished
 * whatever the language.
 */
#include <nlohmann/json.hpp>

#include "driver/game_test.h"

namespace tessary {
namespace {

class LanguageJourney : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(LanguageJourney, TheTutorialAndALargeGridCanBeTraced) {
    Options.Locale = GetParam();
    Start();
    Play(1);
    SkipToLevel(499);
    Play(1);
    EXPECT_EQ(Look()["level"], 499);
}

// The locale doubles as the test's name, which may hold underscores but no hyphens.
INSTANTIATE_TEST_SUITE_P(, LanguageJourney,
                         testing::Values("en_US", "fr_FR", "de_DE", "it_IT", "es_ES", "pt_BR", "nl_NL", "da_DK"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace tessary
