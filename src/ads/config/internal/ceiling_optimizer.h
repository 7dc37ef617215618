#pragma once

#include "ads/adapter/ad_adapter.h"
#include "ads/config/internal/ceiling_data.h"
#include "framework/core/controller.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/time/clock.h"

namespace tessary::ads {

/// Tells the SDK how high a price is worth asking for each full-screen unit, from what the unit earned lately.
/// The history belongs to the main thread; only the file is handled on the worker.
class CeilingDataOptimizationDelegate final : public AbstractController {
public:
    CeilingDataOptimizationDelegate() : AbstractController(Lifetime::App) {}

private:
    void InitializeController() override;
    Task<> Restore();
    void OnRevenuePaid(const AppLovinRevenueInfo& impression);
    void SendCeiling(const std::string& adUnit, const CeilingData& data) const;
    void SaveIfDue(const CeilingDataCache& cache);

    /// Absent until the file is read.
    std::optional<CeilingDataCache> ceilingDataCache;
    DateTime lastTimeSaved;

    Inject<mediation::IAdMediationSdk> sdk;
    Inject<IAdInitializedStream> initialized;
    Inject<IAppLovinAdImpressionStream> impressions;
    Inject<IClock> clock;
};

}  // namespace tessary::ads
