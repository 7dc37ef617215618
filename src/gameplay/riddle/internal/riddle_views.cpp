/*
 * Passes the state of the riddle to the views of the lines, the list and the keyboard, and builds
 * their animations. Each Setup sets the sizes on its view, then collects the items the view has
 * made for them, and the other methods work on those items by index. The list works out the score
 * of each played line from the puzzle and hands it to that line. Setup therefore has to run before
 * anything is written, revealed or animated.
 */
#include "gameplay/riddle/internal/riddle_views.h"

#include <array>

#include "platform/text/strings.h"

namespace tessary::gameplay {

using namespace gameplay_model;

namespace {

/// The items that a view's function answers.
std::vector<Node> ItemsOf(const Node& view, std::string_view function) {
    std::vector<Node> items;
    for (const Value& item : view.Call(function).AsList()) items.push_back(item.AsNode());
    return items;
}

// Only sets the target look; the view animates the turn by itself after this returns.
void TurnTo(const Node& letter, RiddleLetterState state) {
    letter.Set("letterState", std::to_underlying(state));
}

/// Without any animation.
void Prepare(const Node& view, RiddleKeyboardLetter letter) {
    view.Call("prepare", {letter.Letter ? ToUtf8(letter.Letter) : "", std::to_underlying(letter.State)});
}

}  // namespace

void RiddleWordExposer::Setup(int letterCount, int coinAmount, RiddleLetters score) {
    Set("length", letterCount);
    Set("coins", coinAmount);
    Set("coinScale", 0);
    Set("missed", !score.empty());
    Coin().SetActive(true);
    // Asked for after the length is set, since that decides how many tiles there are.
    tiles = ItemsOf(*this, "tiles");
    for (size_t i = 0; i < tiles.size(); ++i) {
        // An empty score means a line not played yet, with blank tiles. Any other score needs an
        // entry for each tile, as the index is not checked.
        Prepare(tiles[i], score.empty() ? RiddleKeyboardLetter{0, RiddleLetterState::InProgress} : score[i]);
        tiles[i].SetAlpha(0);
    }
}

void RiddleWordExposer::Write(std::u16string_view word) const {
    // Rewrites the whole line, so erasing needs no path of its own. A word of two letters on five
    // tiles fills tiles 0 and 1, and sets 2 to 4 back to empty and InProgress. Filled tiles keep
    // the state they had.
    for (size_t i = 0; i < tiles.size(); ++i) {
        tiles[i].Set("letter", i < word.size() ? ToUtf8(word[i]) : "");
        if (i >= word.size()) TurnTo(tiles[i], RiddleLetterState::InProgress);
    }
}

void RiddleWordExposer::Reveal(int position, RiddleKeyboardLetter letter) const {
    tiles.at(position).Set("letter", ToUtf8(letter.Letter));
    TurnTo(tiles.at(position), letter.State);
}

Tween RiddleWordExposer::AppearWordAnimation() const {
    const Tween animation = Sequence();
    for (int i = 0; i < std::ssize(tiles); ++i) {
        const Node& tile = tiles[i];
        // Size and opacity are set at once, so the tiles are ready before their turn in the
        // sequence comes.
        tile.SetScale(0);
        tile.SetAlpha(1);
        // Each tile takes 0.6 and starts 0.1 after the one before, so a line of five is complete
        // after 1.0.
        animation.Insert(0.1 * i, Sequence().Append(tile.ScaleTo(1.3, 0.3)).Append(tile.ScaleTo(1, 0.3)));
    }
    return animation;
}

Tween RiddleWordExposer::ScoreAnimation(RiddleLetters score, double interval) const {
    const Tween animation = Sequence();
    for (int i = 0; i < std::ssize(score); ++i) {
        // The letter is copied into the callback, because the score is a span and its data may be
        // gone by the time the callback runs.
        animation.InsertCallback(interval * i, [this, i, letter = score[i]] { Reveal(i, letter); });
    }
    // Leaves the last tile time to turn, so whoever awaits the tween goes on when the whole score
    // can be seen.
    return animation.AppendInterval(RiddleLetterTurnDuration);
}

Tween RiddleWordExposer::JumpAnimation() const {
    const Tween wave = Sequence();
    for (int i = 0; i < std::ssize(tiles); ++i) {
        const Node& tile = tiles[i];
        // Up, hold and down take 0.1 each and the tiles start 0.05 apart, so one wave over five
        // tiles lasts 0.5.
        wave.Insert(0.05 * i, Sequence()
                                  .Append(tile.NumberTo("lift", 15, 0.1))
                                  .AppendInterval(0.1)
                                  .Append(tile.NumberTo("lift", 0, 0.1)));
    }
    // The second pass runs the wave backwards, from the last tile to the first, and doubles the
    // time.
    return wave.SetLoops(2, LoopType::Yoyo);
}

void RiddleWordListExposer::Setup(const RiddlePuzzle& puzzle) {
    const int length = static_cast<int>(puzzle.SolutionWord().size());
    const int played = static_cast<int>(puzzle.GetHistory().size());
    Set("length", length);
    // Once all lines are played the count is one past the last index, so the mark stays on the
    // last line.
    Set("markedLine", std::min(played, RiddleConfigHelper::MaxWordAttempt - 1));
    lines = ItemsOf(*this, "lines");
    for (int i = 0; i < std::ssize(lines); ++i) {
        std::vector<RiddleKeyboardLetter> score;
        // Lines from the played count onwards keep the empty score, which the line draws as blank.
        if (i < played) score = GetLettersStateOnSubmission(puzzle.GetHistory()[i], puzzle.SolutionWord());
        Line(i).Setup(length, puzzle.GetCoinAmount(i), score);
    }
}

void RiddleWordListExposer::Reset() const {
    SetNotAWord(false);
    Set("markerOpacity", 0);
}

Tween RiddleWordListExposer::AppearAnimation() const {
    const Tween animation = Sequence().Append(NumberTo("markerOpacity", 1, 0.5));
    for (int i = 0; i < std::ssize(lines); ++i) {
        // Insert lets the lines overlap, 0.2 apart, while Append adds the coin at the end of the
        // sequence so far, and so after the tiles of its line.
        animation.Insert(0.2 * i, Line(i).AppearWordAnimation()).Append(Line(i).AppearCoinAnimation());
    }
    return animation;
}

int RiddleKeyboardExposer::FirstRowLength(int keyCount) {
    static constexpr std::array lengths{0, 1, 2, 3, 4, 5, 6, 5, 5, 6, 6, 6, 6, 7, 7};
    // Indexed by the number of keys, from 0 to 14; at() throws beyond that. Ten keys give 6, which
    // leaves 4 for the lower row.
    return lengths.at(keyCount);
}

void RiddleKeyboardExposer::Setup(RiddleLetters letters) {
    const int count = static_cast<int>(letters.size());
    const int upper = FirstRowLength(count);
    Set("rowLengths", Value::List{upper, count - upper});

    // The old subscriptions end before the list of keys is replaced, so no press is reported
    // twice.
    keyPresses.Clear();
    keys = ItemsOf(*this, "keys");
    for (int i = 0; i < count; ++i) {
        // The checked access fails early if the view has made fewer keys than there are letters.
        Prepare(keys.at(i), letters[i]);
        keys[i]
            .Component<ui::IButton>()
            .OnClickStartedAsObservable()
            .Subscribe([this, letter = letters[i].Letter] { letterPressed.OnNext(letter); })
            .AddTo(keyPresses);
    }
    SetClickable(false, false);
    // The sparks need to know where the keys will be.
    ForceLayout();
}

void RiddleKeyboardExposer::ShowStates(RiddleLetters letters, char16_t only) const {
    for (size_t i = 0; i < letters.size(); ++i) {
        // Without a letter in only, all keys are updated. Keys are matched by position, so the
        // letters must come in the order that Setup was given.
        if (!only || letters[i].Letter == only) TurnTo(keys.at(i), letters[i].State);
    }
}

void RiddleKeyboardExposer::SetClickable(bool erase, bool validate) const {
    DeselectLastButton().SetInteractable(erase);
    ValidateButton().SetInteractable(validate);
}

Tween RiddleKeyboardExposer::AppearAnimation(FireFlyExposer* firefly) const {
    constexpr double flight = 0.3;
    constexpr double fade = 0.6;
    const Tween animation = Sequence();
    const int count = static_cast<int>(keys.size());
    for (int i = 0; i < count; ++i) {
        const double start = 0.2 * i;
        if (firefly) animation.Insert(start, firefly->SendFireFlyToTarget(keys[i], i, count, flight, fade));
        // With a spark the fade waits for its flight: the third key's spark leaves at 0.4 and the
        // key fades in from 0.7. Without one the fade begins at 0.4.
        animation.Insert(firefly ? start + flight : start, keys[i].FadeTo(1, fade));
    }
    return animation;
}

}  // namespace tessary::gameplay
