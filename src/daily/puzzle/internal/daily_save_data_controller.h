/*
 * Puts two interfaces on one save in memory: one asks about days, the other unlocks them, so a day
 * just unlocked shows in the next answer. Completed games and the debug panel's clear reach the
 * save as signals rather than calls.
 */
#pragma once

#include "daily/puzzle/daily_puzzle.h"
#include "daily/puzzle/internal/daily_save_data.h"
#include "debug/cheats/cheat_streams.h"
#include "framework/core/controller.h"
#include "framework/io/io_service.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "levels/config/config_values.h"
#include "levels/user/level_completion.h"
#include "platform/time/clock.h"

namespace tessary::daily {

/// Keeps the month's days in one file per language, rewritten after every change.
class DailySaveDataController final : public AbstractController,
                                      public IDailySaveDataProvider,
                                      public IDailyDaySaveController {
public:
    int CompletedGridForDay(DateTime date) const override;
    int CompletedGridInMonth(DateTime monthDate) const override;
    bool IsCompletedGrid(DateTime date) const override;
    bool IsUnlock(DateTime date) const override;
    Result<Exception> UnlockDate(DateTime levelDate) override;

private:
    void InitializeController() override;
    void Load();
    void CountGrid(DateTime date);
    // Writes the whole of `save`, so it has to come after the change that it should keep.
    Result<Exception> Write() const;
    // The language is asked for at each call, so the same name leads to another file once the
    // language has changed.
    std::string PathOf(std::string_view fileName) const;
    int GridToCompletePerDay() const;

    // Empty until the localization is ready; before that, each day looks locked and without grids.
    DailySaveData save;

    Inject<IObservable<framework::LocalizationInitializedInfo>> localizationInitialized;
    Inject<levels::IGameCompletedStream> gameCompleted;
    Inject<debug::IDebugConsoleDailyGameSaveClearStream> debugClear;
    Inject<framework::ILocalizationManager> localization;
    Inject<framework::IIoService> io;
    Inject<levels::IConfigValuesService> config;
    Inject<IClock> clock;
};

}  // namespace tessary::daily
