#pragma once

#include "levels/catalogue/level_configuration.h"
#include "platform/reactive/subject.h"

namespace tessary::levels {

class ILevelClickedController {
public:
    virtual ~ILevelClickedController() = default;
    /// The level last tapped in the level list, and what it takes to play it. No value before the first tap.
    virtual const IReadOnlyReactiveProperty<LevelClickedInfo>& LastClickedLevel() const = 0;
    /// The level list forces a notification here on every tap.
    virtual ReactiveProperty<LevelPtr>& LastRawClickedLevel() = 0;
};

}  // namespace tessary::levels
