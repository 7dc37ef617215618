/*
 * Sets a price ceiling for each full-screen ad unit from the revenues of its recent impressions.
 * Restore reads the saved history once the SDK is initialized and sends the ceilings it yields.
 * From then on each paid impression extends its unit's history, sends a fresh ceiling and saves
 * the cache if the last save is long enough ago. Impressions that arrive before the history is
 * read are not counted.
 */
#include "ads/config/internal/ceiling_optimizer.h"

#include <algorithm>

#include "platform/tasks/waits.h"
#include "platform/text/format.h"

namespace tessary::ads {
namespace {

constexpr const char* AdCeilingKey = "mCv4b";
/// A ceiling that no bid reaches.
constexpr const char* ResetValue = "100000";
constexpr TimeSpan SaveEveryDelay = TimeSpan::FromSeconds(20);

constexpr size_t AccHistoryCount = 50;
constexpr uint64_t AccApplyCount = 10;
/// Lifting the ceiling now and then shows whether prices have risen above it.
constexpr uint64_t NoCeilingEvery = 50;
constexpr double Margin = 1.4;
constexpr double MinCeiling = 10;

bool HasCeiling(AdType type) {
    return type == AdType::Interstitial || type == AdType::Rewarded;
}

/// Per thousand impressions.
std::string CeilingOf(const CeilingData& data) {
    // The 50th, 100th and 150th impressions lift the ceiling, and the impression after each sets a
    // computed one again.
    if (data.DisplayCount % NoCeilingEvery == 0) return ResetValue;
    const double best = data.BidHistory.empty() ? 0 : std::ranges::max(data.BidHistory);
    // A best revenue of 0.012 gives 0.012 * 1.4 * 1000 = 16.8, while 0.005 gives 7 and is raised
    // to the minimum of 10.
    return FormatNumber(std::max(MinCeiling, best * Margin * 1000));
}

}  // namespace

void CeilingDataOptimizationDelegate::InitializeController() {
    initialized->Subscribe([this] { Restore().Forget(); }).AddTo(Disposable);
    impressions->Subscribe([this](const AppLovinRevenueInfo& impression) { OnRevenuePaid(impression); })
        .AddTo(Disposable);
}

Task<> CeilingDataOptimizationDelegate::Restore() {
    // Captures only the path, so the worker never touches this object.
    const auto read = [path = CeilingDataSerialization::Path()] {
        return CeilingDataSerialization::DeserializeFromFile(path);
    };
    ceilingDataCache = co_await RunOnWorker(read, Token());
    lastTimeSaved = clock->UtcNow();
    for (const auto& [adUnit, data] : *ceilingDataCache) SendCeiling(adUnit, data);
}

void CeilingDataOptimizationDelegate::OnRevenuePaid(const AppLovinRevenueInfo& impression) {
    if (!ceilingDataCache || !HasCeiling(impression.AdType)) return;
    // A known unit keeps its history, and a new one starts empty with the type of this impression.
    CeilingData& data = ceilingDataCache->try_emplace(impression.AdUnit, CeilingData{impression.AdType}).first->second;
    while (data.BidHistory.size() >= AccHistoryCount) data.BidHistory.erase(data.BidHistory.begin());
    data.BidHistory.push_back(impression.Revenue);
    ++data.DisplayCount;
    SendCeiling(impression.AdUnit, data);
    SaveIfDue(*ceilingDataCache);
}

void CeilingDataOptimizationDelegate::SendCeiling(const std::string& adUnit, const CeilingData& data) const {
    // Below ten impressions the history says too little, so nothing is sent.
    if (!HasCeiling(data.AdType) || data.DisplayCount < AccApplyCount) return;
    const auto format =
        data.AdType == AdType::Rewarded ? mediation::AdFormat::Rewarded : mediation::AdFormat::Interstitial;
    sdk->SetExtraParameter(format, adUnit, AdCeilingKey, CeilingOf(data));
}

// Runs only when an impression arrives, so changes made within 20 seconds of a save wait for the
// first impression after that time.
void CeilingDataOptimizationDelegate::SaveIfDue(const CeilingDataCache& cache) {
    if (clock->UtcNow() - lastTimeSaved <= SaveEveryDelay) return;
    lastTimeSaved = clock->UtcNow();
    // The worker gets its own copy of the cache, because the main thread may change the original
    // during the write.
    const auto write = [path = CeilingDataSerialization::Path(), cache] {
        CeilingDataSerialization::SerializeToFile(path, cache);
    };
    RunOnWorker(write, Token()).Forget();
}

}  // namespace tessary::ads
