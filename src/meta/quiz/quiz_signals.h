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

enum class QuizPaidReason { UnlockQuiz = 0 };

/// A quiz was unlocked for coins.
struct QuizPaid {
    QuizPaidReason Reason = QuizPaidReason::UnlockQuiz;
    int QuizIndex = 0;
};

}  // namespace tessary::meta
