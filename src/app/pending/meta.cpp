/*
 * Gives missions and achievements default answers, so that code which asks for them or waits for
 * their start-up steps gets a reply. Each binding is made only if the container has none for that
 * type, so a real feature has to be installed before this runs to take its place.
 */
#include "app/pending/pending.h"
#include "framework/startup/startup_signals.h"
#include "meta/achievements/achievements_waiting.h"
#include "meta/missions/crescent_moons.h"

namespace tessary::app::pending {
namespace {

struct NoCrescentMoonsMission final : meta::ICrescentMoonsMission {
    bool IsCollectingCrescentMoons() const override { return false; }
};

}  // namespace

void InstallMeta(Container& container) {
    if (!container.HasBinding<meta::ICrescentMoonsMission>())
        container.Bind<NoCrescentMoonsMission>().As<meta::ICrescentMoonsMission>();
    BindSilent<meta::IAchievementsWaitingToBeCollectedStream>(container);
    AnswerAtOnce<framework::WantToInitializeMissionsInfo, framework::MissionsInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializeAchievementsInfo, framework::AchievementsInitializedInfo>(container);
}

}  // namespace tessary::app::pending
