/*
 * Holds the controllers that feed the attribution SDK, and the installers that bind them. They
 * share one base class, which waits for the initialization controller to report a successful start
 * and then hands over the SDK. From then on each forwards its own source: focus, account, push
 * token, menu states or counters. One works the other way and reads the installation's id from the
 * SDK.
 */
#include <string>

#include "analytics/analytics_installers.h"
#include "analytics/attribution/attribution_ad_id.h"
#include "analytics/attribution/internal/initialization_controller.h"
#include "analytics/internal/milestones.h"
#include "framework/application/lifetime_counters.h"
#include "levels/user/user_account.h"
#include "menus/navigation/menu_state.h"
#include "platform/engine/services.h"
#include "platform/sdk/tagging.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/main_thread.h"

namespace tessary::analytics {
namespace {

/// A controller that has nothing to do until the SDK has started.
class AfterStartController : public AbstractController {
protected:
    // Called after a successful start, and not at all if the SDK fails to start. Subscriptions
    // belong here and not in InitializeController, which is final.
    virtual void OnStarted(IAttributionSdk& sdk) = 0;

    Inject<AdjustInitializationController> attribution;

private:
    void InitializeController() final {
        // The pointer can be dereferenced because the signal is sent only when StartedSdk is no
        // longer null.
        attribution->OnStarted().Subscribe([this] { OnStarted(*attribution->StartedSdk()); }).AddTo(Disposable);
    }
};

class AdjustAdIdController final : public AfterStartController, public IAdjustAdIdController {
    static constexpr int FramesBeforeFirstRead = 10;
    static constexpr int FramesBetweenReads = 5;

    const IReadOnlyReactiveProperty<std::string>& AdjustAdid() const override { return adid; }
    void OnStarted(IAttributionSdk&) override { Poll(Token()).Forget(); }

    std::string ReadAdid() const override {
        // An empty answer covers both an SDK that has not started and one that does not know its
        // id yet.
        const IAttributionSdk* sdk = attribution->StartedSdk();
        return sdk ? sdk->AdId() : "";
    }

    Task<> Poll(CancellationToken token) {
        // The first read comes after 10 frames and the next ones 5 apart, at 15, 20 and so on,
        // until an id is found. If none ever comes, the token is what ends the loop.
        for (int frames = FramesBeforeFirstRead; adid.Value().empty(); frames = FramesBetweenReads) {
            co_await DelayFrames(frames, token);
            adid.Set(ReadAdid());
        }
    }

    ReactiveProperty<std::string> adid;
};

class AdjustApplicationPauseController final : public AfterStartController {
    void OnStarted(IAttributionSdk& sdk) override {
        // The first value is dropped, so the SDK hears about later changes of focus and not about
        // the state at the start.
        application->Focus()
            .Skip(1)
            .Subscribe([&sdk](bool hasFocus) { hasFocus ? sdk.OnResume() : sdk.OnPause(); })
            .AddTo(Disposable);
    }

    Inject<IApplication> application;
};

class AdjustUidController final : public AfterStartController {
    void OnStarted(IAttributionSdk& sdk) override {
        account->DelayFrames(1)
            .Subscribe([&sdk](const levels::UserAccount& user) {
                // Runs again for each account that arrives; the old id is removed before the new
                // one is added under the same key.
                sdk.RemoveSessionCallbackParameter("uid");
                sdk.AddSessionCallbackParameter("uid", user.UserId);
            })
            .AddTo(Disposable);
    }

    Inject<IObservable<levels::UserAccount>> account;
};

/// The two events that an installation sends once.
class AdjustEventController final : public AfterStartController {
    void OnStarted(IAttributionSdk&) override {
        TrackFirstTime("adjust_event_First_Load");
        // Whichever of the two menus opens first counts, and later menu states are ignored.
        menuStates->Where(IsPlayable)
            .First()
            .Subscribe([this] { TrackFirstTime("adjust_event_Ready"); })
            .AddTo(Disposable);
    }

    static bool IsPlayable(const menus::MenuState& state) {
        return state.IsOpen(menus::MenuType::InGameMenu) || state.IsOpen(menus::MenuType::SplashMenu);
    }

    void TrackFirstTime(const std::string& name) const {
        // The order of the checks matters. The mark is saved only after TrackEvent has reported
        // success, so an event without a token stays unmarked and is tried again at the next
        // start. The test is for the key's presence and not for its value.
        if (!PreferenceStore::HasKey(name) && attribution->TrackEvent(name)) PrefsHelper::SetAndSaveBool(name, true);
    }

    Inject<menus::ICurrentMenuStateStream> menuStates;
};

class AdjustTrackDeviceTokenController final : public AfterStartController {
    void OnStarted(IAttributionSdk& sdk) override {
        const auto pass = [&sdk](const std::string& pushToken) {
            if (!pushToken.empty()) sdk.SetDeviceToken(pushToken);
        };
        // The handler is wrapped so that the token reaches the SDK on the main thread, whichever
        // thread reports it. Empty tokens are not passed on.
        tagging->AddPushTokenHandler(OnMainThread<std::string>(pass, Token())).AddTo(Disposable);
    }

    Inject<ITaggingSdk> tagging;
};

class AdjustCustomEventController final : public AfterStartController {
    void OnStarted(IAttributionSdk&) override {
        games->Subscribe([this](const auto& total) { Track(GamesStarted, total.Count); }).AddTo(Disposable);
        ads->Subscribe([this](const auto& total) { Track(FullScreenAdsShown, total.Count); }).AddTo(Disposable);
    }

    void Track(const Milestones& milestones, int count) const {
        // A count that is no milestone has no name and sends nothing. The check is made for the
        // exact count received, so a milestone that is jumped over is not made up for.
        if (const auto name = milestones.EventAt(count)) attribution->TrackEvent(*name);
    }

    Inject<IObservable<framework::TotalGameCountInfo>> games;
    Inject<IObservable<framework::TotalFullScreenAdShown>> ads;
};

}  // namespace

void AdjustInstaller::InstallBindings(Container& container) const {
    BindController<AdjustInitializationController>(container);
    // Bound to its interface too, since the ads controller asks for the id through it.
    BindController<AdjustAdIdController, IAdjustAdIdController>(container);
    BindController<AdjustApplicationPauseController>(container);
    BindController<AdjustUidController>(container);
    BindController<AdjustEventController>(container);
    BindController<AdjustTrackDeviceTokenController>(container);
}

void AdjustCustomEventTaggingInstaller::InstallBindings(Container& container) const {
    // Needs the initialization controller, which AdjustInstaller binds.
    BindController<AdjustCustomEventController>(container);
}

}  // namespace tessary::analytics
