#pragma once

#include <string>
#include <vector>

#include "platform/math/vector2_int.h"

namespace tessary::gameplay_model {

struct GridLetterData {
    /// y * width + x, or -1 for a cell without a letter.
    int id = -1;
    char16_t Char = 0;
    Vector2Int Pos;

    bool operator==(const GridLetterData&) const = default;
};

/// Cells in order: a drag, a word's placement or the whole grid.
using GridSelectionInfo = std::vector<GridLetterData>;

struct GridDescription {
    Vector2Int dimensions;
    /// Column by column.
    GridSelectionInfo letters;
};

struct GridSetupWordInfo {
    std::u16string Word;
    Vector2Int StartPosition;
    Vector2Int WordOrientation;
    bool Found = false;
    bool Hinted = false;
    /// The letters of a hidden word that other words have given away.
    std::vector<int> HintedLetterIndexes;
    /// Listed masked until it is found.
    bool Hidden = false;
    /// A golden word.
    bool WithCoins = false;
    /// Into the view's palette; -1 for none.
    int ColorIndex = -1;
};

struct GridSetupInfo {
    /// Rows of equal length.
    std::vector<std::u16string> Chars;
    std::vector<GridSetupWordInfo> Words;

    int Width() const { return Chars.empty() ? 0 : static_cast<int>(Chars.front().size()); }
    int Height() const { return static_cast<int>(Chars.size()); }
};

}  // namespace tessary::gameplay_model
