#pragma once

#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "levels/catalogue/game_configuration.h"
#include "levels/config/config_values.h"

namespace tessary::levels {

/// Past the last authored level, replays the tail of the list again and again under new ids.
class VirtualLevelGenerationLoopController final : public AbstractController,
                                                   public IVirtualLevelGenerationService,
                                                   public Emits<VirtualLevelConfigurationInitializedInfo> {
public:
    std::optional<VirtualLevelInfo> GetVirtualLevelInfo(int wantedIndex, int realLevelsCount) const override;

private:
    void InitializeController() override;

    Inject<IConfigValuesService> config;
    Inject<IObservable<framework::ConfigValuesInitializedInfo>> configInitialized;
    bool initialized = false;
};

}  // namespace tessary::levels
