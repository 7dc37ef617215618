#pragma once

#include <span>
#include <vector>

#include "gameplay-model/riddle/riddle_puzzle.h"
#include "gameplay/riddle/internal/firefly.h"
#include "ui/buttons/button.h"

// The views only show what they are told. A change of look is animated in QML; these say when it begins.
namespace tessary::gameplay {

using RiddleLetters = std::span<const gameplay_model::RiddleKeyboardLetter>;

/// How long a `RiddleLetter` takes to turn to a new state.
inline constexpr double RiddleLetterTurnDuration = 0.45;

/// A `RiddleLine`: one guess, and the coins for solving on it.
class RiddleWordExposer : public SceneComponent {
public:
    /// Transparent until `AppearWordAnimation`. An empty score is a line still to play.
    void Setup(int letterCount, int coinAmount, RiddleLetters score);
    const std::vector<Node>& Tiles() const { return tiles; }
    Node Coin() const { return Find("coin"); }

    /// Tiles past the end of the word are emptied and lose their colour.
    void Write(std::u16string_view word) const;
    /// Writes the letter and colours its tile.
    void Reveal(int position, gameplay_model::RiddleKeyboardLetter letter) const;
    void SetMissed() const { Set("missed", true); }

    Tween AppearWordAnimation() const;
    Tween AppearCoinAnimation() const { return NumberTo("coinScale", 1, 0.2).SetEase(Ease::OutBack); }
    Tween ScoreAnimation(RiddleLetters score, double interval) const;
    Tween JumpAnimation() const;
    void Shake() const { Call("shake"); }

private:
    std::vector<Node> tiles;
};

/// A `RiddleBoard`: the six lines, the marker of the current one, and the message for a guess that is no word.
class RiddleWordListExposer : public SceneComponent {
public:
    void Setup(const gameplay_model::RiddlePuzzle& puzzle);
    void Reset() const;
    RiddleWordExposer& Line(int index) const { return lines.at(index).Component<RiddleWordExposer>(); }
    void SetNotAWord(bool shown) const { Set("notAWord", shown); }

    Tween AppearAnimation() const;
    Tween MoveMarker(int line) const { return NumberTo("markedLine", line, 0.5); }

private:
    std::vector<Node> lines;
};

/// A `RiddleKeyboard`: two rows of keys, and the erase, validate and skip buttons.
class RiddleKeyboardExposer : public SceneComponent {
public:
    /// How many of the keys go on the upper row. Throws std::out_of_range for more than two rows can hold.
    static int FirstRowLength(int keyCount);

    /// Transparent until one of the appear animations.
    void Setup(RiddleLetters letters);
    /// Turns each key to its state; with `only`, just the key of that letter.
    void ShowStates(RiddleLetters letters, char16_t only = 0) const;
    void SetClickable(bool erase, bool validate) const;

    /// With a firefly, each key lights up when its spark arrives.
    Tween AppearAnimation(FireFlyExposer* firefly) const;

    Observable<char16_t> OnLetterPressed() const { return letterPressed; }
    ui::IButton& DeselectLastButton() const { return Find("erase").Component<ui::IButton>(); }
    ui::IButton& ValidateButton() const { return Find("validate").Component<ui::IButton>(); }
    ui::IButton& SkipButton() const { return Find("skip").Component<ui::IButton>(); }

private:
    std::vector<Node> keys;
    Subject<char16_t> letterPressed;
    DisposableBag keyPresses;
};

}  // namespace tessary::gameplay
