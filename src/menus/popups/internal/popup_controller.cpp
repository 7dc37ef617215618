/*
 * Queues requests for popups and takes one at a time through Opening, Opened, Closing and Closed.
 * Requests to show or hide come from injected streams, while the ends of the animations come in
 * through OnShown and OnHidden. Each step checks the state it starts from, so a call that comes at
 * the wrong moment changes nothing. Reaching Closed brings up the next request.
 */
#include "menus/popups/internal/popup_controller.h"

#include "platform/enum_name.h"
#include "platform/log.h"

namespace tessary::menus {

using enum PopupTransitionState;

void PopupController::InitializeController() {
    menus->CurrentMenuState()
        .Subscribe([this](const MenuState& menu) {
            Log::Info("menu state : {}", menu.ToString());
            if (menu.HasState(TransitionState::Closing)) Hide(PopupClosingReason::NotClosedByUser);
        })
        .AddTo(Disposable);
    MergeAll(hideRequests)
        .Subscribe([this](const WantToHidePopup& request) { Hide(request.Reason); })
        .AddTo(Disposable);
    MergeAll(showRequests).Subscribe([this](const WantToShowPopup& request) { Show(request); }).AddTo(Disposable);
    // Moving to the main thread's queue lets the listeners of Closed finish before the next popup
    // opens.
    state.Where([](const PopupState& popup) { return popup.IsClosed(); })
        .ObserveOnMainThread()
        .Subscribe([this] { ShowNext(); })
        .AddTo(Disposable);
}

std::optional<WantToShowPopup> PopupController::NextPopup() const {
    if (waiting.empty()) return std::nullopt;
    return waiting.front();
}

void PopupController::Show(const WantToShowPopup& request) {
    waiting.push_back(request);
    // With more than one waiting, an earlier request goes first. ShowNext itself declines while a
    // popup is up.
    if (waiting.size() == 1 && !announcingClosed) ShowNext();
}

void PopupController::ShowNext() {
    if (!state.Value().IsClosed() || waiting.empty()) return;
    const PopupType kind = waiting.front().CustomInfo;
    // Removed before Enter, so that a listener calling NextPopup during Opening sees the popup
    // after this one.
    waiting.pop_front();
    Enter({PopupClosingReason::NotClosedByUser, Opening, menus->CurrentMenuState().Value().Current, kind});
}

void PopupController::Hide(PopupClosingReason reason) {
    Advance(Opened, Closing, reason);
}

void PopupController::OnShown() {
    // The reason is carried along: a Hide with Accept is still Accept in Closed, where listeners
    // read it.
    Advance(Opening, Opened, state.Value().ClosingReason);
}

void PopupController::OnHidden() {
    // A popup asked for in answer to this closing waits a frame, so that every listener sees the states in order.
    announcingClosed = true;
    Advance(Closing, Closed, state.Value().ClosingReason);
    announcingClosed = false;
}

void PopupController::Advance(PopupTransitionState from, PopupTransitionState to, PopupClosingReason reason) {
    const PopupState current = state.Value();
    // A second Hide finds Closing instead of Opened and is ignored, so the first reason stands.
    if (current.TransitionState == from) Enter({reason, to, current.OriginMenu, current.CustomInfo});
}

void PopupController::Enter(const PopupState& next) {
    monitoring->LogBreadcrumb(fmt::format("Popup : {} in {}, {} because {}", EnumName(next.CustomInfo),
                                          EnumName(next.OriginMenu), EnumName(next.TransitionState),
                                          EnumName(next.ClosingReason)));
    state.Set(next);
}

}  // namespace tessary::menus
