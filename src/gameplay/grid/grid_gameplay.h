#pragma once

#include <vector>

#include "platform/engine/node.h"

namespace tessary::gameplay {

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
