#include "app/pending/pending.h"
#include "framework/startup/startup_signals.h"
#include "meta/achievements/achievements_waiting.h"
#include "meta/missions/crescent_moons.h"
#include "meta/quiz/quiz_content.h"
#include "meta/quiz/quiz_progression.h"

namespace tessary::app::pending {
namespace {

struct NoQuiz final : meta::IQuizProgressionService, meta::ICurrentQuiz {
    std::optional<int> GetNextQuizIndexToUnlock() const override { return {}; }
    std::vector<meta::QuizEntry> GetQuizEntries(int) const override { return {}; }
    std::optional<meta::QuizProgression> GetNextQuizToUnlockProgression() const override { return {}; }
    std::string GetQuizId(int) const override { return {}; }
    int CurrentQuizIndex() const override { return 0; }
    bool ShouldShowQuizMenuAfterLevelIndex(int) const override { return false; }
};

struct NoCrescentMoonsMission final : meta::ICrescentMoonsMission {
    bool IsCollectingCrescentMoons() const override { return false; }
};

}  // namespace

void InstallMeta(Container& container) {
    if (!container.HasBinding<meta::ICrescentMoonsMission>())
        container.Bind<NoCrescentMoonsMission>().As<meta::ICrescentMoonsMission>();
    BindStandIn<NoQuiz, meta::IQuizProgressionService, meta::ICurrentQuiz>(container);
    BindSilent<meta::IAchievementsWaitingToBeCollectedStream>(container);
    AnswerAtOnce<framework::WantToInitializeMissionsInfo, framework::MissionsInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializeAchievementsInfo, framework::AchievementsInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializeQuizConfiguration, framework::QuizInitializedInfo>(container);
}

}  // namespace tessary::app::pending
