#pragma once

#include <string>

#include "analytics/client/event_logger.h"
#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"

namespace tessary::meta {

// For analytics a quiz is a level, with the quiz's id and index.

struct UserQuizStartedInfo {
    int LevelIndex = 0;
    std::string LevelId;
};

struct UserQuizEndedInfo {
    int LevelIndex = 0;
    std::string LevelId;
    /// The number of questions passed.
    int Score = 0;
};

struct UserQuestionStartedInfo {
    int LevelIndex = 0;
    std::string LevelId;
    std::string QuestionId;
};

/// The answer's place in the bank, whichever button showed it.
enum class UserQuestionEndedInfoResponse { A, B, C };
enum class UserQuestionEndedInfoStatus { Right, Continue, Try_again, Quit };

struct UserQuestionEndedInfo {
    int LevelIndex = 0;
    std::string LevelId;
    std::string QuestionId;
    UserQuestionEndedInfoResponse Response{};
    UserQuestionEndedInfoStatus Status{};
};

class QuizTagController final : public AbstractController {
    void InitializeController() override;
    void Tag(const UserQuizStartedInfo& quiz) const;
    void Tag(const UserQuizEndedInfo& quiz) const;
    void Tag(const UserQuestionStartedInfo& question) const;
    void Tag(const UserQuestionEndedInfo& question) const;

    Inject<analytics::IEventLogger> events;
    Inject<IObservable<framework::FirebaseTagInitializedInfo>> taggingReady;
    Inject<IObservable<UserQuizStartedInfo>> quizStarts;
    Inject<IObservable<UserQuizEndedInfo>> quizEnds;
    Inject<IObservable<UserQuestionStartedInfo>> questionStarts;
    Inject<IObservable<UserQuestionEndedInfo>> questionEnds;
};

}  // namespace tessary::meta
