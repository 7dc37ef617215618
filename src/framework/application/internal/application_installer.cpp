/*
 * Turns signals of the device, the engine and the ads into what the rest of the game listens to:
 * focus changes with the time away, back presses and lifetime counts. Notices are queued and shown
 * in a banner. The controllers subscribe when they are initialized, and the installer at the end
 * binds them and the back stream to the container.
 */
#include "ads/ad_streams.h"
#include "framework/application/application_focus.h"
#include "framework/application/internal/basic_counter_controller.h"
#include "framework/application/lifetime_counters.h"
#include "framework/application/native_back.h"
#include "framework/core/streams.h"
#include "framework/framework_installers.h"
#include "menus/navigation/level_navigation.h"
#include "platform/device/desktop_device.h"
#include "platform/engine/services.h"
#include "platform/engine/timeline.h"

namespace tessary::framework {
namespace {

class CommonApplicationController final : public AbstractController, public Emits<ApplicationFocus> {
    void InitializeController() override {
        // The first value is skipped, so that only later ones are treated as changes of focus.
        application->Focus().Skip(1).Subscribe([this](bool hasFocus) { OnFocus(hasFocus); }).AddTo(Disposable);
    }

    void OnFocus(bool hasFocus) {
        if (!hasFocus) {
            leftAt = clock->UtcNow();
            return Emit(ApplicationFocus{false, -1});
        }
        // A return five seconds after the loss gives 5000. If the device clock was set back
        // meanwhile, the difference would be negative and could be mistaken for the -1 of a loss,
        // so it is raised to zero.
        const TimeSpan away = leftAt ? std::max(clock->UtcNow() - *leftAt, TimeSpan::Zero()) : TimeSpan::Zero();
        Emit(ApplicationFocus{true, away.TotalMilliseconds()});
    }

    Inject<IApplication> application;
    Inject<IClock> clock;
    // Empty until the focus is lost for the first time, which makes the time away zero.
    std::optional<DateTime> leftAt;
};

class NativeBackStream final : public AbstractBasicStream<INativeBackStream> {
    Observable<> Describe() override {
        // `Share` gives all subscribers one check per frame instead of one for each of them.
        return EveryUpdate().Where([this] { return input->WasBackPressed(); }).Share();
    }

    Inject<IInput> input;
};

class TotalGameStartedCountController final
    : public BasicCounterController<menus::LoadedLevelData, TotalGameCountInfo> {
    // The count is saved under this key, so a changed key would start again from zero.
    std::string GetKey() const override { return "adjust_total_game_started_count"; }
    Observable<menus::LoadedLevelData> GetIncrementStream() const override { return *levelLoaded; }
    TotalGameCountInfo CreateReturnType(const menus::LoadedLevelData& level, int count) const override {
        return {count, level.LevelConfiguration};
    }

    Inject<menus::ILoadGameLevelStream> levelLoaded;
};

class TotalFullScreenAdShownController final : public BasicCounterController<Unit, TotalFullScreenAdShown> {
    std::string GetKey() const override { return "adjust_total_full_screen_reward_count"; }
    Observable<> GetIncrementStream() const override {
        const auto wasShown = [](const ads::AdRewardedResult& result) {
            // A rewarded ad is counted through its result, and a result of type `Error` does not
            // count as shown.
            return result.ResultType != ads::AdRewardedResultType::Error;
        };
        // The two streams carry different types, and only the number of items matters, so both
        // become units before they are merged.
        return Merge(interstitialShown->AsUnit(), rewardedResult->Where(wasShown).AsUnit());
    }
    TotalFullScreenAdShown CreateReturnType(const Unit&, int count) const override { return {count}; }

    Inject<ads::IAdInterstitialShownStream> interstitialShown;
    Inject<ads::IAdRewardedResultStream> rewardedResult;
};

/// Shows, one after another, what a phone would show outside the game.
class DeviceNoticeController final : public AbstractController {
    void InitializeController() override {
        notices->Subscribe([this](const DeviceNotice& notice) { waiting.Write(notice); }).AddTo(Disposable);
        // Receiving and showing are separate: the subscription only writes to `waiting`, so
        // notices that arrive during a showing queue up there.
        ShowNotices(Token()).Forget();
    }

    Task<> ShowNotices(CancellationToken token) {
        // The loop has no exit of its own and relies on the token to end it at one of its awaits.
        for (;;) {
            const DeviceNotice notice = co_await waiting.Read(token);
            banner->Set("title", notice.Title);
            banner->Set("message", notice.Text);
            // The wait for the end of the animation keeps the next notice from replacing the texts
            // while they are on screen.
            co_await Timeline(banner->Find("showing")).PlayAsync(token);
        }
    }

    Inject<IObservable<DeviceNotice>> notices;
    Inject<Node> banner{"DeviceNotice"};
    Channel<DeviceNotice> waiting;
};

}  // namespace

void CommonApplicationInstaller::InstallBindings(Container& container) const {
    BindController<CommonApplicationController>(container);
    BindStream<NativeBackStream>(container);
    BindController<TotalGameStartedCountController>(container);
    BindController<TotalFullScreenAdShownController>(container);
    BindController<DeviceNoticeController>(container);
}

}  // namespace tessary::framework
