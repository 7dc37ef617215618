/*
 * Sets up, opens and resets the daily puzzle on the shared grid controller. Setup restores the
 * grid from a save or builds a new one, then fills the word list from the resulting words, and
 * starts play last.
 */
#include "gameplay/grid/internal/daily_grid_controller.h"

namespace tessary::gameplay {

using namespace gameplay_model;

void WordSearchDailyPuzzleGridGameplayController::Setup(const GridSetupInfo& /*setupInfo*/) {
    const MonitoringMoment moment(*monitoring, "GamePlay_Setup_Daily");
    if (const Optional<SaveData> save = saveReader->ReadSave()) {
        SetupLoadGridData(save->gridSaveData);
    } else {
        // The empty lists stand for hidden and golden words, in that order.
        SetupNewGridData({}, {});
    }
    // No word is passed as split, so none needs marks or masks afterwards.
    wordList->Setup(words->Words(), {});
    StartGameplay();
}

void WordSearchDailyPuzzleGridGameplayController::Reset() {
    const MonitoringMoment moment(*monitoring, "GamePlay_Reset_Daily");
    WordSearchGridGameplayControllerBase::Reset();
}

bool WordSearchDailyPuzzleGridGameplayController::ValidateSave(const SaveData& data) {
    const MonitoringMoment moment(*monitoring, "GamePlay_ValidateSave_Daily");
    return grid->ValidateSave(data.gridSaveData);
}

Task<> WordSearchDailyPuzzleGridGameplayController::OpeningAnimation(CancellationToken token) {
    using enum GameplayBonusEnum;
    const CancellationTokenSource opening = LocalLinkedSource(token);
    const Task<> bonusBar = bonusWordBar->Setup().Await(opening.Token());
    footer->SetLeftBonusActive();
    // Enabled on every daily puzzle, whereas the classic grid leaves it off on level 1.
    footer->SetBonusWordButtonBackgroundAndInteractable(true);
    footer->SetRightBonusActive({BonusTripleHint, BonusHint, BonusRevealWord});
    co_await WhenAll(OpenGrid(opening.Token()), bonusBar);
}

}  // namespace tessary::gameplay
