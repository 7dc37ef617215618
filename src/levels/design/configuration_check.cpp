/*
 * Feeds the classic levels, walked one after another, and then the daily puzzles to CheckLevel,
 * with progress lines logged as warnings around the breaches.
 */
#include "levels/design/configuration_check.h"

#include "levels/design/level_design_checker.h"
#include "platform/log.h"

namespace tessary::levels {
namespace {

constexpr int maxLevelNumber = 10'000;

void LogBreaches(const ILevelConfiguration& level, int levelNumber, bool isDaily) {
    for (const std::string& breach : CheckLevel(level.LevelConfigData(), levelNumber, isDaily)) Log::Error(breach);
}

}  // namespace

void CheckLevelDesign(const CurrentGameConfiguration& current) {
    Log::Warning("Starting checking level design");
    Log::Warning("... Classic levels");
    for (int number = 1; number <= maxLevelNumber; ++number) {
        // The lookup takes the number of the level before, so 0 gives level 1. The first absent or
        // virtual level ends the walk, and maxLevelNumber bounds it if none does.
        const Optional<LevelPtr> level = current.Configuration->TryGetNextLevel(number - 1);
        if (!level || (*level)->IsVirtual()) break;
        LogBreaches(**level, number, false);
    }
    Log::Warning("... Daily levels");
    for (const LevelPtr& puzzle : current.DailyGameConfiguration->LevelsById()) LogBreaches(*puzzle, 1, true);
    Log::Warning("... Level design check complete !");
}

}  // namespace tessary::levels
