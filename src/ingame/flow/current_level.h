#pragma once

#include "framework/core/controller.h"
#include "levels/catalogue/level_configuration.h"
#include "menus/navigation/level_navigation.h"

namespace tessary::ingame {

class CurrentLevelConfigProvider final : public AbstractController {
public:
    /// Null until a level is loaded. It notifies too when the same level is loaded again.
    const IReadOnlyReactiveProperty<levels::LevelPtr>& CurrentLevelConfig() const { return current; }
    /// Throws std::logic_error before the first level.
    const levels::ILevelConfiguration& Level() const;

private:
    void InitializeController() override;

    ReactiveProperty<levels::LevelPtr> current;
    Inject<menus::ICurrentLevelStream> currentLevelStream;
};

/// Bound as `IReadOnlyReactiveProperty<LastPlayedLevel>`. The level is null until one is loaded.
struct LastPlayedLevel {
    levels::LevelPtr Level;

    bool operator==(const LastPlayedLevel&) const = default;
};

}  // namespace tessary::ingame
