/*
 * Tracks which daily puzzles are unlocked and how many of their grids are done. Loading waits for
 * the localization, since the language is part of the file's name. From then on questions are
 * answered from `save` in memory, while unlocking a day, finishing a grid or clearing changes
 * `save` first and then writes it whole.
 */
#include "daily/puzzle/internal/daily_save_data_controller.h"

#include "levels/config/default_config_keys.h"
#include "platform/log.h"
#include "platform/storage/data_folder.h"
#include "platform/text/format.h"

namespace tessary::daily {
namespace {

constexpr std::string_view SaveFile = "dailyPuzzleDateSave";
constexpr std::string_view OldSaveFile = "dailyPuzzleDateMetaData";

}  // namespace

void DailySaveDataController::InitializeController() {
    localizationInitialized->Subscribe([this] { Load(); }).AddTo(Disposable);
    gameCompleted
        ->Subscribe([this](const levels::EndGameResult& result) {
            const levels::ILevelConfiguration& level = *result.CompletedLevel;
            if (level.LevelType() == levels::LevelType::DailyPuzzle) CountGrid(level.Date());
        })
        .AddTo(Disposable);
    debugClear
        ->Subscribe([this] {
            save = {};
            Write();
        })
        .AddTo(Disposable);
}

int DailySaveDataController::CompletedGridForDay(DateTime date) const {
    const DailyDaySaveData* day = save.Find(date);
    if (!day) return 0;
    // A day completed with 2 grids gives 3 here once the setting is 3, so it does not look
    // unfinished.
    return day->IsCompleted ? GridToCompletePerDay() : day->CompletedGridCount;
}

int DailySaveDataController::CompletedGridInMonth(DateTime monthDate) const {
    int total = 0;
    // This adds the grids really played, even for completed days. With the setting at 3, a day
    // completed with 2 grids adds 2, although `CompletedGridForDay` gives 3 for it.
    for (const DailyDaySaveData& day : save.FilterDate(monthDate).Days) total += day.CompletedGridCount;
    return total;
}

bool DailySaveDataController::IsCompletedGrid(DateTime date) const {
    const DailyDaySaveData* day = save.Find(date);
    return day && day->IsCompleted;
}

bool DailySaveDataController::IsUnlock(DateTime date) const {
    const DailyDaySaveData* day = save.Find(date);
    return day && day->IsUnlock;
}

Result<Exception> DailySaveDataController::UnlockDate(DateTime levelDate) {
    if (IsUnlock(levelDate)) {
        return Result<Exception>::Err(Exception(Format("#DailySaveController# Date {0} already Unlock", levelDate)));
    }
    if (DailyDaySaveData* day = save.Find(levelDate)) {
        Log::Error("#DailySaveController# Date found but not unlock,Should not happen");
        day->IsUnlock = true;
    } else {
        // This constructor marks the day as unlocked.
        save.Days.emplace_back(levelDate);
    }
    return Write();
}

void DailySaveDataController::Load() {
    const DateTime now = clock->Now();
    // The current file is tried first, then the older one, and both are cut down to this month.
    // Days of other months stay out of memory and so vanish from the file at the next write. If
    // neither file can be used, `save` keeps what it holds, which at the first load is nothing.
    save = io->SafeReadFileAndConvertIfPresentOrTryOldPathOrDefault(
        PathOf(SaveFile), PathOf(OldSaveFile),
        [now](std::string_view text) { return DeserializeJson<DailySaveData>(text).FilterDate(now); },
        DeserializeJson<DailyPuzzleSaveMetaData>,
        [now](const DailyPuzzleSaveMetaData& old) { return DailySaveData::FromMetaData(old).FilterDate(now); },
        SerializeJson<DailySaveData>, [this] { return save; },
        {.deleteOldFileIfConversionAndSerializationSucceed = true});
}

void DailySaveDataController::CountGrid(DateTime date) {
    DailyDaySaveData* day = save.Find(date);
    if (!day) {
        Log::Exception(Format("Save not found for date {0} on level completed", date));
        // The grid still counts when its day is missing: a new, unlocked day is added for it. No
        // other day is added before the increment, so the pointer stays valid.
        day = &save.Days.emplace_back(date);
    }
    day->IncrementCompletedGridCount(GridToCompletePerDay());
    Write();
}

Result<Exception> DailySaveDataController::Write() const {
    // A failure is logged here, so a caller such as `CountGrid` can ignore the result.
    return io->WriteJsonFile(save, PathOf(SaveFile)).LogIfException();
}

std::string DailySaveDataController::PathOf(std::string_view fileName) const {
    return PersistentDataPath(Format("{0}-{1}.json", fileName, localization->GetLanguage()));
}

int DailySaveDataController::GridToCompletePerDay() const {
    return config->GetIntValue(levels::DefaultConfigKeys::DailyPuzzleGridPerDay);
}

}  // namespace tessary::daily
