/*
 * Declares the store behind IGridLettersService, adding the calls that fill and empty it. Readers
 * get references into the one grid description, so set-up and reset change what they see.
 * Positions are checked in the public lookups and not in At.
 */
#pragma once

#include "gameplay-model/grid/grid_services.h"

namespace tessary::gameplay_model {

class WordSearchGridLettersDataService final : public IGridLettersService {
public:
    Vector2Int GridSize() const override { return grid.dimensions; }
    bool IsValidPosition(Vector2Int pos) const override;
    Optional<GridLetterData> GetLetter(Vector2Int pos) const override;
    Optional<GridLetterData> GetLetter(int id) const override;
    const GridSelectionInfo& GetAllLetters() const override { return grid.letters; }
    GridSelectionInfo GetSelection(const GridLetterData& start, const GridLetterData& end) const override;

    void InitializeFromCheckpoint(const std::vector<std::u16string>& chars);
    const GridDescription& GetGridDescription() const { return grid; }
    void Reset() { grid = {}; }
    /// For debugging: one line a row, as "[C][A][T]".
    std::vector<std::string> LogGrid() const;

private:
    // The position must be valid, as nothing is checked here. The index holds as long as the
    // letters lie column by column with no cell left out, empty ones included.
    const GridLetterData& At(Vector2Int pos) const { return grid.letters[pos.x * grid.dimensions.y + pos.y]; }

    GridDescription grid;
};

}  // namespace tessary::gameplay_model
