/*
 * Declares the controller that joins the riddle's model services, its views and its popups into
 * one gameplay mode. Whether the riddle is solved or lost is not stored but read from the history
 * on each question, so it agrees with what gets saved. The one value the controller keeps for
 * itself is the count of running routines. A guess travels from the keyboard to the selection,
 * from there to the history, and then back to the views as a score.
 */
#pragma once

#include "endgame/chest/treasure_chest.h"
#include "gameplay-model/dictionary/words_dictionary.h"
#include "gameplay-model/effects/in_game_audio.h"
#include "gameplay-model/gameplay/gameplay_controller_base.h"
#include "gameplay-model/riddle/riddle_actions.h"
#include "gameplay-model/riddle/riddle_services.h"
#include "gameplay-model/save/gameplay_save_contracts.h"
#include "gameplay/riddle/internal/riddle_board.h"
#include "gameplay/riddle/internal/riddle_keyboard.h"
#include "gameplay/riddle/internal/riddle_skip_popup_controller.h"
#include "gameplay/riddle/internal/riddle_tutorials.h"
#include "gameplay/riddle/riddle_signals.h"
#include "ingame/flow/user_play.h"
#include "ingame/footer/footer.h"
#include "ingame/header/level_display.h"
#include "menus/popups/popup_components.h"
#include "platform/sdk/app_monitoring.h"

namespace tessary::gameplay {

// The name under which gameOverPopup below is injected.
inline constexpr const char* RiddleGameOverPopupId = "Riddle/GameOver";

/// The guess-the-word game that follows some grids. It ends with the solution, the sixth miss or a skip.
class RiddleGameplayController final
    : public gameplay_model::GameplayControllerBase,
      public gameplay_model::IGameplaySetup<gameplay_model::RiddleSetupInfo>,
      public gameplay_model::IGameplaySaveProvider<gameplay_model::RiddleGameplaySaveData>,
      public gameplay_model::IGameplaySaveValidator<gameplay_model::RiddleGameplaySaveData> {
public:
    explicit RiddleGameplayController(gameplay_model::GameplayEnum mode) : GameplayControllerBase(mode) {}

    void Setup(const gameplay_model::RiddleSetupInfo& setupInfo) override;
    void Reset() override;
    Task<> OpeningAnimation(CancellationToken token) override { return Open(false, token); }
    // Differs from OpeningAnimation only in how the keys appear: here each one lights up when its
    // spark arrives.
    Task<> OpeningWithFireFly(CancellationToken token) { return Open(true, token); }
    Task<> ClosingAnimation(CancellationToken token) override;
    bool BonusButtonResponse(gameplay_model::GameplayBonusEnum bonusType) override;

    gameplay_model::RiddleGameplaySaveData WriteSave() override;
    bool ValidateSave(const gameplay_model::RiddleGameplaySaveData& save) override { return save.IsPlayable(); }

private:
    using Score = std::vector<gameplay_model::RiddleKeyboardLetter>;

    void InitializeController() override;
    // False while a counted routine runs or the first message is on screen, so no key can change a
    // line that is still being animated.
    bool UpdateInteractableInfo() const override { return routines == 0 && !firstOpeningTutorial->IsShowingTutorial(); }
    /// Holds the input, and the completion of the level, until the routine has ended in whatever way.
    Task<> BusyWhile(Task<> routine);

    Task<> Open(bool shouldUseFireflyForKeyboard, CancellationToken token);
    Task<> Appear(bool shouldUseFireflyForKeyboard, CancellationToken token);
    /// Draws the game as it stands, all still transparent.
    void SetupViews();

    int PlayedLines() const { return static_cast<int>(history->GetHistory().size()); }
    // Also true when the solution was found on the last line, so code that takes this for a loss
    // must rule out IsSolved first, as Open does.
    bool IsOutOfLines() const { return PlayedLines() >= gameplay_model::RiddleConfigHelper::MaxWordAttempt; }
    // Comparing the last guess is enough, because a solved riddle takes no further guess. The
    // count is tested first since back() on an empty history is undefined.
    bool IsSolved() const { return PlayedLines() > 0 && history->GetHistory().back() == data->SolutionWord(); }
    // A reference to the selection held by the service. Code that clears the selection or awaits
    // while using it takes a copy first, as SubmitSelection and ShowHintedLetters do.
    const gameplay_model::RiddleSelection& Typed() const { return selection->GetCurrentSelection(); }
    bool IsLineFull() const { return Typed().size() == data->SolutionWord().size(); }
    // Throws std::out_of_range for an index past the last line, so Line(PlayedLines()) is valid
    // only while a line is left.
    RiddleWordExposer& Line(int index) const { return *wordList->AllWords().at(index); }

    // In riddle_gameplay_input.cpp.
    void WireKeys();
    void Type(char16_t letter);
    void Erase();
    void SubmitSelection();
    Task<> Skip(CancellationToken token);
    bool Hint();
    // The one test behind both the validate button and the submission, so that the two cannot
    // disagree.
    bool IsTypedLineAWord() const;
    void RefreshButtons();
    /// Turns the keys of these letters to their state in the model.
    void RefreshKeys(std::u16string_view letters) const;
    // The score is taken by value in these coroutines: they go on after SubmitSelection has
    // returned, and a reference to its local would dangle.
    Task<> ShowMiss(int line, Score score, CancellationToken token);
    Task<> ShowSolution(int line, Score score, CancellationToken token);
    Task<> ShowHintedLetters(CancellationToken token);
    Task<> ShowGameOver(CancellationToken token);

    // A count and not a flag, so that routines may overlap: with two running, the end of the first
    // leaves 1 and the input stays held.
    int routines = 0;

    // This service and the three after it are only read by the controller; the changes go through
    // the actions below them.
    Inject<gameplay_model::IRiddleDataService> data;
    Inject<gameplay_model::IRiddlePlayedWordsHistoryService> history;
    Inject<gameplay_model::IRiddleKeyboardDataService> keyboardData;
    Inject<gameplay_model::IRiddleSelectionService> selection;
    Inject<gameplay_model::IRiddleSetupAction> setupAction;
    Inject<gameplay_model::IRiddleSelectAction> selectAction;
    Inject<gameplay_model::IDeselectLastAction> deselectLastAction;
    Inject<gameplay_model::IClearSelectionAction> clearSelectionAction;
    // Has to run before IsSolved or IsOutOfLines is asked about a new guess, since both look at
    // the history alone.
    Inject<gameplay_model::IAddRiddleSelectionToHistoryAction> addToHistoryAction;
    Inject<gameplay_model::IUpdateKeyboardLetterStateAction> updateKeyboardAction;
    Inject<gameplay_model::IRiddleHintAction> hintAction;

    Inject<RiddleGameplayZoneExposer> zone{"Riddle/Zone"};
    Inject<RiddleWordListExposer> wordList{"Riddle/Word/List/"};
    Inject<RiddleArrowExposer> arrow{"Riddle/ArrowExposer"};
    Inject<RiddleNotAValidWordZoneExposer> notAValidWord{"Riddle/NotAValidWord"};
    Inject<RiddleKeyboardExposer> keyboard{"Riddle/KeyboardExposer"};

    Inject<RiddleFirstOpeningTutorialController> firstOpeningTutorial;
    Inject<RiddleGameplayTutorialController> colourTutorial;
    Inject<menus::ChoicePopup> gameOverPopup{RiddleGameOverPopupId};

    // Only asks for the popup to be shown. The end of the wait comes through popups, so
    // ShowGameOver needs both.
    Inject<Subject<WantToShowRiddleGameOverPopup>> gameOverRequests;
    Inject<RiddleSkipPopupController> skipPopup;
    Inject<menus::IPopupController> popups;
    Inject<gameplay_model::IGameActivityProvider> activity;
    Inject<gameplay_model::ISwitchingWordsDictionaryService> dictionary;
    Inject<gameplay_model::IInGameAudioController> audio;
    Inject<endgame::ITreasureChestController> chest;
    Inject<ingame::IFooterElementsVisualStateController> footer;
    Inject<ingame::IBonusWordBarController> bonusWordBar;
    Inject<ingame::IInGameTitleController> title;
    Inject<ingame::IUserPlayTagHelper> tags;
    Inject<IAppMonitoring> monitoring;
};

}  // namespace tessary::gameplay
