/*
 * Reports the course of quizzes to analytics. Each injected stream is subscribed once at
 * initialization, and the type of the info it carries picks the Tag overload that builds the
 * event. Nothing is kept between events, so an info must bring along all that its event needs.
 */
#include "meta/quiz/internal/quiz_tag_controller.h"

#include "analytics/tags/level_tags.h"
#include "platform/enum_name.h"
#include "platform/text/strings.h"

namespace tessary::meta {

using analytics::FirebaseTagHelper::LatticeTypeQuiz;

void QuizTagController::InitializeController() {
    // Info is deduced from the stream, so one lambda serves the four types. SkipUntil drops what
    // arrives before taggingReady fires; it is not queued for later. The subscription captures
    // this, hence its tie to the controller's Disposable.
    const auto tagEach = [this]<class Info>(const IObservable<Info>& infos) {
        infos.SkipUntil(*taggingReady).Subscribe([this](const Info& info) { Tag(info); }).AddTo(Disposable);
    };
    tagEach(*quizStarts);
    tagEach(*quizEnds);
    tagEach(*questionStarts);
    tagEach(*questionEnds);
}

void QuizTagController::Tag(const UserQuizStartedInfo& quiz) const {
    events->GameStarted(quiz.LevelId, quiz.LevelIndex, LatticeTypeQuiz, {});
}

void QuizTagController::Tag(const UserQuizEndedInfo& quiz) const {
    events->GameEnded(quiz.LevelId, quiz.LevelIndex, LatticeTypeQuiz, quiz.Score, {});
}

void QuizTagController::Tag(const UserQuestionStartedInfo& question) const {
    events->CustomEvent("question_started", false,
                        analytics::ParameterList{{"question_id", question.QuestionId},
                                                 {"level_id", question.LevelId},
                                                 {"level_index", question.LevelIndex},
                                                 {"lattice_type", LatticeTypeQuiz}});
}

void QuizTagController::Tag(const UserQuestionEndedInfo& question) const {
    // Both enumerations are sent by enumerator name, so renaming one changes the reported value.
    // Only the status is put in lower case: Try_again goes out as "try_again", while response B
    // stays "B".
    events->CustomEvent("question_ended", false,
                        analytics::ParameterList{{"question_id", question.QuestionId},
                                                 {"level_id", question.LevelId},
                                                 {"level_index", question.LevelIndex},
                                                 {"response", EnumName(question.Response)},
                                                 {"status", ToLower(EnumName(question.Status))},
                                                 {"lattice_type", LatticeTypeQuiz}});
}

}  // namespace tessary::meta
