/*
 * Declares the controller that ties the grid's model, tracer, views and animations together for
 * more than one kind of grid. Input, automatic play and the reveal bonus all meet in
 * SubmitSelection, which records a word before it animates it. The routines run side by side and
 * share three counters, from which the grid tells whether it is idle and whether it takes input.
 * Derived classes call the protected setup and opening methods and may override the virtual steps
 * to change the feedback.
 */
#pragma once

#include "debug/cheats/automatic_play_config.h"
#include "endgame/chest/treasure_chest.h"
#include "framework/vibrations/vibration_streams.h"
#include "gameplay-model/dictionary/words_dictionary.h"
#include "gameplay-model/gameplay/gameplay_controller_base.h"
#include "gameplay-model/history/word_history_service.h"
#include "gameplay/grid/internal/grid_choreography.h"
#include "gameplay/grid/internal/grid_effects.h"
#include "gameplay/grid/internal/grid_tracer.h"
#include "gameplay/grid/internal/word_list.h"
#include "ingame/flow/user_play.h"
#include "ingame/footer/footer.h"
#include "platform/sdk/app_monitoring.h"

namespace tessary::gameplay {

/// Counts one running routine for as long as it lives, however that routine ends.
class InProgress {
public:
    // Held as a local in a coroutine, the guard lives in the coroutine's frame, so the count also
    // drops when an exception or a cancellation ends the routine.
    explicit InProgress(int& counter) : counter(counter) { ++counter; }
    ~InProgress() { --counter; }
    // A copy would count down a second time for a single count up.
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;

private:
    // The counter must outlive the guard; here the counters are members of the controller that
    // runs the routines.
    int& counter;
};

/// A word-search grid in play: what the classic and the daily grid have in common.
/// Its life is in grid_controller.cpp, played words in grid_controller_words.cpp, bonuses in
/// grid_controller_bonuses.cpp.
class WordSearchGridGameplayControllerBase : public gameplay_model::GameplayControllerBase,
                                             public gameplay_model::IGameplaySetup<gameplay_model::GridSetupInfo> {
public:
    // The base class is reset first, then the trace, the model and the views.
    void Reset() override;
    // Expects the game to be over: it drops a trace still held, then removes lines, letters and
    // background.
    Task<> ClosingAnimation(CancellationToken token) override;
    // The result tells whether the bonus was used. For the three bonuses handled here, false means
    // no animation was started.
    bool BonusButtonResponse(gameplay_model::GameplayBonusEnum bonusType) override;

protected:
    using Selection = gameplay_model::GridSelectionInfo;
    using WordList = gameplay_model::WordList;
    using WordType = gameplay_model::WordType;

    using GameplayControllerBase::GameplayControllerBase;

    void InitializeController() override;
    bool UpdateInteractableInfo() const override;
    bool UpdateIdleInfo() const override;

    // Each of these two builds the model and lays the tiles out.
    void SetupNewGridData(const WordList& hiddenWords, const WordList& goldenWords);
    // Throws std::invalid_argument if the save lacks one of the level's words.
    void SetupLoadGridData(const gameplay_model::GridSaveData& saveData);
    /// Brings in the card, the words, the letters and the footer, then what a save had found and hinted.
    Task<> OpenGrid(CancellationToken token);
    /// Ends the gameplay when no word remains.
    void HandleEndGame();

    // Asked for tiles while the player traces. Automatic play and the reveal bonus hand their
    // cells to the tracer without this check.
    virtual bool IsLetterSelectable(const GridLetterExposer& tile) const { return tile.IsInteractable(); }
    /// Records the word at once, then plays its feedback.
    virtual Task<> SubmitSelection(Selection selection, CancellationToken token);
    // Called when the word is already recorded and the end of the game has been checked, so an
    // override changes the feedback alone.
    virtual Task<> ValidWord(Selection selection, bool withBump, CancellationToken token);
    // The default also advances the bonus word bar, so an override that doesn't call it has to do
    // that itself.
    virtual Task<> BonusWord(Selection selection, CancellationToken token);

    // Changes the model, so call it once per submission and with the type found beforehand;
    // afterwards the same word would be classified as already played.
    void TrackWordPlayed(const Selection& selection, WordType wordType);
    // Expects the word to be off the remaining list already, since it checks for the end of the
    // game before any animation.
    Task<> PlayValidWord(Selection selection, bool withBump, CancellationToken token);
    /// The line, the star and the flight of the letters into the words card.
    Task<> CelebrateWord(Selection selection, bool withBump, CancellationToken token);
    void DefaultWrongWordAnimation(const Selection& selection);

    WordFoundCompleteController& GetWordFoundCompleteController(const std::u16string& word) const {
        return wordList->EntryOf(word);
    }

    const levels::ILevelConfiguration& Level() const { return currentLevel->Level(); }

    Inject<gameplay_model::IGridLettersService> letters;
    Inject<gameplay_model::IGridWordsService> words;
    // Shared by most of the class: it decides whether a word is valid, when the game ends, whether
    // hints can be given and when automatic play stops.
    Inject<gameplay_model::IGridWordsRemainingService> remaining;
    Inject<ingame::IFooterElementsVisualStateController> footer;
    Inject<ingame::IBonusWordBarController> bonusWordBar;
    Inject<endgame::ITreasureChestController> treasureChest;
    Inject<IAppMonitoring> monitoring;
    Inject<WordSearchGridGameplayService> grid;
    Inject<WordSearchGridLettersProvider> tiles;
    Inject<WordSearchGridWordController> wordList{WordSearchGridWordController::BindingName};
    Inject<GridTracer> tracer;

private:
    void SetupGrid(const gameplay_model::GridSetupInfo& setupInfo);
    void ReadInput();
    // True from the moment the last word starts its feedback until that ends. With words still
    // remaining it is false, however many feedbacks are running.
    bool IsBusyForLastValidPlay() const { return validWordInProgress > 0 && remaining->RemainingWords().empty(); }
    Task<> StopGameplayAnimation(CancellationToken token);
    Task<> AutomaticPlay(debug::AutomaticPlayConfig config, CancellationToken token);

    WordType GetWordType(const std::u16string& word) const;
    Task<> DefaultValidWordAnimation(Selection selection, bool withBump, CancellationToken token);
    Task<> CollectLettersAnimation(Selection selection, CancellationToken token);
    // The index picks the letter in the entry's word and its slot in the card, so the two must
    // have the same length.
    Task<> CollectLetter(Node tile, WordFoundCompleteController* entry, int index, CancellationToken token);
    void SetLettersAsUsed(const Selection& selection) const;
    void DisplayLineAnimation(const Selection& selection, bool animated, const CancellationToken& token);
    Task<> ValidWordFeedbackAnimation(const CancellationToken& token);
    void BonusWordFeedbackAnimation();
    // Used for repeated valid words and repeated bonus words alike.
    void AlreadyPlayedWordFeedbackAnimation() {
        audio->PlayAudioSource(gameplay_model::InGameAudioEnum::WordAlreadyFoundSound);
    }
    void WrongWordFeedbackAnimation() { audio->PlayAudioSource(gameplay_model::InGameAudioEnum::InvalidWordSound); }
    void DefaultAlreadyPlayedValidWord(const Selection& selection);
    Task<> DefaultAlreadyPlayedBonusWord(const Selection& selection, const CancellationToken& token);
    void AlreadyPlayedLettersAnimation(const Selection& selection) const;
    void WrongLettersAnimation(const Selection& selection) const;
    int GetWordColorIndex(const std::u16string& word) const;

    bool Reveal();
    Task<> RevealRoutine(Selection cells, CancellationToken token);
    // The button passed along is the point from which the hint flies to its tile.
    bool UseHint() { return UseHints(1, *bonusButtons->RevealStartLetter); }
    bool UseTripleHint() { return UseHints(3, *bonusButtons->TripleHint); }
    /// All of them or none.
    bool UseHints(int count, const Node& button);
    // Picks a word, marks it as hinted and gives it its colour, all before any animation.
    std::u16string HintWordData();
    Task<> HintWordsAnimation(WordList hinted, Node button, CancellationToken token);
    Task<> HintWordAnimation(std::u16string word, Node hintStartPoint, CancellationToken token);
    Task<> RestoreHintedWordsAtLoading(CancellationToken token);
    // The word must have a selection in the remaining service, because the result is used without
    // a check.
    GridLetterExposer& FirstTileOf(const std::u16string& word) const;
    void ShowHint(const std::u16string& word);
    void RemoveHintIfNecessaryAnimation(const Selection& selection);

    Inject<gameplay_model::IGridSetupAction> setupAction;
    Inject<gameplay_model::IGridResetAction> resetAction;
    Inject<gameplay_model::IGridRemoveWordAction> removeWordAction;
    Inject<gameplay_model::IGridHintAction> hintWordAction;
    Inject<gameplay_model::IGridRevealAction> revealAction;
    Inject<gameplay_model::ISetWordColorIndexAction> setWordColorIndexAction;
    // An index below zero means that the word has no colour yet; 0 is a real colour.
    Inject<gameplay_model::IGridWordsColorIndexService> colors;
    Inject<gameplay_model::IWordHistoryService> wordHistory;
    Inject<gameplay_model::ISwitchingWordsDictionaryService> dictionary;
    Inject<gameplay_model::IGameActivityProvider> gameActivity;
    Inject<gameplay_model::IInGameAudioController> audio;
    Inject<framework::ISimpleLightVibrationStream> lightVibration;
    Inject<ingame::CurrentLevelConfigProvider> currentLevel;
    Inject<ingame::IInGameCongratulationController> congratulations;
    Inject<ingame::IStarsWonController> starsWon;
    Inject<ingame::IBonusWordsService> bonusWordsService;
    Inject<ingame::InGameBonusButtonsExposers> bonusButtons;
    Inject<ingame::IUserPlayTagHelper> tagHelper;
    Inject<IReadOnlyReactiveProperty<debug::AutomaticPlayConfig>> autoplayProperty;
    Inject<WordSearchGridGameplayExposer> gridExposer{WordSearchGridGameplayExposer::BindingName};
    Inject<WordSearchGridLinesProvider> lines;
    Inject<GridChoreography> choreography;
    Inject<GridEffects> effects;

    // Held by PlayValidWord through the whole feedback of a found word.
    int validWordInProgress = 0;
    // Held by SubmitSelection while BonusWord runs; repeated bonus words don't count.
    int bonusWordInProgress = 0;
    /// Hints in flight and reveals being traced.
    int bonusInProgress = 0;
    // Source of the token that stops the automatic play loop, apart from the reset token that the
    // words' feedback runs on.
    CancellationTokenSource autoplay;
};

}  // namespace tessary::gameplay
