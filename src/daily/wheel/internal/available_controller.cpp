/*
 * Decides when the wheel's free spin is due and keeps the record of the spins made in the current
 * interval. Once loading has completed, Begin restores the stored record and checks the time; a
 * check either clears the record, because the interval is over, or starts a wait that ends in
 * another check. Opened boxes are added to the record, and the first one stamps the time from
 * which the next free spin is counted. WriteRecord and ClearBoxes keep the stored copy in step
 * with the one in memory.
 */
#include "daily/wheel/internal/available_controller.h"

#include "levels/config/default_config_keys.h"
#include "platform/log.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/waits.h"

namespace tessary::daily {
namespace {

namespace Keys = levels::DefaultConfigKeys;

constexpr const char* LastSpinKey = DailyRewardPlayerPrefKeys::LastConsumedDailyRewardTimePlayerPrefKey;
// The presence of this key is itself the answer to FreeSpinAvailable, so deleting it makes the
// free spin available again.
constexpr const char* RecordKey = DailyRewardPlayerPrefKeys::DailyRewardConsumedBoxInfo;

}  // namespace

void DailyRewardAvailableController::InitializeController() {
    loadingCompleted->First().Subscribe([this] { Begin(); }).AddTo(Disposable);
    freeSpinLanded->Subscribe([this] { SaveConsumeDate(); }).AddTo(Disposable);
    boxOpened->Subscribe([this](const DailyRewardBoxOpenInfo& box) { AddBox(box); }).AddTo(Disposable);
    videoResults
        ->Where([](const ads::AdRewardedResult& result) {
            return result.SourceInfo == ads::RewardedAdSourceType::DailyReward &&
                   result.ResultType == ads::AdRewardedResultType::Completed;
        })
        .Subscribe([this] { WriteRecord(true); })
        .AddTo(Disposable);
}

// The record is restored before the first check, because that check may have to clear it.
void DailyRewardAvailableController::Begin() {
    if (PreferenceStore::HasKey(RecordKey)) LoadRecord();
    CheckAvailability();
    status->Available().WhereTrue().Subscribe([this] { CheckAvailability(); }).AddTo(Disposable);
}

void DailyRewardAvailableController::CheckAvailability() {
    const DateTime next = NextAvailableDailyTime();
    const bool due = clock->Now() >= next;
    if (due) {
        timer.Cancel();
        ClearBoxes();
    } else {
        // One second past the due time, so that the later check finds the interval over: for
        // 12:00:00 it runs from 12:00:01 on.
        CheckAgainAt(next.AddSeconds(1), timer.Renew(Token())).Forget();
    }
    // Published after the record has been cleared, so a listener that asks FreeSpinAvailable gets
    // the new answer.
    update.SetAndForceNotify({due, next});
}

Task<> DailyRewardAvailableController::CheckAgainAt(DateTime moment, CancellationToken token) {
    // Not one long delay: game time stands still while the app sleeps.
    while (clock->Now() < moment) co_await Delay(1, token, TimeMode::Unscaled);
    CheckAvailability();
}

bool DailyRewardAvailableController::FreeSpinAvailable() const {
    return !PreferenceStore::HasKey(RecordKey);
}

int DailyRewardAvailableController::RewardedAdSpinAvailableCount() const {
    // The free spin counts too: with a limit of 5, one opened box leaves 4, and 6 opened boxes
    // give 0 rather than -1.
    return std::max(0, config->GetIntValue(Keys::DailyRewardLimitationNumberValue) - OpenedBoxCount());
}

bool DailyRewardAvailableController::IsDailyRewardLeft() const {
    return !config->GetBoolValue(Keys::DailyRewardLimitationNumberActive) || RewardedAdSpinAvailableCount() > 0;
}

DateTime DailyRewardAvailableController::NextAvailableDailyTime() {
    return LastFreeSpinTime().AddHours(wheel->Configuration().Value().TimeInterval);
}

DateTime DailyRewardAvailableController::LastFreeSpinTime() {
    if (PreferenceStore::HasKey(LastSpinKey)) {
        if (const auto stored = DateTime::TryParse(PreferenceStore::GetString(LastSpinKey))) return *stored;
        Log::Warning(
            "#DAILY_REWARD# Incorrect last consumed daily reward player pref, setting it to DateTime.MinValue "
            "(01/01/0001)");
    }
    // A missing or unreadable time is replaced by the earliest date, which puts the next free spin
    // in the past, and the boxes of the unknown interval are dropped with it.
    PrefsHelper::SetAndSaveString(LastSpinKey, DateTime::MinValue().ToString());
    ClearBoxes();
    return DateTime::MinValue();
}

void DailyRewardAvailableController::SaveConsumeDate() {
    // The first spin gets here twice, from AddBox and again when it has landed, so the interval
    // ends up counted from the landing.
    PrefsHelper::SetAndSaveString(LastSpinKey, clock->Now().ToString());
    CheckAvailability();
}

void DailyRewardAvailableController::AddBox(const DailyRewardBoxOpenInfo& box) {
    // From throws for a reward that cannot be stored; the list and the store are then still
    // unchanged.
    record.BoxList.push_back(BoxIndexAndRewardableJson::From(box));
    WriteRecord(false);
    // The reward is paid already, so quitting before the wheel stops must not give the spin back.
    if (OpenedBoxCount() == 1) SaveConsumeDate();
}

void DailyRewardAvailableController::WriteRecord(bool seenAds) {
    record.SeenAds = seenAds;
    PrefsHelper::SetAndSaveString(RecordKey, SerializeJson(record));
}

void DailyRewardAvailableController::LoadRecord() {
    try {
        // If parsing throws, the assignment does not happen: the record in memory keeps its value
        // and the stored key stays.
        record = DeserializeJson<AllBoxAndRewardsSave>(PreferenceStore::GetString(RecordKey));
    } catch (const JsonException& error) {
        Log::Error("The record of the wheel's spins is damaged: {}", error.what());
    }
}

void DailyRewardAvailableController::ClearBoxes() {
    record.BoxList.clear();
    if (PreferenceStore::HasKey(RecordKey)) PrefsHelper::DeleteAndSave(RecordKey);
}

}  // namespace tessary::daily
