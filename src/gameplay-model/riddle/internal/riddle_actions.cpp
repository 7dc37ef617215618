/*
 * Carries out the player's and controller's commands on a Riddle by changing three injected
 * services: the solution with its guesses, the typed line, and the keyboard. The actions hold
 * nothing but those injections, so what one writes the next reads back from the services. Setup
 * has to run first, because it gives the line its length and the keyboard its keys. Setup and hint
 * end in the same helper, which rebuilds the typed line from the hinted prefix. The installer at
 * the end binds the services, then the actions.
 */
#include "gameplay-model/riddle/riddle_actions.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/controller.h"
#include "gameplay-model/gameplay/gameplay_installers.h"
#include "gameplay-model/riddle/internal/riddle_data_services.h"
#include "platform/log.h"
#include "platform/text/strings.h"

namespace tessary::gameplay_model {
namespace {

// Replaces the typed line with the hinted prefix: with the solution CRANE and a count of 2 the
// line becomes CR and the keys C and R are raised to Hinted. A key already known to be in its
// correct position ranks higher and stays as it is.
void TypeHintedLetters(const RiddleDataService& data, RiddleSelectionService& selection,
                       RiddleKeyboardDataService& keyboard) {
    // Add appends and refuses once the line is full, so letters typed earlier have to go first.
    selection.ClearSelection();
    for (const char16_t letter : data.SolutionWord().substr(0, data.HintedLetterCount())) {
        selection.Add(letter);
        keyboard.UpdateKeyboardLetterState(letter, RiddleLetterState::Hinted);
    }
}

class RiddleSetupAction final : public IRiddleSetupAction {
    bool Setup(const RiddleSetupInfo& setupInfo) override {
        data->Setup(setupInfo.SolutionWord, setupInfo.AlreadyPlayedWords, setupInfo.LineCoinsValues,
                    setupInfo.HintedLetterCount);
        // Sets the length limit before the hinted letters are typed; until then the limit is -1
        // and Add refuses each letter.
        selection->Setup(static_cast<int>(setupInfo.SolutionWord.size()));
        // The keys must be in place before the helper runs, since a state for a letter without a
        // key is dropped.
        keyboard->Setup(setupInfo.KeyboardLetters);
        TypeHintedLetters(*data, *selection, *keyboard);
        return true;
    }

    Inject<RiddleDataService> data;
    Inject<RiddleSelectionService> selection;
    Inject<RiddleKeyboardDataService> keyboard;
};

class RiddleHintAction final : public IRiddleHintAction {
    bool Hint() override {
        // Advances the hinted count before the retyping below, which reads it. The line is retyped
        // even when nothing was left to reveal, so letters the player had typed are lost either
        // way.
        const bool revealed = data->HintLetter();
        TypeHintedLetters(*data, *selection, *keyboard);
        return revealed;
    }

    Inject<RiddleDataService> data;
    Inject<RiddleSelectionService> selection;
    Inject<RiddleKeyboardDataService> keyboard;
};

// Reads the keyboard through its interface, as selecting a letter leaves the key states alone.
class RiddleSelectAction final : public IRiddleSelectAction {
    void Select(char16_t letter) override {
        // The key check comes first, so a letter without a key never reaches Add and takes no room
        // in the line.
        if (std::ranges::count(keyboard->GetKeyboardLetters(), letter, &RiddleKeyboardLetter::Letter) == 0) {
            Log::Exception("Trying to select a char ({0}) that is not present in keyboard", ToUtf8(letter));
        } else if (!selection->Add(letter)) {
            Log::Exception("Trying to add a new letter to selection but it failed !");
        }
    }

    Inject<RiddleSelectionService> selection;
    Inject<IRiddleKeyboardDataService> keyboard;
};

class RiddleDeselectLastAction final : public IDeselectLastAction {
    // Hinted letters can be erased like typed ones; the hinted count stays, and the next hint
    // types them back.
    void DeselectLast() override { selection->RemoveLast(); }

    Inject<RiddleSelectionService> selection;
};

class RiddleClearSelectionAction final : public IClearSelectionAction {
    // Empties the whole line, hinted prefix included, without typing that prefix again.
    void ClearSelection() override { selection->ClearSelection(); }

    Inject<RiddleSelectionService> selection;
};

class AddRiddleSelectionToHistoryAction final : public IAddRiddleSelectionToHistoryAction {
    void AddSelectionToHistory(const RiddleSelection& selection) override {
        // The search for the next hint reads each guess at the solution's indexes, so a guess of
        // another length must not enter the history. The throw comes before the history is
        // touched.
        if (selection.size() != data->SolutionWord().size()) {
            throw std::invalid_argument(Format("Selection size {0} != solution word size ({1}). That's not cool broda",
                                               selection.size(), data->SolutionWord().size()));
        }
        data->AddSelectionToHistory(selection);
    }

    Inject<RiddleDataService> data;
};

class UpdateKeyboardLetterStateAction final : public IUpdateKeyboardLetterStateAction {
    void UpdateKeyBoardLetterState(const std::vector<RiddleKeyboardLetter>& lettersState) override {
        // States are applied in order and a lower one never replaces a higher, so a letter guessed
        // twice, once placed and once absent, leaves its key as placed.
        for (const auto& [letter, state] : lettersState) keyboard->UpdateKeyboardLetterState(letter, state);
    }

    Inject<RiddleKeyboardDataService> keyboard;
};

}  // namespace

void RiddleGameplayInstaller::InstallBindings(Container& container) const {
    container.Install<GameplayDataInstaller<RiddleSelectionService, IRiddleSelectionService>>();
    // One service stands behind two interfaces, so that history readers need not see the solution.
    container.Install<GameplayDataInstaller<RiddleDataService, IRiddleDataService, IRiddlePlayedWordsHistoryService>>();
    container.Install<GameplayDataInstaller<RiddleKeyboardDataService, IRiddleKeyboardDataService>>();

    BindController<UpdateKeyboardLetterStateAction, IUpdateKeyboardLetterStateAction>(container);
    BindController<AddRiddleSelectionToHistoryAction, IAddRiddleSelectionToHistoryAction>(container);
    BindController<RiddleClearSelectionAction, IClearSelectionAction>(container);
    BindController<RiddleDeselectLastAction, IDeselectLastAction>(container);
    BindController<RiddleSelectAction, IRiddleSelectAction>(container);
    BindController<RiddleSetupAction, IRiddleSetupAction>(container);
    BindController<RiddleHintAction, IRiddleHintAction>(container);
}

}  // namespace tessary::gameplay_model
