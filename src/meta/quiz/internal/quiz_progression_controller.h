/*
 * Declares the service that answers which quiz is next, what is in it and when it is due. The
 * public queries build on small private helpers that read config, save and bank afresh at each
 * call, so a changed setting takes effect without a reload.
 */
#pragma once

#include "levels/config/config_values.h"
#include "levels/user/user_save_data.h"
#include "meta/quiz/quiz_content.h"
#include "meta/quiz/quiz_progression.h"
#include "meta/quiz/quiz_save.h"
#include "platform/container/inject.h"

namespace tessary::meta {

/// Cuts the bank into quizzes, and says which comes next and when.
class QuizProgressionController final : public IQuizProgressionService {
public:
    std::optional<int> GetNextQuizIndexToUnlock() const override;
    std::vector<QuizEntry> GetQuizEntries(int quizIndex) const override;
    std::string GetQuizId(int quizIndex) const override;
    std::optional<QuizProgression> GetNextQuizToUnlockProgression() const override;
    bool ShouldShowQuizMenuAfterLevelIndex(int levelIndex) const override;

private:
    // Together with the bank's order this fixes which questions belong to an index. Changing the
    // value shifts the slices, while saved progress still refers to the old indexes.
    int QuestionCount() const { return config->GetIntValue(levels::DefaultConfigKeys::QuizQuestionCount); }
    int MinLevel() const { return config->GetIntValue(levels::DefaultConfigKeys::QuizMinLevel); }
    int Frequency() const { return config->GetIntValue(levels::DefaultConfigKeys::QuizLevelFrequency); }
    int LevelsCompleted() const { return userSave->Value().UserSaveData->MaxLevelIndexCompleted(); }

    int NumberOfQuizzes() const;
    // Counts saved entries in any state, so a skipped quiz counts as opened.
    int NumberOpened() const;
    // Indexes of saved quizzes not yet rewarded, in the order of the save.
    std::vector<int> Unfinished() const;
    bool AnyQuizLeft() const;
    int LevelsSinceQuiz(int levelIndex) const;

    Inject<ICurrentQuizSaveController> saves;
    Inject<IQuizService> bank;
    Inject<IQuizAvailableService> availability;
    Inject<levels::IConfigValuesService> config;
    Inject<IReadOnlyReactiveProperty<levels::CurrentUserSaveData>> userSave;
};

}  // namespace tessary::meta
