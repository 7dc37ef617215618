/*
 * Picks, shows and checks the word that the player is being taught on level 1. The text follows
 * the number of words found, while the word follows its direction, so the two agree only if the
 * level has words in the directions the lessons speak of. ShowTutorialSection stores the word, the
 * highlight and the checks read it, and HideTutorial clears it, which also ends IsInProgress.
 */
#include "gameplay/classic/internal/first_level_tutorial.h"

#include <algorithm>
#include <array>

#include "gameplay-model/grid/grid_selection_helper.h"

namespace tessary::gameplay {

using namespace gameplay_model;

namespace {

// The localization key, and the text given along with it as fallback; {0} stands for the word to
// trace.
struct Lesson {
    const char* key;
    const char* fallback;
};

/// By the number of words found.
constexpr std::array Lessons{
    Lesson{"Tutorial_Gameplay_FirstLevel_FirstWord_Description",
           "Let's begin this journey by forming the word <color=#2479FF>{0}</color>"},
    Lesson{"Tutorial_Gameplay_FirstLevel_SecondWord_Description",
           "Some words can be placed backwards. Slide your finger on <color=#2479FF>{0}</color>"},
    Lesson{"Tutorial_Gameplay_FirstLevel_ThirdWord_Description",
           "Some words may share the same letter. Form the word <color=#2479FF>{0}</color>"},
    Lesson{"Tutorial_Gameplay_FirstLevel_FourthWord_Description",
           "And finally, some words can be diagonal. Find the last word <color=#2479FF>{0}</color>"},
};

// Ranks directions from easy to hard, lower first; whatever is not horizontal or vertical falls to
// 3.
int TutorialDirectionValue(const GridSelectionInfo& word) {
    switch (GridSelectionHelper::GetDirection(word)) {
        case SelectionDirection::Right: return 0;
        case SelectionDirection::Left: return 1;
        case SelectionDirection::Up:
        case SelectionDirection::Down: return 2;
        default: return 3;
    }
}

}  // namespace

bool WordSearchClassicGridGameplayTutorialController::ShouldShowTutorial() const {
    // The count limit keeps Lessons.at in range, and the last test keeps NextWord from taking the
    // minimum of an empty list.
    return currentLevel->Level().LevelIndex() == 1 && grid->FoundWordCount() < std::ssize(Lessons) &&
           !remaining->RemainingWords().empty();
}

GridSelectionInfo WordSearchClassicGridGameplayTutorialController::NextWord() const {
    std::vector<GridSelectionInfo> candidates;
    for (const std::u16string& word : remaining->RemainingWords())
        candidates.push_back(*remaining->GetRemainingWordSelection(word));
    // Among equal ranks the first wins: with ranks 2, 1, 1 the second candidate is taken.
    return std::ranges::min(candidates, {}, TutorialDirectionValue);
}

void WordSearchClassicGridGameplayTutorialController::ShowTutorialSection(GridSelectionInfo wordSelection,
                                                                          int wordFoundCount) {
    tutorialWord = std::move(wordSelection);
    // Zero-based, so with 2 words found the third lesson is shown; a count of 4 would throw.
    const Lesson& lesson = Lessons.at(wordFoundCount);
    tutorials->ShowTutorialMessageZone(
        localization->Get(lesson.key, lesson.fallback, GridSelectionHelper::GetWord(tutorialWord)));
}

void WordSearchClassicGridGameplayTutorialController::HighlightWord() {
    const std::vector<Node> letters = tiles->GetLetterNodes(tutorialWord);
    tutorials->SwipeWordAnimation(letters);
    tutorials->HighlightLetters(letters);
}

void WordSearchClassicGridGameplayTutorialController::HideTutorial() {
    tutorialWord.clear();
    tutorials->HideTutorials();
}

bool WordSearchClassicGridGameplayTutorialController::IsTutorialWord(const GridSelectionInfo& selection) const {
    // Compares the spelled words, not the cells.
    return GridSelectionHelper::GetWord(selection) == GridSelectionHelper::GetWord(tutorialWord);
}

bool WordSearchClassicGridGameplayTutorialController::IsLetterInWord(const GridLetterExposer& tile) const {
    // Matches by cell id, so the same letter elsewhere in the grid does not count.
    return std::ranges::count(tutorialWord, tile.GridId(), &GridLetterData::id) > 0;
}

}  // namespace tessary::gameplay
