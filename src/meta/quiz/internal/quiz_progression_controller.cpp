/*
 * Works out which quiz comes next, which questions it holds and after which levels it appears.
 * Quizzes are consecutive slices of the question bank, so a quiz is known by its index alone. New
 * quizzes are opened in order; once all are open, those not yet rewarded take turns. Nothing is
 * stored here: each answer is computed from the save, the bank and the config values.
 */
#include "meta/quiz/internal/quiz_progression_controller.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/text/strings.h"

namespace tessary::meta {

std::optional<int> QuizProgressionController::GetNextQuizIndexToUnlock() const {
    // The count of saved entries serves as the next index, which relies on quizzes being opened
    // from 0 without gaps.
    if (NumberOpened() == 0 || NumberOpened() < NumberOfQuizzes()) return NumberOpened();

    const std::vector<int> unfinished = Unfinished();
    if (unfinished.empty()) return std::nullopt;
    // The turn moves on once per quiz interval. With a minimum level of 10, a frequency of 5 and
    // 22 levels completed it is 12 / 5 = 2, so of the unfinished quizzes {1, 4, 6} quiz 6 comes.
    // The floor of 0 matters because the modulo below is unsigned.
    const int turn = Frequency() == 0 ? 0 : std::max(0, (LevelsCompleted() - MinLevel()) / Frequency());
    return unfinished[turn % unfinished.size()];
}

std::vector<QuizEntry> QuizProgressionController::GetQuizEntries(int quizIndex) const {
    const int count = QuestionCount();
    // Bank indexes start at 1: with 5 questions a quiz, quiz 2 holds 11 to 15. Missing entries are
    // left out, so the result can be shorter than asked, or empty.
    const int first = quizIndex * count + 1;
    std::vector<QuizEntry> entries;
    for (int index = first; index < first + count; ++index) {
        if (auto entry = bank->GetQuizEntry(index)) entries.push_back(std::move(*entry));
    }
    if (std::ssize(entries) < count)
        Log::Error("Insufficient quiz entries found for Quiz Menu #{0} starting with Id{1}", quizIndex, first);
    return entries;
}

std::string QuizProgressionController::GetQuizId(int quizIndex) const {
    std::vector<std::string> ids;
    for (const QuizEntry& entry : GetQuizEntries(quizIndex)) ids.push_back(entry.Id);
    return Join("-", ids);
}

std::optional<QuizProgression> QuizProgressionController::GetNextQuizToUnlockProgression() const {
    if (!AnyQuizLeft() || !availability->QuizAvailableForLanguage().value_or(false)) return std::nullopt;

    const int completed = LevelsCompleted();
    // Before the first quiz, progress is counted from level 0 up to the minimum level.
    if (!availability->QuizAvailableForLevel().value_or(false))
        return QuizProgression{completed, MinLevel(), MinLevel()};
    const int since = LevelsSinceQuiz(completed);
    // With a minimum of 10, a frequency of 5 and 12 levels completed, this gives 2 of 5 and the
    // next quiz at level 15.
    return QuizProgression{since, Frequency(), completed + Frequency() - since};
}

bool QuizProgressionController::ShouldShowQuizMenuAfterLevelIndex(int levelIndex) const {
    return availability->QuizAvailable().value_or(false) && LevelsSinceQuiz(levelIndex) == 0 && AnyQuizLeft();
}

int QuizProgressionController::NumberOfQuizzes() const {
    // Integer division drops a last slice that is not full: 23 entries at 5 a quiz make 4 quizzes.
    return QuestionCount() == 0 ? 0 : bank->NumberOfEntries() / QuestionCount();
}

int QuizProgressionController::NumberOpened() const {
    return static_cast<int>(saves->CurrentSave().Value().Entries.size());
}

std::vector<int> QuizProgressionController::Unfinished() const {
    std::vector<int> indexes;
    for (const QuizEntrySave& entry : saves->CurrentSave().Value().Entries) {
        if (entry.State != QuizEntryState::Rewarded) indexes.push_back(entry.QuizIndex);
    }
    return indexes;
}

bool QuizProgressionController::AnyQuizLeft() const {
    // A bank that failed to load has none to offer, whatever the save says.
    return NumberOfQuizzes() > 0 && (NumberOpened() < NumberOfQuizzes() || !Unfinished().empty());
}

int QuizProgressionController::LevelsSinceQuiz(int levelIndex) const {
    const int sinceFirst = levelIndex - MinLevel();
    // A frequency of 0 means a single quiz level, as the result is then 0 only at the minimum
    // level. Otherwise it is 0 at the minimum and at each multiple of the frequency above it.
    // Below the minimum it can be 0 too, so callers check availability as well.
    return Frequency() == 0 ? sinceFirst : sinceFirst % Frequency();
}

}  // namespace tessary::meta
