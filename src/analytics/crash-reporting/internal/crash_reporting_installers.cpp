/*
 * Brings up crash reporting on request and marks the start and the end of app start-up for the
 * monitoring service. A request signal makes the controller await the SDK's dependency check,
 * start the SDK if that succeeds, and emit the outcome. Two small initializables make the
 * monitoring calls; separate installers bind them, so their order depends on where the installers
 * are placed.
 */
#include "analytics/analytics_installers.h"
#include "framework/core/controller.h"
#include "framework/core/replays.h"
#include "framework/startup/startup_signals.h"
#include "platform/log.h"
#include "platform/sdk/app_monitoring.h"
#include "platform/sdk/crash_reporting.h"

namespace tessary::analytics {
namespace {

using framework::FirebaseCrashlyticsInitializedInfo;

/// The first step of start-up, so that a crash in any later one is reported.
class FirebaseCrashlyticsController final : public AbstractController,
                                            public Replays<FirebaseCrashlyticsInitializedInfo> {
    void InitializeController() override {
        requests->Subscribe([this] { SetUp(Token()).Forget(); }).AddTo(Disposable);
    }

    Task<> SetUp(CancellationToken token) {
        const bool isAvailable = co_await crashReporting->CheckDependencies(token) == DependencyStatus::Available;
        // Start depends on the check: with any other status the SDK stays off, and the game goes
        // on without crash reports.
        if (isAvailable) {
            crashReporting->Start();
        } else {
            Log::Error("Firebase not initialize correctly");
        }
        // Emitted after a failed check too, with Success false, so that start-up gets an answer
        // instead of waiting.
        Emit(FirebaseCrashlyticsInitializedInfo{.Success = isAvailable});
    }

    Inject<IObservable<framework::WantToInitializeFirebaseCrashlytics>> requests;
    Inject<ICrashReporting> crashReporting;
};

class MonitoringSdkStartScript final : public IInitializable {
    void Initialize() override { monitoring->Start(); }

    Inject<IAppMonitoring> monitoring;
};

class MonitoringSdkEndAppStartupScript final : public IInitializable {
    void Initialize() override { monitoring->EndAppStartup(); }

    Inject<IAppMonitoring> monitoring;
};

}  // namespace

void MonitoringStartInstaller::InstallBindings(Container& container) const {
    container.Bind<MonitoringSdkStartScript>();
}

void FirebaseCrashlyticsInstaller::InstallBindings(Container& container) const {
    BindController<FirebaseCrashlyticsController>(container);
    container.Bind<MonitoringSdkEndAppStartupScript>();
}

}  // namespace tessary::analytics
