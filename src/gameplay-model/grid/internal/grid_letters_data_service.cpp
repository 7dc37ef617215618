/*
 * Stores the letters of the grid and answers lookups by position, by id and by straight run. Cells
 * lie column by column while ids count row by row, so a position is found by arithmetic and an id
 * by search. InitializeFromCheckpoint sets up both orders, and the other methods depend on them.
 */
#include "gameplay-model/grid/internal/grid_letters_data_service.h"

#include <algorithm>
#include <cmath>

#include "gameplay-model/grid/grid_selection_helper.h"
#include "platform/log.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace tessary::gameplay_model {

void WordSearchGridLettersDataService::InitializeFromCheckpoint(const std::vector<std::u16string>& chars) {
    // The first row sets the width. A later row that is shorter makes at() throw; extra letters in
    // a longer one are ignored.
    const int width = chars.empty() ? 0 : static_cast<int>(chars.front().size());
    const int height = static_cast<int>(chars.size());
    grid = {.dimensions = {width, height}};
    // Columns must be the outer loop, because At computes its index from that order. In a grid 4
    // wide and 3 high, cell (1, 2) has id 2 * 4 + 1 = 9 but index 1 * 3 + 2 = 5.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const char16_t letter = chars[y].at(x);
            // A zero character marks an empty cell. Such cells share the id -1, so they can be
            // reached by position but not by id.
            grid.letters.push_back({.id = letter == 0 ? -1 : y * width + x, .Char = ToUpper(letter), .Pos = {x, y}});
        }
    }
}

std::vector<std::string> WordSearchGridLettersDataService::LogGrid() const {
    std::vector<std::string> rows(grid.dimensions.y);
    // Cells come by ascending x within a row, so appending builds the row from left to right.
    // Entry 0 is row 0.
    for (const GridLetterData& cell : grid.letters)
        rows[cell.Pos.y] += Format("[{0}]", ToUtf8(cell.id < 0 ? u' ' : cell.Char));
    return rows;
}

bool WordSearchGridLettersDataService::IsValidPosition(Vector2Int pos) const {
    return pos.x >= 0 && pos.x < grid.dimensions.x && pos.y >= 0 && pos.y < grid.dimensions.y;
}

Optional<GridLetterData> WordSearchGridLettersDataService::GetLetter(Vector2Int pos) const {
    if (IsValidPosition(pos)) return Optionals::Of(At(pos));
    Log::Exception("Invalid pos: ({0}, {1})", pos.x, pos.y);
    return {};
}

Optional<GridLetterData> WordSearchGridLettersDataService::GetLetter(int id) const {
    if (id < 0) {
        Log::Exception("Invalid id: {0}", id);
        return {};
    }
    const auto found = std::ranges::find(grid.letters, id, &GridLetterData::id);
    if (found != grid.letters.end()) return Optionals::Of(*found);
    Log::Warning("No letter with id: {0} in the grid", id);
    return {};
}

GridSelectionInfo WordSearchGridLettersDataService::GetSelection(const GridLetterData& start,
                                                                 const GridLetterData& end) const {
    const Vector2Int drag = end.Pos - start.Pos;
    const Vector2Int step = GridSelectionHelper::NearestStep({1.0 * drag.x, 1.0 * drag.y});
    // The longer axis sets the length, and the run need not end on the end cell: from (0, 0) to
    // (3, 2) the step is (1, 1) and the length 4, aiming at (3, 3). With three rows the loop stops
    // after (2, 2).
    const int length = std::min(std::max(std::abs(drag.x), std::abs(drag.y)) + 1, MaxLength);

    GridSelectionInfo run;
    for (Vector2Int pos = start.Pos; std::ssize(run) < length && IsValidPosition(pos); pos = pos + step)
        run.push_back(At(pos));
    return run;
}

}  // namespace tessary::gameplay_model
