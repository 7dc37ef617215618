/*
 * Stands in for analytics in two ways: interfaces get simple implementations, and startup requests
 * are paired with the replies that report them done. Startup can thus go on without any of these
 * SDKs.
 */
#include "analytics/attribution/attribution_ad_id.h"
#include "analytics/client/internal/parameter_list_pool.h"
#include "analytics/tags/user_properties.h"
#include "analytics/testing/recorded_events.h"
#include "app/pending/pending.h"
#include "framework/startup/startup_signals.h"

namespace tessary::app::pending {
namespace {

struct NoUserProperties final : analytics::IUserProperties {
    void SetUserProperty(const std::string&, const std::string&) override {}
};

struct NoAttributionId final : analytics::IAdjustAdIdController {
    // Nothing here sets the property, so subscribers see no more than its default value.
    const IReadOnlyReactiveProperty<std::string>& AdjustAdid() const override { return unknown; }

    ReactiveProperty<std::string> unknown;
};

}  // namespace

void InstallAnalytics(Container& container) {
    BindStandIn<NoAttributionId, analytics::IAdjustAdIdController>(container);
    BindStandIn<NoUserProperties, analytics::IUserProperties>(container);
    // An ordinary class of the analytics client, unlike the empty ones above.
    BindStandIn<analytics::ParameterListPool, analytics::IParameterListPool>(container);
    // Logged events go to the recorder from the analytics testing folder, not to a collector.
    BindStandIn<analytics::RecordedEvents, analytics::IEventLogger>(container);
    // Each request type is followed by its reply. A startup step that waits for the reply would
    // otherwise not finish.
    AnswerAtOnce<framework::WantToInitializeFirebaseCrashlytics, framework::FirebaseCrashlyticsInitializedInfo>(
        container);
    AnswerAtOnce<framework::WantToInitializeAdjustInfo, framework::AdjustInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializeCustomTessaryFirebaseTagInfo,
                 framework::CustomTessaryFirebaseTagInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializeFirebaseTagInfo, framework::FirebaseTagInitializedInfo>(container);
}

}  // namespace tessary::app::pending
