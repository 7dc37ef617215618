/*
 * Decides when to ask for a rating and acts on the answer. The installer routes requests for the
 * rating popup into the popup queue, and the controller reacts when one of its kinds starts
 * closing. An accept tries the store's review flow and falls back on the store page, while other
 * answers only emit a signal. A separate class tells from the level index and the configuration
 * whether asking is due.
 */
#include "levels/user/user_account.h"
#include "menus/links/internal/link_service.h"
#include "menus/menus_installer.h"
#include "menus/navigation/menu_requests.h"
#include "menus/popups/popup_routes.h"
#include "menus/rating/internal/rate_the_game_popup_controller.h"
#include "platform/enum_name.h"
#include "platform/log.h"
#include "platform/sdk/store.h"

namespace tessary::menus {
namespace {

/// What follows from the player's answer: the store's own review, its page, or only a note of the answer.
class RateApplicationController final : public AbstractController,
                                        public Emits<levels::RateApplicationAccepted, levels::RateApplicationRefused> {
    void InitializeController() override {
        fromBurgerMenu->Subscribe([this] { OpenStorePage(); }).AddTo(Disposable);
        popupStates
            ->Where([](const PopupState& state) {
                // Reacting to Closing rather than Closed handles the answer once per showing, as
                // soon as the popup begins to leave.
                return RateApplicationPopupHelper::IsRateApplicationPopup(state.CustomInfo) &&
                       state.IsClosing(state.CustomInfo);
            })
            .Subscribe([this](const PopupState& state) { Answer(state.ClosingReason); })
            .AddTo(Disposable);
    }

    // Close, Back and a closing by a change of menu all land in the default case and count as a
    // refusal. Only Accept starts the review, which runs on its own under the controller's token.
    void Answer(PopupClosingReason reason) {
        switch (reason) {
            case PopupClosingReason::Accept: return Review(Token()).Forget();
            // A low score is an answer too: the player is not asked again.
            case PopupClosingReason::Decline: return Emit(levels::RateApplicationAccepted{});
            default: return Emit(levels::RateApplicationRefused{});
        }
    }

    Task<> Review(CancellationToken token) {
        // The && makes the second step depend on the first: the review is launched only if the
        // request succeeded. A failure in either step is logged by Succeeded and gives false.
        const bool reviewed = Succeeded("requestReviewOperation", co_await store->RequestReviewFlow(token)) &&
                              Succeeded("launchReviewOperation", co_await store->LaunchReviewFlow(token));
        if (reviewed) {
            Emit(levels::RateApplicationAccepted{});
        } else {
            // Nothing is emitted beside this call because OpenStorePage emits the acceptance
            // itself. Each outcome thus emits it once.
            OpenStorePage();
        }
    }

    static bool Succeeded(std::string_view operation, ReviewErrorCode code) {
        if (code != ReviewErrorCode::NoError) Log::Exception("PlayReview {} Error: {}", operation, EnumName(code));
        return code == ReviewErrorCode::NoError;
    }

    void OpenStorePage() {
        // Emitted before the page is opened, so the answer counts even when opening fails; that
        // failure is only logged.
        Emit(levels::RateApplicationAccepted{});
        links->OpenPage("RateApplication_Android_URL", "links.store_page").LogIfException();
    }

    Inject<IObservable<WantToRateApplicationFromBurgerMenu>> fromBurgerMenu;
    Inject<IObservable<PopupState>> popupStates;
    Inject<IStoreReview> store;
    Inject<LinkService> links;
};

class RateApplicationPopupShouldBeShownController final : public IRateApplicationPopupShouldBeShownController {
    bool ShouldBeShown(int levelIndex) const override {
        namespace Keys = levels::DefaultConfigKeys;
        // Once this preference is toggled, the level index and the configured numbers no longer
        // matter.
        if (preferences->RateApplicationClicked().Value().Toggled) return false;
        const int pastFirst = levelIndex - config->GetIntValue(Keys::RateApplicationMinEndGameCount);
        const int frequency = config->GetIntValue(Keys::RateApplicationReminderFrequency);
        // With a minimum of 3 and a frequency of 5, the popup is due at 3, 8 and 13, but not at 2
        // or 10. A frequency of 0 means once, at 3. The zero test must stay ahead of the
        // remainder, which would otherwise divide by zero.
        return pastFirst == 0 || (pastFirst > 0 && frequency != 0 && pastFirst % frequency == 0);
    }

    Inject<levels::IConfigValuesService> config;
    Inject<levels::IUserAccountAndPreferencesController> preferences;
};

}  // namespace

void RateApplicationInstaller::InstallBindings(Container& container) const {
    BindController<RateApplicationController>(container);
    BindController<RateApplicationPopupShouldBeShownController, IRateApplicationPopupShouldBeShownController>(
        container);
    BindController<RateTheGamePopupController, IRateTheGamePopupController>(container);

    // The three rating kinds share this route, as the request carries the kind to show; the route
    // below passes the closing reason on in the same way.
    BindRoute<WantToShowRateTheGamePopup, WantToShowPopup>(
        container, [](const WantToShowRateTheGamePopup& request) { return WantToShowPopup{request.Type}; });
    BindRoute<WantToHideRatePopup, WantToHidePopup>(
        container, [](const WantToHideRatePopup& request) { return WantToHidePopup{request.ClosingReason}; });
    for (const PopupType kind :
         {PopupType::RateApplicationAfterEndGameRetry, PopupType::RateApplicationAfterEndGameSplash,
          PopupType::RateApplicationAfterEndGameNext}) {
        BindPopupLayout(container, kind, "Popup/Rate");
    }
    // Only the Splash kind leads on to another menu, and only once it is fully closed; other
    // states give nullopt. The state present at startup does not trigger it, since its default
    // kind is InGameRewarded.
    RouteToMenu<IObservable<PopupState>>(container, [](const PopupState& state) -> std::optional<WantToDisplayMenu> {
        if (!state.IsClosed(PopupType::RateApplicationAfterEndGameSplash)) return std::nullopt;
        return WantToDisplayMenu{MenuType::SplashMenu, levels::DefaultConfigKeys::AdInterstitialEndGameToSplashEnabled};
    });
}

}  // namespace tessary::menus
