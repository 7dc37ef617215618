/*
 * Carries out the changes to the grid in play: set-up, reset, selecting, hinting, revealing,
 * colouring and removing words. Most actions are thin and write through the concrete data
 * services, whose setters the read interfaces do not offer. Set-up has to come first, as the
 * others work on the letters and words it stores. The selection is the one piece of state kept
 * here; everything else lives in the two data services, which the installer at the end binds along
 * with the actions.
 */
#include "gameplay-model/grid/grid_actions.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/controller.h"
#include "gameplay-model/gameplay/gameplay_installers.h"
#include "gameplay-model/grid/grid_selection_helper.h"
#include "gameplay-model/grid/internal/grid_letters_data_service.h"
#include "gameplay-model/grid/internal/grid_words_data_service.h"
#include "platform/log.h"

namespace tessary::gameplay_model {
namespace {

class WordSearchGridSetupAction final : public IGridSetupAction {
    GridDescription Setup(const GridSetupInfo& setupInfo) override {
        // The order matters: SetWords fills the free colours from this count and looks up the
        // cells of the words among the letters, so both must be in place before it runs.
        words->SetColorIndexCount((*lineColorsLength)());
        letters->InitializeFromCheckpoint(setupInfo.Chars);
        words->SetWords(setupInfo.Words);
        return letters->GetGridDescription();
    }

    Inject<WordSearchGridLettersDataService> letters;
    Inject<WordSearchGridWordsDataService> words;
    Inject<WordSearchLineColorsLenght> lineColorsLength;
};

class WordSearchGridResetAction final : public IGridResetAction {
    void Reset() override {
        letters->Reset();
        words->Reset();
    }

    Inject<WordSearchGridLettersDataService> letters;
    Inject<WordSearchGridWordsDataService> words;
};

// Holds the current run, whose first cell is the anchor. It works from the read interface alone,
// since selecting changes nothing in the grid. A reset of the grid does not clear the run;
// CancelSelection does.
class WordSearchGridSelectService final : public IGridSelectionService {
    GridSelectionInfo GetSelection() const override { return selection; }
    void CancelSelection() override { selection.clear(); }

    GridSelectionInfo SelectElement(int element) override {
        // An unknown element throws here, before the selection is touched.
        const GridLetterData cell =
            letters->GetLetter(element).GetValueOrThrow([] { return std::out_of_range("element"); });
        // The run is computed afresh from the anchor instead of being extended, so dragging back
        // shortens it and turning swings it round. With nothing selected the cell is both start
        // and end, which gives a run of one.
        return selection = letters->GetSelection(selection.empty() ? cell : selection.front(), cell);
    }

    GridSelectionInfo DeselectElement(int element) override {
        const auto found = std::ranges::find(selection, element, &GridLetterData::id);
        if (found == selection.end()) {
            Log::Exception("Trying to deselect element the was not on the selection: Element:{0}, Selection {1}",
                           element, ToUtf8(GridSelectionHelper::GetWord(selection)));
        }
        // Drops the element and whatever follows it, so the rest is still one straight run: from
        // cells 3, 4, 5, deselecting 4 leaves 3. For an element that was not found this erases an
        // empty range.
        selection.erase(found, selection.end());
        return selection;
    }

    Inject<IGridLettersService> letters;
    GridSelectionInfo selection;
};

/// Hints plain words first and golden words last, at random among equals.
class WordSearchGridHintAction final : public IGridHintAction {
    Optional<HintedWordInfo> Hint() override {
        // A copy, because the erasing and shuffling below must not disturb the remaining words
        // themselves.
        WordList candidates = words->RemainingWords();
        for (const std::u16string& hinted : words->GetHintedWords()) std::erase(candidates, hinted);
        if (candidates.empty()) return {};

        random->Shuffle(candidates);
        // Of equal ranks min takes the first, so the shuffle before it is what makes the choice
        // random.
        const std::u16string word = std::ranges::min(candidates, {}, [this](const auto& each) { return Rank(each); });
        SetWordAsHintAndHintHiddenLetters(word);
        return Optionals::Of(HintedWordInfo{word});
    }

    /// The letters of a hidden word stay masked: only found words give them away.
    void SetWordAsHintAndHintHiddenLetters(const std::u16string& word) { words->SetWordAsHinted(word); }

    // Coins are tested first, so a word that is both hidden and golden ranks 2. The lowest rank is
    // hinted first.
    int Rank(const std::u16string& word) const {
        if (std::ranges::count(words->WordWithCoins(), word) > 0) return 2;
        return std::ranges::count(words->HiddenWords(), word) > 0 ? 1 : 0;
    }

    Inject<WordSearchGridWordsDataService> words;
    Inject<IRandom> random;
};

// Uncovers the letters of a played word in the hidden words still to be found. For "TEA" and a
// hidden "LETTER" with nothing known, T yields positions 2 and 3, E yields 1 and 4, and A yields
// nothing.
class WordSearchGridHintLettersInOtherWordsAction final : public IHintLettersInOtherWordsAction {
    LettersToRevealForHiddenWords RevealLettersInOtherWords(const std::u16string& word) override {
        LettersToRevealForHiddenWords revealed;
        for (const std::u16string& target : words->HiddenWords()) {
            // HiddenWords keeps found words, so those have to be passed over here.
            if (std::ranges::count(words->RemainingWords(), target) == 0) continue;
            for (const char16_t letter : word) {
                // Reveal stores what it finds at once, so a letter that occurs twice in the word
                // yields nothing the second time and is not reported again.
                std::vector<int> positions = Reveal(target, letter);
                if (!positions.empty()) revealed.LettersToHint[letter].push_back({target, std::move(positions)});
            }
        }
        return revealed;
    }

    /// Answers the positions that were not known yet.
    std::vector<int> Reveal(const std::u16string& target, char16_t letter) {
        std::vector<int> known = words->GetHintedLetterIndexes(target);
        std::vector<int> fresh;
        for (int position = 0; position < std::ssize(target); ++position) {
            if (target[position] == letter && std::ranges::count(known, position) == 0) fresh.push_back(position);
        }
        // The stored list must stay ascending, as the reading interface promises: known 2 with
        // fresh 0 and 3 becomes 0, 2, 3.
        known.insert(known.end(), fresh.begin(), fresh.end());
        std::ranges::sort(known);
        words->SetHintedLetterIndexes(target, std::move(known));
        return fresh;
    }

    Inject<WordSearchGridWordsDataService> words;
};

/// Tells the cells of the first remaining word; it marks nothing.
class WordSearchGridRevealAction final : public IGridRevealAction {
    GridSelectionInfo Reveal() override {
        if (words->RemainingWords().empty()) return {};
        // A remaining word was placed at set-up, so FindWord answers from the stored placements
        // without searching the letters.
        return words->FindWord(words->RemainingWords().front()).GetValueOrDefault();
    }

    Inject<WordSearchGridWordsDataService> words;
};

class WordSearchGridRemoveWordAction final : public IGridRemoveWordAction {
    // Takes the word off the remaining list only; its cells, colour and hints stay readable.
    void RemoveWord(const std::u16string& word) override { words->RemoveRemainingWord(word); }

    Inject<WordSearchGridWordsDataService> words;
};

class WordSearchSetWordColorIndexAction final : public ISetWordColorIndexAction {
    void SetWordColorIndex(const std::u16string& word, int colorIndex) override {
        words->SetWordColorIndex(word, colorIndex);
    }

    Inject<WordSearchGridWordsDataService> words;
};

}  // namespace

void WordSearchGridGameplayInstaller::InstallBindings(Container& container) const {
    // The actions inject the concrete services while readers inject the interfaces, so both must
    // resolve to the same object for a change to be seen.
    container.Install<GameplayDataInstaller<WordSearchGridLettersDataService, IGridLettersService>>();
    container.Install<GameplayDataInstaller<
        WordSearchGridWordsDataService, IGridWordsService, IGridWordsRemainingService, IGridWordsPlayableService,
        IGridWordsHiddenService, IGridWordsWithCoinsService, IGridWordsHintedWordsService,
        IGridWordsHintedLettersService, IGridWordsColorIndexService>>();

    BindController<WordSearchGridResetAction, IGridResetAction>(container);
    BindController<WordSearchGridSetupAction, IGridSetupAction>(container);
    BindController<WordSearchGridSelectService, IGridSelectionService>(container);
    BindController<WordSearchGridRemoveWordAction, IGridRemoveWordAction>(container);
    BindController<WordSearchGridRevealAction, IGridRevealAction>(container);
    BindController<WordSearchGridHintAction, IGridHintAction>(container);
    BindController<WordSearchGridHintLettersInOtherWordsAction, IHintLettersInOtherWordsAction>(container);
    BindController<WordSearchSetWordColorIndexAction, ISetWordColorIndexAction>(container);
}

}  // namespace tessary::gameplay_model
