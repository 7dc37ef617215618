/*
 * Builds the tweens that bring a word-search grid in, restore and remove the lines of found words,
 * glow the card and fade the letters out. Letter fades take two steps: a list of delays is worked
 * out in the order of GetAllLetters, then FadeLetters turns it into one sequence. Lines are keyed
 * by the word's index in Words(), and the same index picks the word's cells in PlayableWords(), so
 * the two lists must stay parallel.
 */
#include "gameplay/grid/internal/grid_choreography.h"

#include <algorithm>
#include <cmath>

namespace tessary::gameplay {

using namespace gameplay_model;

namespace {

constexpr double BackgroundFadeDuration = 0.75;
constexpr double LetterAnimationDuration = 0.5;
constexpr double FadeInDuration = 0.2;
constexpr double FadeOutDuration = 0.2;
/// The time over which the letters start their fades.
constexpr double LetterSpread = LetterAnimationDuration - FadeInDuration;
constexpr double LinesAnimationDuration = 0.5;
constexpr double TraceLineDuration = 0.2;
constexpr double BackgroundGlowDuration = 0.6;

/// Every cell, clockwise and inward from the top left one.
std::vector<Vector2Int> Spiral(Vector2Int size) {
    std::vector<Vector2Int> path;
    // Starting one cell to the left of the grid makes the first step land on (0, 0).
    Vector2Int cell{-1, 0};
    Vector2Int step{1, 0};
    for (int leg = 1; std::ssize(path) < size.x * size.y; ++leg) {
        // A side loses one cell after the first leg and another after every second leg from there.
        // On a 3 by 2 grid the legs are 3, 2 - 1 = 1 and 3 - 1 = 2 cells long, which makes 6 and
        // ends the loop.
        const int length = (step.x != 0 ? size.x : size.y) - leg / 2;
        for (int i = 0; i < length; ++i) path.push_back(cell = cell + step);
        step = {-step.y, step.x};
    }
    return path;
}

// A share of 0 starts at once and a share of 1 starts 0.3 seconds in, so that a 0.2 second fade
// still ends at 0.5. The function is called once per cell and in order, which ShuffledDelays
// relies on for its counting.
template <class Share>
std::vector<double> Delays(const GridSelectionInfo& cells, Share shareOfSpread) {
    std::vector<double> delays;
    for (const GridLetterData& cell : cells) delays.push_back(LetterSpread * shareOfSpread(cell));
    return delays;
}

}  // namespace

Tween GridChoreography::BackgroundFadeAnimation(bool fadeIn) const {
    return Sequence()
        .Append(title->FadeTitle(fadeIn, BackgroundFadeDuration))
        .Join(gridExposer->Background.FadeTo(fadeIn ? 1 : 0, BackgroundFadeDuration));
}

std::vector<double> GridChoreography::OpeningDelays() const {
    const GridSelectionInfo& cells = letters->GetAllLetters();
    const Vector2Int size = letters->GridSize();
    // ClosingDelays switches on the same remainder, so entrance and exit come in pairs: index 7
    // gives 1, which opens along the spiral and closes in id order.
    switch (currentLevel->Level().LevelIndex() % 3) {
        case 0:
            return Delays(cells, [&](const GridLetterData& cell) {
                return grid->GetScreenPos(cell.Pos).Length() / std::hypot(size.x, size.y);
            });
        case 1:
            return Delays(cells, [spiral = Spiral(size)](const GridLetterData& cell) {
                // On a 3 by 2 grid, cell (2, 1) is at place 3 of 6, so its share is 0.5 and its
                // fade starts after 0.15 seconds.
                const auto turn = std::ranges::find(spiral, cell.Pos) - spiral.begin();
                return static_cast<double>(turn) / static_cast<double>(spiral.size());
            });
        default: return ShuffledDelays();
    }
}

std::vector<double> GridChoreography::ClosingDelays() const {
    const GridSelectionInfo& cells = letters->GetAllLetters();
    const Vector2Int size = letters->GridSize();
    switch (currentLevel->Level().LevelIndex() % 3) {
        case 0:
            return Delays(cells, [&](const GridLetterData& cell) {
                // Cells on the same diagonal leave together, beginning at (0, 0). On a 3 by 4 grid
                // the divisor is 5, so cell (2, 3) has share 1 and starts after 0.3 seconds.
                return (cell.Pos.x + cell.Pos.y) / std::hypot(size.x, size.y);
            });
        // The 1.0 keeps the division in floating point; between integers, every id below the cell
        // count would give 0.
        case 1: return Delays(cells, [&](const GridLetterData& cell) { return cell.id / (1.0 * size.x * size.y); });
        default: return ShuffledDelays();
    }
}

std::vector<double> GridChoreography::ShuffledDelays() const {
    const GridSelectionInfo& cells = letters->GetAllLetters();
    double turn = 0;
    // The slots are evenly spaced and then dealt out at random, so no two letters share one. Four
    // letters get 0, 0.075, 0.15 and 0.225 seconds in some order.
    std::vector<double> delays = Delays(cells, [&](const auto&) { return turn++ / static_cast<double>(cells.size()); });
    random->Shuffle(delays);
    return delays;
}

Tween GridChoreography::PlaceGridLettersAnimation() const {
    return FadeLetters(OpeningDelays(), true);
}

Tween GridChoreography::FadeOutLettersAtEndGame() const {
    return FadeLetters(ClosingDelays(), false);
}

Tween GridChoreography::FadeLetters(const std::vector<double>& delays, bool in) const {
    const Tween all = Sequence();
    for (size_t i = 0; i < delays.size(); ++i) {
        // A cell may have no tile, as SetupGrid makes none for negative ids; its delay is then
        // left unused.
        if (auto* tile = tiles->Get(letters->GetAllLetters()[i].id))
            all.Insert(delays[i], in ? tile->FadeIn(FadeInDuration) : tile->FadeOut(FadeOutDuration));
    }
    return all;
}

double GridChoreography::LineDelay(int order) const {
    // The divisor counts the level's words, found or not, so the pace doesn't depend on progress.
    // With 10 words the line of order 3 starts after 0.15 seconds. Both callers loop over Words(),
    // so the divisor is not zero here.
    return order * LinesAnimationDuration / static_cast<double>(words->Words().size());
}

Tween GridChoreography::RestoreLinesAtLoading() const {
    const Tween all = Sequence();
    int order = 0;
    for (int id = 0; id < std::ssize(words->Words()); ++id) {
        const std::u16string& word = words->Words()[id];
        // Words still to be found take no turn, so order runs without gaps while id keeps pointing
        // at the word.
        if (std::ranges::count(remaining->RemainingWords(), word) > 0) continue;

        const GridSelectionInfo& cells = playable->PlayableWords()[id];
        const Vec2 start = grid->GetScreenPos(cells.front().Pos);
        LineExposer& line = lines->Fetch(id);
        // The line begins with no length and out of sight; the tween below then pulls its end to
        // the last cell.
        line.Setup(start, start, grid->GetWordColor(word), order);
        line.SetActive(false);
        // The letters turn white only now, or they would be gone from the white card until their line comes.
        all.InsertCallback(LineDelay(order), [&line, used = tiles->GetLetterExposers(cells)] {
            line.SetActive(true);
            for (GridLetterExposer* tile : used) tile->SetUsed();
        });
        all.Insert(LineDelay(order++), line.EndPosTo(grid->GetScreenPos(cells.back().Pos), TraceLineDuration));
    }
    return all;
}

Tween GridChoreography::RemoveLinesAtEndGame() const {
    const Tween all = Sequence();
    int order = 0;
    for (int id = 0; id < std::ssize(words->Words()); ++id) {
        LineExposer* line = lines->Get(id);
        if (!line) continue;

        const double at = LineDelay(order++);
        // The letters get their idle colour back as their line starts to shrink, not once it has
        // gone.
        all.InsertCallback(at, [used = tiles->GetLetterExposers(playable->PlayableWords()[id])] {
            for (const GridLetterExposer* tile : used) tile->ShowIdleColor();
        });
        all.Insert(at,
                   line->EndPosTo(line->StartPos(), TraceLineDuration).OnComplete([line] { line->SetActive(false); }));
    }
    return all;
}

Tween GridChoreography::GridBackgroundGlowAnimation() const {
    const Node glow = gridExposer->Glow;
    constexpr double half = BackgroundGlowDuration / 2;
    // The glow rises for 0.3 seconds and fades for 0.3 while growing to 1.1. The last step puts
    // the scale back to 1 once the glow has faded out, ready for the next word.
    return Sequence()
        .Append(glow.FadeTo(1, half))
        .Join(glow.ScaleTo(1, half).SetEase(Ease::OutSine))
        .Append(glow.FadeTo(0, half))
        .Join(glow.ScaleTo(1.1, half))
        .AppendCallback([glow] { glow.SetScale(1); });
}

}  // namespace tessary::gameplay
