#pragma once

#include <string>

namespace tessary::meta {

class IQuizProgressionService {
public:
    virtual ~IQuizProgressionService() = default;
    /// Whether the quiz comes between this level and the next.
    virtual bool ShouldShowQuizMenuAfterLevelIndex(int levelIndex) const = 0;
    virtual std::string GetQuizId(int quizIndex) const = 0;
};

class ICurrentQuiz {
public:
    virtual ~ICurrentQuiz() = default;
    /// That of the quiz being played, or played last.
    virtual int CurrentQuizIndex() const = 0;
};

}  // namespace tessary::meta
