/*
 * Runs the menu state machine. Menu requests, animation reports and interstitial results all
 * become intents, NextState works out what an intent does to the state, and HandleIntent publishes
 * the outcome if it differs. A request that arrives during a transition is dropped, not queued, so
 * a caller that must not lose one has to wait for Done. Extra interstitials bypass the state.
 */
#include "menus/navigation/internal/current_menu_state_controller.h"

#include <fmt/core.h>

#include "platform/enum_name.h"

namespace tessary::menus {

using enum ChangeMenuIntentType;

void CurrentMenuStateController::InitializeController() {
    MergeAll(requests).Subscribe([this](const WantToDisplayMenu& request) { Request(request); }).AddTo(Disposable);
    // The result is filed under the current menu, so the stage alone decides: a result that
    // arrives outside TryingToShowInterstitial changes nothing.
    interstitialResults->Subscribe([this] { HandleIntent({currentMenuState.Value().Current, InterstitialFinished}); })
        .AddTo(Disposable);
    extraInterstitials
        ->Subscribe([this] {
            // Called for its report of a missed opportunity. The answer is not used, and the ad is
            // asked for either way.
            DetermineIfWeShouldTryToDisplayAnInterstitial(true);
            Emit<IWantToShowInterstitialStream>();
        })
        .AddTo(Disposable);
    // The initial state has not passed through HandleIntent, so an opening menu without a screen
    // has to be finished from here.
    FinishWithoutScreen();
}

void CurrentMenuStateController::Request(const WantToDisplayMenu& request) {
    // An empty key means that no interstitial is wanted, and the policy is not asked.
    const bool showInterstitial = !request.InterstitialKey.empty() &&
                                  interstitialPolicy->CanShowInterstitialWithConfigKey(request.InterstitialKey);
    HandleIntent({request.Menu, BeginTransition, showInterstitial});
}

void CurrentMenuStateController::OnShown(MenuType menu) {
    // Only the loading menu opens with no other menu closing.
    HandleIntent({menu, menu == MenuType::LoadingMenu ? OpenAnimationFinished : CloseAndOpenAnimationFinished});
}

void CurrentMenuStateController::HandleIntent(const ChangeMenuIntent& intent) {
    const MenuState next = NextState(intent);
    // An intent that did not apply stops here. Otherwise a request dropped during
    // TryingToShowInterstitial would ask for the ad a second time.
    if (next == currentMenuState.Value()) return;

    monitoring->LogBreadcrumb(fmt::format("Menu Transition: {} -> {}, {}, inter : {}", EnumName(next.Previous),
                                          EnumName(next.Current), next.ToString(),
                                          next.TryToShowInterstitial ? "True" : "False"));
    // The state is published before the ad is asked for, so whoever handles the ad request already
    // sees the new state.
    currentMenuState.Set(next);
    FinishWithoutScreen();
    if (next.HasState(TransitionState::TryingToShowInterstitial)) Emit<IWantToShowInterstitialStream>();
}

MenuState CurrentMenuStateController::NextState(const ChangeMenuIntent& intent) {
    using enum TransitionState;
    MenuState state = currentMenuState.Value();
    const bool isCurrent = intent.State == state.Current;
    // Moves one stage on if the intent concerns the current menu and the state is at the expected
    // stage. A repeated report finds Done instead of ClosingAndOpening and has no effect, as does
    // a late one from a menu already left.
    const auto advance = [&](TransitionState from, TransitionState to) {
        if (isCurrent && state.TransitionState == from) state.TransitionState = to;
    };
    switch (intent.IntentType) {
        case OpenAnimationFinished: advance(Opening, Done); break;
        case CloseAndOpenAnimationFinished: advance(ClosingAndOpening, Done); break;
        case InterstitialFinished: advance(TryingToShowInterstitial, ClosingAndOpening); break;
        case BeginTransition:
            // The current menu would be hidden and never shown again.
            if (isCurrent || state.TransitionState != Done) break;
            const bool interstitialFirst = DetermineIfWeShouldTryToDisplayAnInterstitial(intent.ShowInterstitial);
            // The flag records the wish and the stage the outcome: with an interstitial wanted but
            // none ready, the flag is true and the stage goes straight to ClosingAndOpening.
            return {.Previous = state.Current,
                    .Current = intent.State,
                    .TransitionState = interstitialFirst ? TryingToShowInterstitial : ClosingAndOpening,
                    .TryToShowInterstitial = intent.ShowInterstitial};
    }
    return state;
}

bool CurrentMenuStateController::DetermineIfWeShouldTryToDisplayAnInterstitial(bool tryToShow) {
    if (!tryToShow) return false;
    const bool ready = interstitial->IsInterstitialReady().Value();
    // Being offline does not count as a missed opportunity.
    if (!ready && internet->InternetAvailable().Value()) Emit(InterstitialOpportunityMissed{});
    return ready;
}

void CurrentMenuStateController::FinishWithoutScreen() {
    const MenuType menu = currentMenuState.Value().Current;
    if (!currentMenuState.Value().IsOpening(menu) || screens.contains(menu)) return;
    // Waits for the next update, so the opening state is published before Done replaces it. If
    // another menu has become current by then, NextState ignores the report.
    EveryUpdate().First().Subscribe([this, menu] { OnShown(menu); }).AddTo(Disposable);
}

}  // namespace tessary::menus
