#pragma once

#include <string>

#include "gameplay-model/gameplay/gameplay_enums.h"

namespace tessary::gameplay_model {

/// Spells the word being traced, above the grid.
class IWordPreview {
public:
    virtual ~IWordPreview() = default;
    virtual const std::u16string& Word() const = 0;
    virtual void SetWord(std::u16string word) = 0;
    /// Each of these three empties the preview.
    virtual void Begin() = 0;
    virtual void Validate(WordType status) = 0;
    virtual void Cancel() = 0;
};

}  // namespace tessary::gameplay_model
