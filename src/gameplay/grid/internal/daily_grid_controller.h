/*
 * Adapts the shared grid controller to the daily puzzle by overriding only set-up, reset, opening
 * and saving. Word submission and input checks stay with the base.
 */
#pragma once

#include "gameplay/grid/internal/grid_controller.h"

namespace tessary::gameplay {

/// The daily puzzle's grid: no special words and no tutorials.
class WordSearchDailyPuzzleGridGameplayController final
    : public WordSearchGridGameplayControllerBase,
      public gameplay_model::IGameplaySaveProvider<gameplay_model::WordSearchDailyPuzzleGridGameplaySaveData>,
      public gameplay_model::IGameplaySaveValidator<gameplay_model::WordSearchDailyPuzzleGridGameplaySaveData> {
public:
    using SaveData = gameplay_model::WordSearchDailyPuzzleGridGameplaySaveData;

    explicit WordSearchDailyPuzzleGridGameplayController(gameplay_model::GameplayEnum gameplayType)
        : WordSearchGridGameplayControllerBase(gameplayType) {}

    void Setup(const gameplay_model::GridSetupInfo& setupInfo) override;
    void Reset() override;
    Task<> OpeningAnimation(CancellationToken token) override;
    // The grid's own state is the whole save, as there are no word marks to keep.
    SaveData WriteSave() override { return {grid->WriteSave()}; }
    bool ValidateSave(const SaveData& data) override;

private:
    // Read in Setup, where an empty result leads to a new grid.
    Inject<gameplay_model::IGameplaySaveReader<SaveData>> saveReader;
};

}  // namespace tessary::gameplay
