/*
 * Turns the course of each level into play records. A level load opens a run, moves raise its
 * counts, and completion takes the run away and adds it to today's record and to the totals. Both
 * are written as JSON to the preferences under a key of the current language and then published.
 * Load fills them when the language is known, and Record and the debug shift build on the values
 * it left.
 */
#include "meta/iq/internal/lexical_iq_history_controller.h"

#include <algorithm>

#include "meta/iq/internal/lexical_iq_scoring.h"
#include "platform/log.h"
#include "platform/storage/preference_store.h"

namespace tessary::meta {
namespace {

constexpr const char* HistoryKey = "LexicalIQRecordedValuesHistory";
constexpr const char* CumulativeKey = "LexicalIQRecordedValuesCumulative";

/// Empty when nothing is stored; a blank record when what is stored is damaged.
template <class Stored>
std::optional<Stored> Read(const std::string& key) {
    // A missing key and damaged text must stay apart: Load sums up the days for the first but
    // starts the totals blank for the second.
    if (!PreferenceStore::HasKey(key)) return std::nullopt;
    try {
        return DeserializeJson<Stored>(PreferenceStore::GetString(key));
    } catch (const JsonException& error) {
        Log::Error("#LexicalIQ# Error loading Lexical IQ Current User History : {}", error.what());
        return Stored{};
    }
}

}  // namespace

void LexicalIQCurrentUserRecordedValuesHistoryController::InitializeController() {
    language.OnKnown().Subscribe([this] { Load(); }).AddTo(Disposable);

    // Coming back to the same level continues its run.
    levelLoads
        ->Select([](const menus::LoadedLevelData& loaded) {
            return std::pair(loaded.LevelConfiguration->LevelType(), loaded.LevelConfiguration->LevelIndex());
        })
        .DistinctUntilChanged()
        .Subscribe([this] { run = Run{.Start = clock->Now()}; })
        .AddTo(Disposable);
    moves->Subscribe([this](const ingame::UserPlayOccurredInfo& move) { CountMove(move.MoveStatus); })
        .AddTo(Disposable);
    completions
        ->Subscribe([this] {
            // The run is emptied as it is taken, so a second completion without a new run records
            // nothing.
            if (const auto ended = std::exchange(run, std::nullopt)) Record(*ended);
        })
        .AddTo(Disposable);
}

void LexicalIQCurrentUserRecordedValuesHistoryController::Load() {
    History days = Read<History>(language.PreferenceKey(HistoryKey)).value_or(History{});
    // Days before today are dropped, and the shorter list is stored at once.
    std::erase_if(days.RecordedValues, [now = clock->Now()](const auto& day) { return DaysSince(day, now) > 0; });
    Store(days);

    Cumulative sumOfDays;
    for (const auto& day : days.RecordedValues) Accumulate(sumOfDays.RecordedValue, day);
    Store(Read<Cumulative>(language.PreferenceKey(CumulativeKey)).value_or(sumOfDays));
}

void LexicalIQCurrentUserRecordedValuesHistoryController::CountMove(gameplay_model::WordType move) {
    if (!run) return;
    if (move == gameplay_model::WordType::ValidWord) ++run->ValidPlays;
    if (move == gameplay_model::WordType::BonusWord) ++run->BonusWords;
}

void LexicalIQCurrentUserRecordedValuesHistoryController::Record(const Run& ended) {
    // Read once, so that the duration, the date and the search for today agree even around
    // midnight.
    const DateTime now = clock->Now();
    // A clock that was set back must not take time off the totals.
    const LexicalIQCurrentUserRecordedValues level{
        .Duration = static_cast<float>(std::max(0.0, (now - ended.Start).TotalSeconds())),
        .ValidPlays = ended.ValidPlays,
        .BonusWords = ended.BonusWords,
        .GameEnded = 1,
        .RecordedDate = now.Ticks()};

    History days = history.Value();
    const auto today =
        std::ranges::find_if(days.RecordedValues, [now](const auto& day) { return DaysSince(day, now) == 0; });
    // The first level of a day starts a new record, and later ones add to the same one. `today`
    // points into `days`, so the list is moved away only after this.
    Accumulate(today == days.RecordedValues.end() ? days.RecordedValues.emplace_back() : *today, level);
    Store(std::move(days));

    Cumulative totals = cumulative.Value();
    Accumulate(totals.RecordedValue, level);
    Store(totals);
}

void LexicalIQCurrentUserRecordedValuesHistoryController::PushHistoryOneDayToThePast() {
    History days = history.Value();
    // Just the dates move, so today's record no longer counts as today; the totals stay as they
    // are.
    for (auto& day : days.RecordedValues) day.RecordedDate -= TimeSpan::TicksPerDay;
    Store(std::move(days));
}

void LexicalIQCurrentUserRecordedValuesHistoryController::Store(History value) {
    // Serialised before the move on the next line can empty `value`.
    PrefsHelper::SetAndSaveString(language.PreferenceKey(HistoryKey), SerializeJson(value));
    history.SetAndForceNotify(std::move(value));
}

void LexicalIQCurrentUserRecordedValuesHistoryController::Store(Cumulative value) {
    PrefsHelper::SetAndSaveString(language.PreferenceKey(CumulativeKey), SerializeJson(value));
    cumulative.SetAndForceNotify(value);
}

}  // namespace tessary::meta
