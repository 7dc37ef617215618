#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessary::meta {

struct QuizEntry;

/// How far the player is, in levels, from the next quiz.
struct QuizProgression {
    int CurrentProgress = 0;
    int TotalSteps = 0;
    /// The level after which it opens.
    int LevelIndex = 0;

    bool operator==(const QuizProgression&) const = default;
};

class IQuizProgressionService {
public:
    virtual ~IQuizProgressionService() = default;
    /// The first quiz never opened, then those left unfinished, in turn. Empty once all have paid.
    virtual std::optional<int> GetNextQuizIndexToUnlock() const = 0;
    virtual std::vector<QuizEntry> GetQuizEntries(int quizIndex) const = 0;
    virtual std::string GetQuizId(int quizIndex) const = 0;
    /// Empty when no quiz is left, or the language has none.
    virtual std::optional<QuizProgression> GetNextQuizToUnlockProgression() const = 0;
    /// Whether the quiz comes between this level and the next.
    virtual bool ShouldShowQuizMenuAfterLevelIndex(int levelIndex) const = 0;
};

class ICurrentQuiz {
public:
    virtual ~ICurrentQuiz() = default;
    /// That of the quiz being played; -1 when there is none.
    virtual int CurrentQuizIndex() const = 0;
};

}  // namespace tessary::meta
