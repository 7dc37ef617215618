#pragma once

#include <functional>
#include <limits>
#include <optional>

#include "gameplay-model/effects/in_game_audio.h"
#include "gameplay-model/grid/grid_actions.h"
#include "gameplay/grid/internal/grid_gameplay_service.h"
#include "gameplay/grid/internal/grid_view_providers.h"
#include "ingame/header/level_display.h"
#include "platform/engine/services.h"

namespace tessary::gameplay {

/// Turns a drag into a selection, and keeps the tiles, the word preview and the live line in step with it.
class GridTracer {
public:
    using TileFilter = std::function<bool(const GridLetterExposer&)>;

    /// Reads this frame's pointer. Answers the cells traced when the finger lifts, and none otherwise;
    /// they stay highlighted under the live line until the word's feedback takes over.
    gameplay_model::GridSelectionInfo Step(const TileFilter& isLetterSelectable);
    /// Traces the word as a finger would, and ends like a lifted one.
    Task<> AutoSelectTask(gameplay_model::GridSelectionInfo wordToReveal, double delayByLetter,
                          CancellationToken token);

    bool HasSelection() const { return !selectionService->GetSelection().empty(); }
    bool IsDragging() const { return isDragging; }
    /// -1 without a live line.
    int CurrentLineColorIndex() const { return currentLineColorIndex; }

    /// Drops the trace under way, if any, without submitting it.
    void Cancel() { CancelSelectionAnimation(TakeSelection()); }
    void CancelSelectionAnimation(const gameplay_model::GridSelectionInfo& oldSelection);
    void StoreCurrentLine();

private:
    static constexpr int LiveLineId = std::numeric_limits<int>::max();

    bool TakesTouchAt(Vec2 point) const;
    /// Null off the grid and on a cell without a letter.
    const GridLetterExposer* FindExposer(Vec2 point) const;
    std::optional<Vector2Int> CellAimedAt(Vec2 point) const;
    gameplay_model::GridSelectionInfo TakeSelection();
    void UpdateVueFromSelection(int cellId, Vec2 point, const TileFilter& isLetterSelectable);
    void UpdateSelection(int cellId, const TileFilter& isLetterSelectable);
    void UpdateSelectionAnimation(const gameplay_model::GridSelectionInfo& oldSelection,
                                  const gameplay_model::GridSelectionInfo& newSelection);
    void DefaultUpdateGridSelectionAnimation(const gameplay_model::GridSelectionInfo& oldSelection,
                                             const gameplay_model::GridSelectionInfo& newSelection);
    void UpdateLineSelection(Vec2 point);
    void StartLine(Vector2Int firstCell);
    Vec2 LineEnd(const gameplay_model::GridSelectionInfo& selection, Vec2 point) const;

    Inject<IInput> input;
    Inject<gameplay_model::IGridSelectionService> selectionService;
    Inject<gameplay_model::IGridLettersService> letters;
    Inject<gameplay_model::IGridWordsColorIndexService> colors;
    Inject<gameplay_model::IInGameAudioController> audio;
    Inject<ingame::IWordSearchWordPreview> wordPreview;
    Inject<WordSearchGridGameplayService> grid;
    Inject<WordSearchGridLettersProvider> tiles;
    Inject<WordSearchGridLinesProvider> lines;
    Inject<WordSearchGridGameplayExposer> gridExposer{WordSearchGridGameplayExposer::BindingName};

    /// The selection is the player's own, not a replayed one.
    bool isDragging = false;
    int currentLineColorIndex = -1;
};

}  // namespace tessary::gameplay
