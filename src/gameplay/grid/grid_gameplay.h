#pragma once

#include <vector>

#include "gameplay-model/grid/grid_data.h"
#include "platform/engine/node.h"

namespace tessary::gameplay {

/// The tiles of the grid in play.
class IGridTiles {
public:
    virtual ~IGridTiles() = default;
    virtual std::vector<Node> GetLetterNodes(const gameplay_model::GridSelectionInfo& cells) const = 0;
};

/// The classic grid's part in the flight into the Riddle.
class IGridExtraLetters {
public:
    virtual ~IGridExtraLetters() = default;
    /// The tiles of the cells that belong to no word, in grid order.
    virtual std::vector<Node> GridExtraLetterTransform() const = 0;
};

/// The grid model, its views, and the classic and daily modes with their set-up providers.
struct GridInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::gameplay
