#pragma once

#include <string>
#include <vector>

#include "framework/localization/localization_manager.h"
#include "gameplay/grid/internal/grid_gameplay_service.h"
#include "gameplay/grid/internal/grid_tutorials_service.h"
#include "gameplay/grid/internal/grid_view_providers.h"

namespace tessary::gameplay {

/// Teaches the words of level 1 one by one: forward, backward, vertical, diagonal.
class WordSearchClassicGridGameplayTutorialController {
public:
    bool ShouldShowTutorial() const;
    /// The remaining word that is easiest to trace.
    gameplay_model::GridSelectionInfo NextWord() const;
    void ShowTutorialSection(gameplay_model::GridSelectionInfo wordSelection, int wordFoundCount);
    void HighlightWord();
    void HideTutorial();

    /// A word is shown, and the player has to trace it.
    bool IsInProgress() const { return !tutorialWord.empty(); }
    bool IsTutorialWord(const gameplay_model::GridSelectionInfo& selection) const;
    bool IsLetterInWord(const GridLetterExposer& tile) const;

private:
    Inject<ingame::CurrentLevelConfigProvider> currentLevel;
    Inject<framework::ILocalizationManager> localization;
    Inject<gameplay_model::IGridWordsRemainingService> remaining;
    Inject<WordSearchGridGameplayService> grid;
    Inject<WordSearchGridLettersProvider> tiles;
    Inject<WordSearchGridTutorialsService> tutorials;
    gameplay_model::GridSelectionInfo tutorialWord;
};

}  // namespace tessary::gameplay
