#include "menus/links/internal/links_controller.h"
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
                return IsRateApplicationPopup(state.CustomInfo) && state.IsClosing(state.CustomInfo);
            })
            .Subscribe([this](const PopupState& state) { Answer(state.ClosingReason); })
            .AddTo(Disposable);
    }

    void Answer(PopupClosingReason reason) {
        switch (reason) {
            case PopupClosingReason::Accept: return Review(Token()).Forget();
            // A low score is an answer too: the player is not asked again.
            case PopupClosingReason::Decline: return Emit(levels::RateApplicationAccepted{});
            default: return Emit(levels::RateApplicationRefused{});
        }
    }

    Task<> Review(CancellationToken token) {
        const bool reviewed = Succeeded("requestReviewOperation", co_await store->RequestReviewFlow(token)) &&
                              Succeeded("launchReviewOperation", co_await store->LaunchReviewFlow(token));
        if (reviewed) {
            Emit(levels::RateApplicationAccepted{});
        } else {
            OpenStorePage();
        }
    }

    static bool Succeeded(std::string_view operation, ReviewErrorCode code) {
        if (code != ReviewErrorCode::NoError) Log::Exception("PlayReview {} Error: {}", operation, EnumName(code));
        return code == ReviewErrorCode::NoError;
    }

    void OpenStorePage() {
        Emit(levels::RateApplicationAccepted{});
        links->OpenStorePage().LogIfException();
    }

    Inject<IObservable<WantToRateApplicationFromBurgerMenu>> fromBurgerMenu;
    Inject<IObservable<PopupState>> popupStates;
    Inject<IStoreReview> store;
    Inject<LinksController> links;
};

}  // namespace

void RateApplicationInstaller::InstallBindings(Container& container) const {
    BindController<RateApplicationController>(container);
    BindController<RateTheGamePopupController, IRateTheGamePopupController>(container);
    for (const PopupType kind :
         {PopupType::RateApplicationAfterEndGameRetry, PopupType::RateApplicationAfterEndGameSplash,
          PopupType::RateApplicationAfterEndGameNext}) {
        BindPopupLayout(container, kind, "Popup/Rate");
    }
    RouteToMenu<IObservable<PopupState>>(container, [](const PopupState& state) -> std::optional<WantToDisplayMenu> {
        if (!state.IsClosed(PopupType::RateApplicationAfterEndGameSplash)) return std::nullopt;
        return WantToDisplayMenu{MenuType::SplashMenu, levels::DefaultConfigKeys::AdInterstitialEndGameToSplashEnabled};
    });
}

}  // namespace tessary::menus
