#include "analytics/attribution/attribution_ad_id.h"
#include "analytics/client/event_logger.h"
#include "analytics/tags/user_properties.h"
#include "app/pending/pending.h"
#include "framework/startup/startup_signals.h"

namespace tessary::app::pending {
namespace {

struct NoEventLogger final : analytics::IEventLogger {
    void UserPlay(const std::string&, int, const std::string&, const std::string&, const std::string&,
                  const std::vector<analytics::NameValue>&) override {}
    void VirtualCurrency(const std::string&, const std::string&, int, int, bool, const std::string&, int,
                         const std::optional<std::string>&, const std::vector<analytics::NameValue>&) override {}
    void SoftCurrency(int, const std::string&, int, bool, const std::vector<analytics::NameValue>&) override {}
    void CollectionUnit(const std::string&, int, const std::string&, int, const std::string&, const std::string&,
                        const std::string&, int, int, int, bool, const std::vector<analytics::NameValue>&) override {}
    void SetStockCoins(int) override {}
};

struct NoUserProperties final : analytics::IUserProperties {
    void SetUserProperty(const std::string&, const std::string&) override {}
};

struct NoAttributionId final : analytics::IAdjustAdIdController {
    const IReadOnlyReactiveProperty<std::string>& AdjustAdid() const override { return unknown; }

    ReactiveProperty<std::string> unknown;
};

}  // namespace

void InstallAnalytics(Container& container) {
    BindStandIn<NoAttributionId, analytics::IAdjustAdIdController>(container);
    BindStandIn<NoUserProperties, analytics::IUserProperties>(container);
    BindStandIn<NoEventLogger, analytics::IEventLogger>(container);
    AnswerAtOnce<framework::WantToInitializeFirebaseCrashlytics, framework::FirebaseCrashlyticsInitializedInfo>(
        container);
    AnswerAtOnce<framework::WantToInitializeAdjustInfo, framework::AdjustInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializeCustomTessaryFirebaseTagInfo,
                 framework::CustomTessaryFirebaseTagInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializeFirebaseTagInfo, framework::FirebaseTagInitializedInfo>(container);
}

}  // namespace tessary::app::pending
