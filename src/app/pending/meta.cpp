#include "app/pending/pending.h"
#include "framework/startup/startup_signals.h"
#include "meta/achievements/achievements_waiting.h"

namespace tessary::app::pending {

void InstallMeta(Container& container) {
    BindSilent<meta::IAchievementsWaitingToBeCollectedStream>(container);
    AnswerAtOnce<framework::WantToInitializeMissionsInfo, framework::MissionsInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializeAchievementsInfo, framework::AchievementsInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializeQuizConfiguration, framework::QuizInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializeCollectionConfigs, framework::CollectionConfigsInitializedInfo>(container);
}

}  // namespace tessary::app::pending
