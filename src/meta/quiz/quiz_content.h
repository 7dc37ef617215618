#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/json.h"

namespace tessary::meta {

struct QuizEntry {
    /// The place in the bank, from 1.
    int Index = 0;
    std::string Id;
    std::string Category;
    /// With {0}, {1}... for its blanks.
    std::string Question;
    /// Shown once the question counts as right; may be empty.
    std::string DidYouKnow;
    int RightAnswer = 0;
    /// Each has one part for each blank, separated by '/'.
    std::vector<std::string> Answers;

    void Fields(JsonFields& json) {
        json("Index", Index)("Id", Id)("Category", Category)("Question", Question)("DidYouKnow", DidYouKnow);
        json("RightAnswer", RightAnswer)("Answers", Answers);
    }
};

/// The question bank of the game's language. Empty in a language without quizzes.
class IQuizService {
public:
    virtual ~IQuizService() = default;
    virtual int NumberOfEntries() const = 0;
    virtual std::optional<QuizEntry> GetQuizEntry(int index) const = 0;
};

/// An answer is empty until start-up has loaded what it depends on.
class IQuizAvailableService {
public:
    virtual ~IQuizAvailableService() = default;
    virtual std::optional<bool> QuizAvailable() const = 0;
    virtual std::optional<bool> QuizAvailableForLevel() const = 0;
    virtual std::optional<bool> QuizAvailableForLanguage() const = 0;
};

}  // namespace tessary::meta
