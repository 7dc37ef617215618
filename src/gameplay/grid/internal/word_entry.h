#pragma once

#include <span>
#include <string>
#include <vector>

#include "gameplay-model/layout/top_word_layout.h"
#include "platform/engine/scene_component.h"

namespace tessary::gameplay {

/// What a letter of the words card shows now.
enum class WordLetterState {
    /// Just a letter of a word in plain text.
    Deactivated = 0,
    /// Its word was found: it keeps its look until its letter lands on it.
    DeactivatedWhileBeingFound = 1,
    /// A tile with a dash.
    Hidden = 2,
    /// An empty tile.
    Invisible = 3,
    /// The letter on its tile.
    Hinted = 4,
    Revealed = 5,
    InPool = 6,
};

/// What kind of letter it is.
enum class WordLetterStatus { Unknown = 0, Revealed = 1, Hidden = 2, CrescentMoon = 3, Coin = 4 };

/// A `WordLetter`.
class WordLetterExposer : public SceneComponent {
public:
    WordLetterState State() const { return state; }
    /// Refuses a value outside the enumeration, and keeps its state and look then.
    void SetState(WordLetterState value);
    bool IsHinted() const { return state == WordLetterState::Hinted; }
    WordLetterStatus Status() const { return status; }
    /// Refuses Unknown and values past Coin, and keeps its status then.
    void SetStatus(WordLetterStatus value);
    /// Shows the letter with a bump.
    void Reveal();
    /// Shows it on its tile, with a punch.
    void Hint();
    Tween FadeOut() const { return FadeTo(0, 0.3); }
    Tween ScaleIn(double endScale, double duration, const Curve& easeCurve, double delay) const;
    // Each fades the mark in after the delay, if the letter carries that one.
    Tween ShowCrescentMoon(double delay) const { return ShowMark(WordLetterStatus::CrescentMoon, delay); }
    Tween ShowtreasureChestCoin(double delay) const { return ShowMark(WordLetterStatus::Coin, delay); }

    /// Its coin or its moon.
    Node Mark = Find("mark");

private:
    Tween ShowMark(WordLetterStatus mark, double delay) const;

    WordLetterState state = WordLetterState::InPool;
    WordLetterStatus status = WordLetterStatus::Revealed;
};

/// A `WordEntry`: one word of the words card.
class WordFoundCompleteController : public SceneComponent {
public:
    /// Leaves it invisible until it appears. A split word starts with all its letters masked.
    void Setup(const std::u16string& newWord, bool lettersSplit);
    void Desapear() const { SetActive(false); }

    const std::u16string& Word() const { return word; }
    std::span<WordLetterExposer* const> LetterExposers() const { return {allLettersExposers.data(), word.size()}; }
    std::vector<WordLetterExposer*> LettersWith(WordLetterStatus status) const;

    /// Its width in row heights, as it was set up.
    double WidthRatio() const { return widthRatio; }
    void Place(const gameplay_model::WordSlot& slot) const;

    void SetHinted(bool value, Color color) const;
    /// A found word is crossed out, and shows as text even if it was split.
    void SetFoundState(bool isFound) const;

    Tween Appear(double duration) const { return NumberTo("appearance", 1, duration); }
    /// A hidden word that has no secret left becomes a plain one.
    Tween FullyReveal() const;
    /// These two frame the flight of the found word's letters.
    Tween FoundBegin() const;
    Tween FoundEnd() const;
    Tween Fade(double target) const { return row.FadeTo(target, 0.3).SetEase(Ease::InQuad); }

private:
    Node row = Find("row");
    Template letterTemplate = Find("letter");
    std::vector<WordLetterExposer*> allLettersExposers;
    std::u16string word;
    double widthRatio = 1;
};

}  // namespace tessary::gameplay
