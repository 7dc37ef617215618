#include "analytics/client/event_logger.h"
#include "app/pending/pending.h"
#include "framework/startup/startup_signals.h"

namespace tessary::app::pending {
namespace {

struct NoEventLogger final : analytics::IEventLogger {
    void UserPlay(const std::string&, int, const std::string&, const std::string&, const std::string&,
                  const std::vector<analytics::NameValue>&) override {}
};

}  // namespace

void InstallAnalytics(Container& container) {
    BindStandIn<NoEventLogger, analytics::IEventLogger>(container);
    AnswerAtOnce<framework::WantToInitializeFirebaseCrashlytics, framework::FirebaseCrashlyticsInitializedInfo>(
        container);
    AnswerAtOnce<framework::WantToInitializeAdjustInfo, framework::AdjustInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializeCustomTessaryFirebaseTagInfo,
                 framework::CustomTessaryFirebaseTagInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializeFirebaseTagInfo, framework::FirebaseTagInitializedInfo>(container);
}

}  // namespace tessary::app::pending
