/*
 * Plugs the main levels into the shared grid controller: the base drives play, and the overrides
 * here step in at set-up, opening, word submission and reset. The two Update overrides can only
 * narrow the base's answer, never widen it. Small predicates on the level's configuration decide
 * which special words apply, and the save interfaces let the state be written out and checked.
 */
#pragma once

#include "gameplay/classic/internal/first_level_tutorial.h"
#include "gameplay/classic/internal/special_words.h"
#include "gameplay/grid/internal/grid_controller.h"
#include "ingame/tutorials/tutorials.h"

namespace tessary::gameplay {

/// Explains hidden words, in the first level that has some.
class WordSearchClassicGridSplitMysteryTutorialController final : public ingame::BasicTutorial {
public:
    WordSearchClassicGridSplitMysteryTutorialController() : BasicTutorial("ClassicGridSlitMystery") {}
};

/// The grid of the main levels, with its golden, hidden and crescent-moon words and its tutorials.
class WordSearchClassicGridGameplayController final
    : public WordSearchGridGameplayControllerBase,
      public IGridExtraLetters,
      public gameplay_model::IGameplaySaveProvider<gameplay_model::WordSearchClassicGridGameplaySaveData>,
      public gameplay_model::IGameplaySaveValidator<gameplay_model::WordSearchClassicGridGameplaySaveData> {
public:
    using SaveData = gameplay_model::WordSearchClassicGridGameplaySaveData;

    explicit WordSearchClassicGridGameplayController(gameplay_model::GameplayEnum gameplayType)
        : WordSearchGridGameplayControllerBase(gameplayType) {}

    void Setup(const gameplay_model::GridSetupInfo& setupInfo) override;
    void Reset() override;
    Task<> OpeningAnimation(CancellationToken token) override;
    SaveData WriteSave() override;
    bool ValidateSave(const SaveData& data) override;
    std::vector<Node> GridExtraLetterTransform() const override;

private:
    // True only if the base agrees, no lesson word is being celebrated and no bonus, chest or
    // hidden-word tutorial is up. A running first-level lesson does not block input here, because
    // the player has to trace its word.
    bool UpdateInteractableInfo() const override;
    // Unlike the check above, this one is false for as long as a first-level lesson is up.
    bool UpdateIdleInfo() const override;
    bool IsLetterSelectable(const GridLetterExposer& tile) const override;
    // Not a coroutine itself: it picks the tutorial path or the base's and returns that task.
    Task<> SubmitSelection(Selection selection, CancellationToken token) override;
    Task<> ValidWord(Selection selection, bool withBump, CancellationToken token) override;
    Task<> BonusWord(Selection selection, CancellationToken token) override;

    bool IsTreasureChestCoinEnabled() const { return !Level().LevelConfigData().GoldenWordIndexes.empty(); }
    bool AreHiddenWordsAvailable() const { return !Level().LevelConfigData().HiddenWordIndexes.empty(); }
    // Golden words rule out moons even while the mission runs. Both marks are set as a letter's
    // status, so one would overwrite the other.
    bool IsCrescentMoonsEnabled() const { return !IsTreasureChestCoinEnabled() && moons->IsMissionRunning(); }

    WordList ChooseMoonWords(const Optional<SaveData>& save) const;
    Task<> GoldenWord(Selection selection, bool withBump, CancellationToken token);
    Task<> ShowChestTutorial(CancellationToken token);
    Task<> SubmitSelectionGameplayTutorial(Selection selection, CancellationToken token);
    void ShowGameplayTutorialIfDue();
    void ShowGameplayTutorial();

    // An empty result means the level starts anew.
    Inject<gameplay_model::IGameplaySaveReader<SaveData>> saveReader;
    Inject<gameplay_model::IGridWordsPlayableService> playable;
    Inject<gameplay_model::IGridWordsHiddenService> hidden;
    Inject<gameplay_model::IGridWordsWithCoinsService> golden;
    Inject<CrescentMoonWords> moons;
    Inject<HiddenWords> hiddenWords;
    Inject<WordSearchClassicGridGameplayTutorialController> gameplayTutorial;
    // The interface alone does not say which tutorial is meant, so the id selects it.
    Inject<ingame::ITutorial> bonusWordsTutorial{ingame::BonusWordsTutorialId};
    Inject<ingame::ITreasureChestTutorialService> chestTutorials;
    Inject<WordSearchClassicGridSplitMysteryTutorialController> splitMysteryTutorial;

    /// The word of the first-level tutorial was just traced, and the next one is not shown yet.
    int validPlayGameplayTutorial = 0;
};

}  // namespace tessary::gameplay
