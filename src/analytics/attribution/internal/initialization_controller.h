#pragma once

#include <string>

#include "framework/core/controller.h"
#include "framework/core/replays.h"
#include "framework/startup/startup_signals.h"
#include "levels/config/config_assets.h"
#include "platform/sdk/attribution.h"
#include "platform/settings.h"

namespace tessary::analytics {

/// Starts the attribution SDK, and is the only way to it. Start-up goes on whether or not that works.
class AdjustInitializationController final : public AbstractController,
                                             public Replays<framework::AdjustInitializedInfo> {
public:
    /// Null unless the SDK has started.
    IAttributionSdk* StartedSdk() const { return isStarted ? sdk.Get() : nullptr; }
    /// Emits once the SDK has started, also to a late subscriber; never if it did not start.
    Observable<> OnStarted() const;
    /// Sends the event whose token the configuration holds under this name, and answers whether it could.
    bool TrackEvent(const std::string& name) const;

private:
    void InitializeController() override;
    void Start();
    AttributionConfig ReadConfiguration() const;

    Inject<IObservable<framework::WantToInitializeAdjustInfo>> requests;
    InjectOptional<IAttributionSdk> sdk;
    Inject<levels::AbstractConfigAsset> eventTokens;
    Inject<Settings> settings;
    bool isStarted = false;
};

}  // namespace tessary::analytics
