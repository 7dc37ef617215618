#pragma once

#include <string>

#include "platform/reactive/subject.h"

namespace tessary::analytics {

class IAdjustAdIdController {
public:
    virtual ~IAdjustAdIdController() = default;
    /// The attribution SDK's id of this installation; empty until the SDK knows it.
    virtual const IReadOnlyReactiveProperty<std::string>& AdjustAdid() const = 0;
    /// Asks the SDK now, for a caller who cannot wait the few frames by which the property lags.
    virtual std::string ReadAdid() const = 0;
};

}  // namespace tessary::analytics
