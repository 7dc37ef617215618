#pragma once

#include "gameplay/riddle/internal/riddle_letters.h"

namespace tessary::gameplay {

/// The `RiddleZone`.
class RiddleGameplayZoneExposer : public SceneComponent {
public:
    void Reset() const {
        SetActive(false);
        SetAlpha(0);
    }
};

/// The badge at the end of a line: the coins for solving on it.
class CoinAreaExposer : public SceneComponent {
public:
    /// Hidden until `AppearAnimation`.
    void Setup(int coinAmount) const;
    /// A missed line's badge is greyed.
    void SetBackgroundActive(bool active) const { Set("active", active); }
    Tween AppearAnimation() const { return ScaleTo(1, 0.2).SetEase(Ease::OutBack); }

    /// Where the coins start their flight to the chest.
    Node CoinObject = Find("iconItem");
};

/// A `RiddleLine`: one guess.
class RiddleWordExposer : public SceneComponent {
public:
    /// Transparent until `AppearWordAnimation`. An empty score is a line still to play.
    void Setup(int letterNumber, int coinAmount, RiddleLetters score);
    /// Destroys the tiles until the next `Setup`.
    void Clear();
    const std::vector<RiddleSelectionLetterExposer*>& ActiveLetters() const { return letters; }
    const CoinAreaExposer& CoinArea() const { return Find("coinArea").Component<CoinAreaExposer>(); }

    /// Tiles past the end of the word are emptied and lose their colour.
    void Write(std::u16string_view word) const;
    Tween AppearWordAnimation() const;
    Tween AppearCoinAnimation() const { return CoinArea().AppearAnimation(); }
    /// Turns the tiles over, one every `interval`.
    Tween ScoreAnimation(RiddleLetters score, double interval) const;
    Tween JumpAnimation() const;
    void JoinShakeAnimation() const { Call("shake"); }

private:
    std::vector<RiddleSelectionLetterExposer*> letters;
};

/// The `RiddleBoard`: the six lines.
class RiddleWordListExposer : public SceneComponent {
public:
    void SetWordLength(int letterNumber) const { Set("length", letterNumber); }
    const std::vector<RiddleWordExposer*>& AllWords() const { return words; }
    /// Destroys every line's tiles until the lines are set up again.
    void Clear() const {
        for (RiddleWordExposer* word : words) word->Clear();
    }
    Tween AppearAnimation() const;

private:
    void Awake() override { words = ExposersOf<RiddleWordExposer>(*this, "lines"); }

    std::vector<RiddleWordExposer*> words;
};

/// The marker of the line being played.
class RiddleArrowExposer : public SceneComponent {
public:
    void Reset() const { SetAlpha(0); }
    void SnapToTarget(int line) const { Set("line", line); }
    Tween MoveToTarget(int line) const { return NumberTo("line", line, Duration); }
    Tween Appear() const { return FadeTo(1, Duration); }
    Tween DesAppear() const { return FadeTo(0, Duration); }

private:
    static constexpr double Duration = 0.5;
};

/// The message that blinks while a full line is no word.
class RiddleNotAValidWordZoneExposer : public SceneComponent {
public:
    void ShowNotValidWord();
    void HideNotValidWord();
    void Reset();

private:
    Tween sequence;
};

}  // namespace tessary::gameplay
