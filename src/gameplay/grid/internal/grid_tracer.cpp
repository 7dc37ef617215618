/*
 * Turns pointer input, or a replayed word, into a growing selection. Both paths meet in
 * UpdateVueFromSelection, which first changes the selection service, then animates the difference
 * on the tiles and the preview, and last stretches the live line. The selection lives in the
 * service; the tracer itself remembers whether a finger is dragging and the colour index of the
 * line. Finishing takes two stages: TakeSelection empties the service but leaves highlights and
 * line in place, and CancelSelectionAnimation or StoreCurrentLine clears them later.
 */
#include "gameplay/grid/internal/grid_tracer.h"

#include <algorithm>
#include <cmath>

#include "gameplay-model/grid/grid_selection_helper.h"

namespace tessary::gameplay {

using namespace gameplay_model;

namespace {

// Seconds a replayed word stays selected after its last letter.
constexpr double AutoPlayAnimationHoldDuration = 0.2;
/// How far, in cells, a finger may stray off the grid and still steer its trace.
constexpr double EdgeTolerance = 0.75;

// Halves round away from zero, so -0.4 becomes cell 0 but -0.5 becomes -1, which is off the grid.
int Round(double value) {
    return static_cast<int>(std::lround(value));
}

bool Has(const GridSelectionInfo& cells, const GridLetterData& cell) {
    return std::ranges::count(cells, cell) > 0;
}

}  // namespace

GridSelectionInfo GridTracer::Step(const TileFilter& isLetterSelectable) {
    const PointerState& pointer = input->Pointer();
    // Tested ahead of the cancel below, which would otherwise discard a finished word, as a
    // released pointer is no longer held.
    if (isDragging && pointer.WasReleased) return TakeSelection();
    // The finger lifted while the grid was not listening.
    if (isDragging && (!pointer.IsHeld || pointer.WasPressed)) Cancel();
    if (!pointer.IsHeld) return {};
    // A selection without a drag belongs to a replay, which the finger must not disturb. For a new
    // trace, both the current point and the point of the press have to lie on the grid.
    if (!isDragging && (HasSelection() || !TakesTouchAt(pointer.Position) || !TakesTouchAt(pointer.PressedAt)))
        return {};

    const Vec2 point = gridExposer->ToCells(pointer.Position);
    const GridLetterExposer* tile = FindExposer(point);
    // The selection stays as it is when the finger aims at no tile or at a refused one, and the
    // drag goes on.
    if (!tile || !isLetterSelectable(*tile)) return {};

    isDragging = true;
    UpdateVueFromSelection(tile->GridId(), point, isLetterSelectable);
    return {};
}

/// A finger that went down on a button, or beside the grid, and slid onto it has not begun a word.
bool GridTracer::TakesTouchAt(Vec2 point) const {
    const Vec2 cells = gridExposer->ToCells(point);
    const Vector2Int size = letters->GridSize();
    // A grid 8 cells wide accepts points up to 4.75 cells from its centre. A new trace still needs
    // a real cell, which CellAimedAt checks.
    return std::abs(cells.X) <= size.x / 2.0 + EdgeTolerance && std::abs(cells.Y) <= size.y / 2.0 + EdgeTolerance &&
           !input->IsCovered(*gridExposer, point);
}

const GridLetterExposer* GridTracer::FindExposer(Vec2 point) const {
    const std::optional<Vector2Int> aimed = CellAimedAt(point);
    // Tiles are keyed by the letter's id, not by position, so the cell is looked up in the letters
    // service first.
    return aimed ? tiles->Get(letters->GetLetter(*aimed)->id) : nullptr;
}

void GridTracer::UpdateVueFromSelection(int cellId, Vec2 point, const TileFilter& isLetterSelectable) {
    UpdateSelection(cellId, isLetterSelectable);
    UpdateLineSelection(point);
}

std::optional<Vector2Int> GridTracer::CellAimedAt(Vec2 point) const {
    const Vec2 at = grid->GetGridPos(point);
    const GridSelectionInfo selection = selectionService->GetSelection();
    // Without an anchor there is no bearing yet, so the first cell is simply the one under the
    // finger.
    if (selection.empty()) {
        const Vector2Int touched{Round(at.X), Round(at.Y)};
        return letters->IsValidPosition(touched) ? std::optional(touched) : std::nullopt;
    }

    const Vector2Int size = letters->GridSize();
    if (std::abs(point.X) > size.x / 2.0 + EdgeTolerance || std::abs(point.Y) > size.y / 2.0 + EdgeTolerance) return {};

    // Aiming by the finger's exact bearing, not by the tile under it, keeps a diagonal from flickering
    // into a row or a column each time the finger clips a neighbour's corner.
    const Vector2Int anchor = selection.front().Pos;
    const Vec2 drag{at.X - anchor.x, at.Y - anchor.y};
    const Vector2Int step = GridSelectionHelper::NearestStep(drag);
    // The longer axis gives the number of steps, and the loop walks back to the grid; it stops at
    // the anchor, a valid cell, at the latest. On a 5 by 5 grid with the anchor at (2, 2) and the
    // finger at (5.2, 4.6), the drag is (3.2, 2.6), the step (1, 1) and the reach 3. That gives
    // (5, 5), which is off the grid, so the reach drops to 2 and the answer is (4, 4).
    int reach = Round(std::max(std::abs(drag.X), std::abs(drag.Y)));
    while (!letters->IsValidPosition(anchor + step * reach)) --reach;
    return anchor + step * reach;
}

void GridTracer::UpdateSelection(int cellId, const TileFilter& isLetterSelectable) {
    // Copied before SelectElement changes the service, because the animation compares the old
    // cells with the new ones.
    const GridSelectionInfo oldSelection = selectionService->GetSelection();
    const GridSelectionInfo run = selectionService->SelectElement(cellId);
    // Step has checked just the tile aimed at; the cells between it and the anchor are checked
    // here. The first one that has no tile or is refused gets deselected.
    const auto refused = std::ranges::find_if_not(run, [&](const GridLetterData& cell) {
        const GridLetterExposer* tile = tiles->Get(cell.id);
        return tile && isLetterSelectable(*tile);
    });
    if (refused != run.end()) selectionService->DeselectElement(refused->id);
    UpdateSelectionAnimation(oldSelection, selectionService->GetSelection());
}

void GridTracer::UpdateSelectionAnimation(const GridSelectionInfo& oldSelection,
                                          const GridSelectionInfo& newSelection) {
    // A finger resting on one cell comes through here each frame; without this return the sound
    // would repeat.
    if (oldSelection == newSelection) return;
    DefaultUpdateGridSelectionAnimation(oldSelection, newSelection);
    wordPreview->SetWord(GridSelectionHelper::GetWord(newSelection));
}

void GridTracer::DefaultUpdateGridSelectionAnimation(const GridSelectionInfo& oldSelection,
                                                     const GridSelectionInfo& newSelection) {
    // Cells in both selections are left alone, so their pop does not restart. Shrinking from four
    // cells to three deselects one tile and plays the sound for three.
    for (const GridLetterData& cell : oldSelection) {
        if (!Has(newSelection, cell)) (*tiles)[cell.id].Deselect();
    }
    for (const GridLetterData& cell : newSelection) {
        if (!Has(oldSelection, cell)) (*tiles)[cell.id].Select();
    }
    if (!newSelection.empty()) audio->PlaySelectedLetterSound(static_cast<int>(newSelection.size()));
}

void GridTracer::UpdateLineSelection(Vec2 point) {
    const GridSelectionInfo selection = selectionService->GetSelection();
    if (selection.empty()) return;
    // The first call after a selection begins finds no live line and starts one of zero length;
    // later calls move its end.
    if (LineExposer* line = lines->Get(LiveLineId)) {
        line->SetEndPos(LineEnd(selection, point));
    } else {
        StartLine(selection.front().Pos);
    }
}

void GridTracer::StartLine(Vector2Int firstCell) {
    // A trace that begins on the first letter of a pending hint takes that word's colour,
    // otherwise a random available one. The index is kept so that CurrentLineColorIndex can report
    // it once the trace ends.
    const Optional<std::u16string> hinted = grid->PendingHintAt(firstCell);
    currentLineColorIndex = hinted ? colors->GetWordColorIndex(*hinted) : colors->GetRandomAvailableColorIndex();
    const Color color = gridExposer->GetWordColorFromIndex(currentLineColorIndex);
    const Vec2 start = grid->GetScreenPos(firstCell);
    lines->Fetch(LiveLineId).Setup(start, start, color, grid->FoundWordCount() + 1);
    wordPreview->SetBackGroundColor(color);
}

/// The line covers the selection, and stretches on toward the finger while the word can still grow that way.
Vec2 GridTracer::LineEnd(const GridSelectionInfo& selection, Vec2 point) const {
    const Vec2 start = grid->GetScreenPos(selection.front().Pos);
    const double pull = (point - start).Length();
    // A single cell has no direction yet, so the line follows the finger for at most half a cell:
    // a finger 2 cells away scales the vector by 0.25. The first branch also keeps a zero distance
    // out of the division.
    if (selection.size() < 2) return pull < 0.5 ? point : start + (point - start) * (0.5 / pull);

    const Vec2 covered = grid->GetScreenPos(selection.back().Pos) - start;
    const bool canGrow =
        selection.size() < IGridLettersService::MaxLength &&
        letters->IsValidPosition(selection.back().Pos + GridSelectionHelper::GetDirectionStep(selection));
    // The line keeps to the word's direction even if the finger strays. Three cells in a row cover
    // a length of 2; with the finger 2.6 away the factor is 1.3 and the line ends 2.6 cells from
    // its start. The lower bound of 1 keeps it from ending short of the last selected cell.
    return start + covered * (canGrow ? std::max(1.0, pull / covered.Length()) : 1);
}

GridSelectionInfo GridTracer::TakeSelection() {
    // Copied before the service is cleared. Tiles, line and colour index are left untouched, since
    // the caller decides what becomes of them.
    GridSelectionInfo selection = selectionService->GetSelection();
    selectionService->CancelSelection();
    wordPreview->SetWord({});
    isDragging = false;
    return selection;
}

void GridTracer::CancelSelectionAnimation(const GridSelectionInfo& oldSelection) {
    // Comparing with an empty selection deselects the old tiles and plays no sound.
    UpdateSelectionAnimation(oldSelection, {});
    StoreCurrentLine();
}

void GridTracer::StoreCurrentLine() {
    currentLineColorIndex = -1;
    // The check allows a call without a live line, as when Cancel runs with no trace under way.
    if (lines->Get(LiveLineId)) lines->Store(LiveLineId);
}

Task<> GridTracer::AutoSelectTask(GridSelectionInfo wordToReveal, double delayByLetter, CancellationToken token) {
    // Clears a player's trace first, so the replay starts from an empty selection. The word must
    // have at least one cell.
    Cancel();
    const Vec2 first = grid->GetScreenPos(wordToReveal.front().Pos);
    const Vec2 last = grid->GetScreenPos(wordToReveal.back().Pos);
    const double steps = static_cast<double>(wordToReveal.size()) - 1;
    const auto moveFinger = [&](double progress) {
        // For a word of five letters steps is 4, so progress 0.5 selects index 2 while the line's
        // end glides between cells. At 0.1 seconds a letter the trace takes 0.4 seconds.
        UpdateVueFromSelection(wordToReveal[Round(progress * steps)].id, Lerp(first, last, progress),
                               &GridLetterExposer::IsInteractable);
    };

    // Selects the first letter at once, so HasSelection already holds and Step starts no drag
    // while the replay runs.
    moveFinger(0);
    co_await Tween::Progress(steps * delayByLetter, moveFinger).SetEase(Ease::Linear).Await(token);
    co_await Delay(AutoPlayAnimationHoldDuration, token);
    TakeSelection();
}

}  // namespace tessary::gameplay
