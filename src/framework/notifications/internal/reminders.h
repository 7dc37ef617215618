#pragma once

#include <array>

#include "framework/application/application_focus.h"
#include "framework/core/controller.h"
#include "framework/core/streams.h"
#include "framework/localization/localization_manager.h"
#include "framework/notifications/notification_streams.h"
#include "framework/notifications/notifications.h"
#include "framework/startup/startup_signals.h"
#include "levels/config/config_values.h"
#include "platform/random.h"

namespace tessary::framework {

class WantToScheduleNofiticationStream final : public AbstractHotStream<IWantToScheduleNofiticationStream> {
    Observable<> Describe() override;

    Inject<ILoadingCompletedStream> loadingCompleted;
    Inject<IObservable<ApplicationFocus>> focus;
    Inject<INotificationsController> notifications;
};

/// Cold, so that an early subscriber cannot make the others hear of the loading before the status is known.
class WantToCancelNofiticationStream final : public AbstractBasicStream<IWantToCancelNofiticationStream> {
    Observable<> Describe() override;

    Inject<ILoadingCompletedStream> loadingCompleted;
    Inject<IObservable<ApplicationFocus>> focus;
};

/// Schedules seven reminders each time the player leaves.
class ReminderNotificationsToSendController final : public AbstractController {
    void InitializeController() override;
    void Send();

    Inject<IWantToScheduleNofiticationStream> playerLeft;
    Inject<ILocalNotificationsService> service;
    Inject<ILocalizationManager> localization;
    Inject<levels::IConfigValuesService> config;
    Inject<IRandom> random;
    std::array<int, 7> textNumbers{1, 2, 3, 4, 5, 6, 7};
};

/// Cancels them when the player is back.
class ReminderNotificationsToCancelController final : public AbstractController {
    void InitializeController() override;

    Inject<IWantToCancelNofiticationStream> playerBack;
    Inject<INotificationsController> notifications;
    Inject<ILocalNotificationsService> service;
};

}  // namespace tessary::framework
