/*
 * Binds the notification service and two controllers that drive it from game events. One removes
 * displayed notifications when loading completes or the app regains focus, provided the status is
 * active; the other turns reasons to ask into a permission request.
 */
#include "framework/application/application_focus.h"
#include "framework/core/controller.h"
#include "framework/framework_installers.h"
#include "framework/notifications/internal/local_notifications_service.h"
#include "framework/startup/startup_signals.h"
#include "platform/log.h"

namespace tessary::framework {
namespace {

class ClearLocalNotificationController final : public AbstractController {
    void InitializeController() override {
        // Deferred, because the status is first computed on this same signal.
        Merge(loadingCompleted->ObserveOnMainThread(), focus->Where(&ApplicationFocus::AppHasFocus).AsUnit())
            .Where([this] { return notifications->NotificationsStatus().Value().IsActive(); })
            .Subscribe([this] { service->ClearNotifications(); })
            .AddTo(Disposable);
    }

    Inject<ILoadingCompletedStream> loadingCompleted;
    Inject<IObservable<ApplicationFocus>> focus;
    Inject<INotificationsController> notifications;
    Inject<ILocalNotificationsService> service;
};

class AskForNotificationsIfNeededController final : public AbstractController {
    void InitializeController() override {
        reasons->Subscribe([this] { AskIfNeeded(); }).AddTo(Disposable);
    }

    // Both kinds of reason end here, and the popup one arrives without a permission check. Once a
    // request has been made the check is false, so later reasons do nothing.
    void AskIfNeeded() {
        const bool mustAsk = service->MustAskNotification();
        Log::Info("AskForNotificationsIfNeededController. mustAsk ? {0}", mustAsk);
        // Nothing waits for the answer; the token allows the wait to be cancelled.
        if (mustAsk) service->AskForNotification(Token()).Forget();
    }

    Inject<IAskForNotificationIfNeededStream> reasons;
    Inject<ILocalNotificationsService> service;
};

}  // namespace

void NotificationsInstaller::InstallBindings(Container& container) const {
    // The quiet slot is stored in the service object, so the controller that sets it and those
    // that send must be given the same one.
    container.Bind<LocalNotificationsAndroidService>().As<ILocalNotificationsService>();
    BindController<ClearLocalNotificationController>(container);
    BindController<AskForNotificationsIfNeededController>(container);
}

}  // namespace tessary::framework
