/*
 * Declares the controller that readies the tagging SDK on request and then announces it through a
 * replayed FirebaseTagInitializedInfo. Apart from that request it follows the player's identity,
 * progress and experiment from its initialization on. TessaryCustomTagController drops gameplay
 * signals until the announcement has come.
 */
#pragma once

#include "analytics/attribution/attribution_ad_id.h"
#include "analytics/client/event_logger.h"
#include "framework/core/controller.h"
#include "framework/core/replays.h"
#include "framework/startup/startup_signals.h"
#include "levels/ab-tests/ab_tests.h"
#include "levels/user/level_completion.h"
#include "levels/user/user_account.h"
#include "platform/device/device.h"
#include "platform/sdk/app_monitoring.h"
#include "platform/sdk/tagging.h"

namespace tessary::analytics {

/// Keeps what our own client and the tagging SDK know about the player up to date.
class CustomUserPropertyController final : public AbstractController,
                                           public Replays<framework::FirebaseTagInitializedInfo> {
    void InitializeController() override;
    Task<> SetUp(CancellationToken token);
    void FollowThePlayer();
    void FollowTheClient();

    Inject<IObservable<framework::WantToInitializeFirebaseTagInfo>> requests;
    Inject<IAdjustAdIdController> attribution;
    Inject<levels::IGameCompletedStream> completions;
    Inject<IObservable<levels::UserAccount>> account;
    Inject<IObservable<levels::AssignedABTestId>> experiment;
    // Used in both directions: it receives the player's values, and its batch indexes and disk
    // error are read back for the SDK.
    Inject<IEventLogger> eventLogger;
    Inject<ITaggingSdk> sdk;
    Inject<IAppMonitoring> monitoring;
    Inject<IDevice> device;
};

}  // namespace tessary::analytics
