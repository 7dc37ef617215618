/*
 * Keeps the stock of premium spins and decides when the premium wheel's popup opens and closes.
 * The status controller holds the stock in the preference store and announces it through a
 * reactive property; cheats and consumed spins both go through its AddSpin. The other controller
 * turns requests from the daily wheel, the home menu and the debug console into an open signal,
 * and the back button into a close signal. The installer binds them beside the wheel's own
 * controllers and ties the two signals to the popup.
 */
#include "daily/daily_installers.h"
#include "daily/premium/internal/premium_popup_controller.h"
#include "daily/wheel/daily_reward_signals.h"
#include "menus/home/splash_menu_signals.h"
#include "menus/popups/back_button_popup_controller.h"
#include "menus/popups/popup_routes.h"
#include "platform/storage/preference_store.h"

namespace tessary::daily {
namespace {

constexpr auto PremiumPopup = menus::PopupType::PremiumDailyReward;
constexpr const char* SpinCountKey = "PremiumDailyReward_AvailableSpinCount";

class PremiumDailyRewardStatusController final : public AbstractController, public IPremiumDailyRewardStatusController {
public:
    const IReadOnlyReactiveProperty<PremiumDailyRewardStatus>& StatusUpdate() const override { return status; }
    // Read from storage at each call, so it gives the stored stock even before loading completes,
    // when `status` still holds its default.
    PremiumDailyRewardStatus GetStatus() const override { return {PreferenceStore::GetInt(SpinCountKey)}; }

    void AddSpin(int spinCount) override {
        // The stock cannot drop below 0: 2 with -1 gives 1, and 0 with -1 stays 0.
        PrefsHelper::SetAndSaveInt(SpinCountKey, std::max(0, GetStatus().SpinAvailable + spinCount));
        // Forced, so that subscribers are told even when the clamped stock has not changed.
        status.SetAndForceNotify(GetStatus());
    }

private:
    void InitializeController() override {
        // The stored stock is announced once, when loading first completes; later announcements
        // come from AddSpin.
        loadingCompleted->First().Subscribe([this] { status.SetAndForceNotify(GetStatus()); }).AddTo(Disposable);
        cheats->AddSpinStream().Subscribe([this] { AddSpin(1); }).AddTo(Disposable);
        spinConsumed->Subscribe([this] { AddSpin(-1); }).AddTo(Disposable);
    }

    ReactiveProperty<PremiumDailyRewardStatus> status;

    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<debug::IDebugConsolePremiumDailyRewardController> cheats;
    Inject<IObservable<PremiumDailyRewardSpinConsumed>> spinConsumed;
};

class PremiumDailyRewardOpenClosePopupController final
    : public AbstractController,
      public Emits<WantToOpenPremiumDailyReward, WantToClosePremiumDailyReward> {
    void InitializeController() override {
        using enum OpenPremiumDailyRewardSource;
        // A request made while the popup is open is dropped, so no second open signal goes out.
        // The debug console's request carries the same source as the home menu's.
        Merge(fromDailyWheel->To(ClassicDailyReward), fromHome->To(SplashMenuCarousel),
              cheats->OpenPremiumDailyRewardPopupStream().To(SplashMenuCarousel))
            .Where([this] { return !IsOpen(); })
            .Subscribe([this](OpenPremiumDailyRewardSource source) { Emit(WantToOpenPremiumDailyReward{source}); })
            .AddTo(Disposable);
        // Back presses count here just while this popup is open; otherwise one would send a close
        // signal for a popup that is not there.
        backButtons->Where([this] { return IsOpen(); })
            .Subscribe([this] { Emit(WantToClosePremiumDailyReward{}); })
            .AddTo(Disposable);
    }

    bool IsOpen() const { return popups->CurrentPopupState().Value().IsOpened(PremiumPopup); }

    Inject<IObservable<WantToOpenPremiumDailyRewardFromClassicDailyReward>> fromDailyWheel;
    Inject<IObservable<menus::WantToShowPremiumDailyRewardPopupFromSplashMenu>> fromHome;
    Inject<debug::IDebugConsolePremiumDailyRewardController> cheats;
    Inject<IObservable<menus::WantToClosePopupWithBackButton>> backButtons;
    Inject<menus::IPopupController> popups;
};

}  // namespace

void GamePremiumDailyRewardInstaller::InstallBindings(Container& container) const {
    BindController<PremiumDailyRewardStatusController, IPremiumDailyRewardStatusController>(container);
    BindController<PremiumDailyRewardConfigurationController>(container);
    BindController<PremiumDailyRewardWheelPopupController>(container);
    BindController<PremiumDailyRewardRewardGenerator>(container);
    BindController<PremiumDailyRewardOpenClosePopupController>(container);

    menus::BindPopupLayout(container, PremiumPopup, "PremiumDailyReward");
    menus::ShowPopupOn<WantToOpenPremiumDailyReward>(container, PremiumPopup);
    menus::HidePopupOn<WantToClosePremiumDailyReward>(container);
}

}  // namespace tessary::daily
