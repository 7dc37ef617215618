/*
 * Fills the lines of the riddle board with tiles and builds the animations that bring them in,
 * score them and make them jump. A line's Setup collects its tiles into `letters`, and the other
 * methods work on that list until Clear empties it. The message for an invalid word keeps its own
 * tween, so that showing and hiding it can replace one another.
 */
#include "gameplay/riddle/internal/riddle_board.h"

namespace tessary::gameplay {

using namespace gameplay_model;

constexpr double DelayBetweenLetter = 0.1;
constexpr double DelayBetwinlines = 0.2;

void CoinAreaExposer::Setup(int coinAmount) const {
    Set("text", std::to_string(coinAmount));
    SetScale(0);
    // The chest hides the coin that it takes.
    CoinObject.SetActive(true);
}

void RiddleWordExposer::Setup(int letterNumber, int coinAmount, RiddleLetters score) {
    // Set before the tiles are collected, as the length decides how many there are.
    Set("length", letterNumber);
    CoinArea().Setup(coinAmount);
    CoinArea().SetBackgroundActive(score.empty());
    letters = ExposersOf<RiddleSelectionLetterExposer>(*this, "tiles");
    for (size_t i = 0; i < letters.size(); ++i)
        letters[i]->Setup(score.empty() ? RiddleKeyboardLetter{0, RiddleLetterState::InProgress} : score[i]);
}

void RiddleWordExposer::Clear() {
    // The pointers are dropped first, because setting the length to 0 destroys the tiles they
    // point to.
    letters.clear();
    Set("length", 0);
}

// Writing "AB" on a five-tile line fills tiles 0 and 1, whose colour is left alone, and blanks
// tiles 2 to 4.
void RiddleWordExposer::Write(std::u16string_view word) const {
    for (size_t i = 0; i < letters.size(); ++i) {
        letters[i]->SetLetter(i < word.size() ? word[i] : 0);
        if (i >= word.size()) letters[i]->ChangeVisualState(RiddleLetterState::InProgress);
    }
}

Tween RiddleWordExposer::AppearWordAnimation() const {
    const Tween animation = Sequence();
    for (int i = 0; i < std::ssize(letters); ++i)
        animation.Insert(DelayBetweenLetter * i, letters[i]->AppearScaleAnimation(0.6, 1.3));
    return animation;
}

Tween RiddleWordExposer::ScoreAnimation(RiddleLetters score, double interval) const {
    const Tween animation = Sequence();
    for (int i = 0; i < std::ssize(score); ++i) {
        animation.InsertCallback(interval * i,
                                 [tile = letters.at(i), state = score[i].State] { tile->ChangeVisualState(state); });
    }
    // Leaves the last tile time to finish turning before whatever follows in the caller's
    // sequence.
    return animation.AppendInterval(RiddleLetterExposer::TurnDuration);
}

Tween RiddleWordExposer::JumpAnimation() const {
    const Tween wave = Sequence();
    for (int i = 0; i < std::ssize(letters); ++i) wave.Insert(0.05 * i, letters[i]->MoveUpThenAndDown(0.1, 0.2, 15));
    // The second loop plays the wave backwards.
    return wave.SetLoops(2, LoopType::Yoyo);
}

Tween RiddleWordListExposer::AppearAnimation() const {
    const Tween animation = Sequence();
    for (int i = 0; i < std::ssize(words); ++i)
        animation.Insert(DelayBetwinlines * i, words[i]->AppearWordAnimation()).Append(words[i]->AppearCoinAnimation());
    return animation;
}

void RiddleNotAValidWordZoneExposer::ShowNotValidWord() {
    Reset();
    sequence = Sequence().Append(FadeTo(1, 0.5)).AppendInterval(0.3).Append(FadeTo(0, 0.5)).SetLoops(-1);
}

void RiddleNotAValidWordZoneExposer::HideNotValidWord() {
    // The blink loops without end, so it has to be killed before the fade out can hold.
    sequence.Kill();
    sequence = FadeTo(0, 0.5);
}

void RiddleNotAValidWordZoneExposer::Reset() {
    sequence.Kill();
    SetAlpha(0);
}

}  // namespace tessary::gameplay
