#pragma once

namespace tessary::meta {

struct QuizStarted {
    int QuizIndex = 0;
};

enum class QuizEndStatus { Unreached = 0, Skipped = 1, Rewarded = 2 };

struct QuizEnded {
    int QuizIndex = 0;
    QuizEndStatus Status = QuizEndStatus::Unreached;
};

// For observers of single questions. They can be injected, but the menu does not raise them.

struct QuizQuestionStarted {
    int QuizIndex = 0;
    int QuestionIndex = 0;
};

struct QuizQuestionEnded {
    int QuizIndex = 0;
    int QuestionIndex = 0;
    int AnswerIndex = 0;
    bool CorrectAnswer = false;
};

enum class QuizPaidReason { UnlockQuiz = 0 };

/// A quiz was unlocked for coins.
struct QuizPaid {
    QuizPaidReason Reason = QuizPaidReason::UnlockQuiz;
    int QuizIndex = 0;
};

}  // namespace tessary::meta
