#include "menus/navigation/internal/current_menu_state_controller.h"

#include <fmt/core.h>

#include "platform/enum_name.h"

namespace tessary::menus {

void CurrentMenuStateController::InitializeController() {
    MergeAll(requests)
        .Subscribe([this](const WantToDisplayMenu& request) { BeginTransition(request); })
        .AddTo(Disposable);
    interstitialResults->Subscribe([this] { OnInterstitialFinished(); }).AddTo(Disposable);
    extraInterstitials
        ->Subscribe([this] {
            CheckInterstitialReady();
            Emit<IWantToShowInterstitialStream>();
        })
        .AddTo(Disposable);
    FinishWithoutScreen();
}

void CurrentMenuStateController::BeginTransition(const WantToDisplayMenu& request) {
    const MenuType current = state.Value().Current;
    if (!state.Value().IsOpen(current) || request.Menu == current) return;

    const bool wantsInterstitial = !request.InterstitialKey.empty() &&
                                   interstitialPolicy->CanShowInterstitialWithConfigKey(request.InterstitialKey);
    const bool showsInterstitial = wantsInterstitial && CheckInterstitialReady();
    Enter({.Previous = current,
           .Current = request.Menu,
           .TransitionState =
               showsInterstitial ? TransitionState::TryingToShowInterstitial : TransitionState::ClosingAndOpening,
           .TryToShowInterstitial = wantsInterstitial});
    if (showsInterstitial) Emit<IWantToShowInterstitialStream>();
}

void CurrentMenuStateController::OnInterstitialFinished() {
    if (state.Value().HasState(TransitionState::TryingToShowInterstitial)) Enter(TransitionState::ClosingAndOpening);
}

void CurrentMenuStateController::OnShown(MenuType menu) {
    if (state.Value().IsOpening(menu)) Enter(TransitionState::Done);
}

bool CurrentMenuStateController::CheckInterstitialReady() {
    const bool ready = interstitial->IsInterstitialReady().Value();
    if (!ready && internet->InternetAvailable().Value()) Emit(InterstitialOpportunityMissed{});
    return ready;
}

void CurrentMenuStateController::Enter(TransitionState transition) {
    MenuState next = state.Value();
    next.TransitionState = transition;
    Enter(next);
}

void CurrentMenuStateController::Enter(const MenuState& next) {
    monitoring->LogBreadcrumb(fmt::format("Menu Transition: {} -> {}, {}, inter : {}", EnumName(next.Previous),
                                          EnumName(next.Current), next.ToString(),
                                          next.TryToShowInterstitial ? "True" : "False"));
    state.Set(next);
    FinishWithoutScreen();
}

void CurrentMenuStateController::FinishWithoutScreen() {
    const MenuType menu = state.Value().Current;
    if (!state.Value().IsOpening(menu) || screens.contains(menu)) return;
    EveryUpdate().First().Subscribe([this, menu] { OnShown(menu); }).AddTo(Disposable);
}

}  // namespace tessary::menus
