/*
 * Defines what is remembered of the player's quizzes, and the interfaces through which it is
 * observed or, from the debug console, counted and changed. Observers get the whole save as one
 * reactive value, not single entries. The Fields methods fix the JSON keys under which it is
 * stored.
 */
#pragma once

#include <vector>

#include "platform/json/json.h"
#include "platform/reactive/subject.h"

namespace tessary::meta {

enum class QuizEntryState { NotPlayed = 0, Rewarded = 1, SkippedOrNotFinished = 2 };

struct QuizEntrySave {
    int QuizIndex = 0;
    QuizEntryState State = QuizEntryState::NotPlayed;
    /// Unlocked for coins.
    bool Paid = false;

    void Fields(JsonFields& json) { json("QuizIndex", QuizIndex)("State", State)("Paid", Paid); }
    bool operator==(const QuizEntrySave&) const = default;
};

struct QuizSave {
    /// One for each quiz ever opened, sorted by index.
    std::vector<QuizEntrySave> Entries;

    // Paid plays no part: a quiz bought but left unfinished is not rewarded.
    bool IsRewarded(int quizIndex) const;
    void Fields(JsonFields& json) { json("Entries", Entries); }
};

class ICurrentQuizSaveController {
public:
    virtual ~ICurrentQuizSaveController() = default;
    virtual const IReadOnlyReactiveProperty<QuizSave>& CurrentSave() const = 0;
};

class IDebugConsoleQuizController {
public:
    virtual ~IDebugConsoleQuizController() = default;
    virtual void ClearAllQuizSave() = 0;
    virtual int GetNbQuizRewarded() const = 0;
    virtual int GetNbQuizSeen() const = 0;
    virtual void SetQuizRewarded(int index, bool rewarded) = 0;
    virtual void SetNbQuizCompleted(int nbQuiz) = 0;
};

}  // namespace tessary::meta
