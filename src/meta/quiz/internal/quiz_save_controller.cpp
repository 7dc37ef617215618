/*
 * Keeps the player's quiz progress for the current language, in memory and in a JSON file. Quiz
 * events arrive as single-entry updates, which are merged into a copy of the save, written out and
 * then published to observers. Ordinary updates cannot change a rewarded quiz; only the direct
 * setters and the clearing call can. `Restore` must run before the updates, because it replaces
 * the save in memory.
 */
#include "meta/quiz/internal/quiz_save_controller.h"

#include <algorithm>

#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"

namespace tessary::meta {
namespace {

using enum QuizEntryState;

constexpr const char* QuizProgressionIndexKey = "quiz_progression_index_{0}";

QuizEntryState StateAfter(QuizEndStatus status) {
    switch (status) {
        case QuizEndStatus::Skipped: return SkippedOrNotFinished;
        case QuizEndStatus::Rewarded: return Rewarded;
        // An unreached quiz is saved as NotPlayed, but it still gets an entry and so counts as
        // seen.
        case QuizEndStatus::Unreached: break;
    }
    return NotPlayed;
}

}  // namespace

void QuizSaveController::InitializeController() {
    initialized->Subscribe([this] { Restore(); }).AddTo(Disposable);
    // The quiz is saved as unfinished from its start, so one that is cut off by closing the app
    // still counts as opened.
    started->Subscribe([this](const QuizStarted& quiz) { Update({quiz.QuizIndex, SkippedOrNotFinished}); })
        .AddTo(Disposable);
    ended->Subscribe([this](const QuizEnded& quiz) { Update({quiz.QuizIndex, StateAfter(quiz.Status)}); })
        .AddTo(Disposable);
    paid->Subscribe([this](const QuizPaid& quiz) {
            Update({.QuizIndex = quiz.QuizIndex, .State = SkippedOrNotFinished, .Paid = true});
        })
        .AddTo(Disposable);
}

void QuizSaveController::Save(const QuizSave& save) {
    io->WriteJsonFile(save, Path()).LogIfExceptionAndCondition(true);
}

QuizSave QuizSaveController::Load() {
    return io->ReadJsonFileOrDefault<QuizSave>(Path());
}

void QuizSaveController::Restore() {
    currentSave.SetAndForceNotify(Load());

    // Earlier versions kept only the index of the last quiz seen.
    if (!PreferenceStore::HasKey(LegacyKey())) return;
    const int lastSeen = PreferenceStore::GetInt(LegacyKey());
    // A last index of 3 marks quizzes 0 to 3 as seen. Going through `Update` leaves those already
    // rewarded in the new save as they are.
    for (int index = 0; index <= lastSeen; ++index) Update({index, SkippedOrNotFinished});
    // The key goes last: if the app stops midway, the next start repeats the import, which gives
    // the same result.
    PrefsHelper::DeleteAndSave(LegacyKey());
}

void QuizSaveController::Update(QuizEntrySave entry) {
    // A reward is final here, so playing a rewarded quiz again, or skipping it, does not make it
    // unfinished.
    if (!currentSave.Value().IsRewarded(entry.QuizIndex)) ForceUpdate(entry);
}

void QuizSaveController::ForceUpdate(QuizEntrySave entry) {
    QuizSave save = currentSave.Value();
    if (const auto old = std::ranges::find(save.Entries, entry.QuizIndex, &QuizEntrySave::QuizIndex);
        old != save.Entries.end()) {
        // Payment is never lost by a later update: start and end events carry no paid flag, so the
        // old one is carried over before its entry is erased.
        entry.Paid = entry.Paid || old->Paid;
        save.Entries.erase(old);
    }
    save.Entries.push_back(entry);
    // Sorting by index keeps the order of unfinished quizzes stable, and the choice of the next
    // one depends on that order.
    std::ranges::sort(save.Entries, {}, &QuizEntrySave::QuizIndex);
    Publish(std::move(save));
}

void QuizSaveController::Publish(QuizSave save) {
    // The file is written before observers are told, so they react to progress that has already
    // been handed to storage.
    Save(save);
    currentSave.SetAndForceNotify(std::move(save));
}

std::string QuizSaveController::Path() const {
    return PersistentDataPath("quizSaveData-" + localization->GetLanguage() + ".json");
}

std::string QuizSaveController::LegacyKey() const {
    return Format(QuizProgressionIndexKey, localization->GetLanguage());
}

void QuizSaveController::ClearAllQuizSave() {
    // Left in place, the old key would bring the seen quizzes back at the next `Restore`.
    PrefsHelper::DeleteAndSave(LegacyKey());
    Publish({});
}

int QuizSaveController::GetNbQuizRewarded() const {
    return static_cast<int>(std::ranges::count(currentSave.Value().Entries, Rewarded, &QuizEntrySave::State));
}

int QuizSaveController::GetNbQuizSeen() const {
    return static_cast<int>(currentSave.Value().Entries.size());
}

void QuizSaveController::SetQuizRewarded(int index, bool rewarded) {
    // Skips the check in `Update`, as this must also be able to take a reward back. The paid flag
    // is kept.
    ForceUpdate({index, rewarded ? Rewarded : SkippedOrNotFinished});
}

void QuizSaveController::SetNbQuizCompleted(int nbQuiz) {
    // Starts from an empty save, so entries beyond the count and all paid flags are dropped. A
    // count of 3 leaves quizzes 0, 1 and 2 rewarded; 0 or less leaves none.
    QuizSave save;
    for (int index = 0; index < nbQuiz; ++index) save.Entries.push_back({index, Rewarded});
    Publish(std::move(save));
}

}  // namespace tessary::meta
