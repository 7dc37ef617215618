/*
 * Looks a quiz up by its index; one without an entry counts as not rewarded.
 */
#include "meta/quiz/quiz_save.h"

#include <algorithm>

namespace tessary::meta {

bool QuizSave::IsRewarded(int quizIndex) const {
    const auto entry = std::ranges::find(Entries, quizIndex, &QuizEntrySave::QuizIndex);
    return entry != Entries.end() && entry->State == QuizEntryState::Rewarded;
}

}  // namespace tessary::meta
