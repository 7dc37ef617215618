/*
 * Keeps the popup on screen and the queue behind it. Other classes read the state through
 * IPopupController or the observable; the canvas uses the concrete class, whose OnShown and
 * OnHidden move the state on.
 */
#pragma once

#include <deque>

#include "framework/core/controller.h"
#include "menus/popups/popup_state.h"
#include "platform/sdk/app_monitoring.h"

namespace tessary::menus {

/// One popup at a time, first come first served. The canvas plays the animations and reports their ends.
class PopupController final : public AbstractController, public IPopupController, public IObservable<PopupState> {
public:
    const IReadOnlyReactiveProperty<PopupState>& CurrentPopupState() const override { return state; }
    // Looks at the front of the queue without removing it; empty when nothing waits.
    std::optional<WantToShowPopup> NextPopup() const override;
    rx::Source AsSource() const override { return state.AsSource(); }

    void OnShown();
    void OnHidden();

private:
    void InitializeController() override;
    void Show(const WantToShowPopup& request);
    void ShowNext();
    void Hide(PopupClosingReason reason);
    void Advance(PopupTransitionState from, PopupTransitionState to, PopupClosingReason reason);
    void Enter(const PopupState& next);

    ReactiveProperty<PopupState> state;
    // Holds requests not yet started; the popup on screen has already left it.
    std::deque<WantToShowPopup> waiting;
    // True only while OnHidden publishes Closed, which makes Show queue a request instead of
    // opening it.
    bool announcingClosed = false;

    InjectAll<IObservable<WantToShowPopup>> showRequests;
    InjectAll<IObservable<WantToHidePopup>> hideRequests;
    Inject<ICurrentMenuStateController> menus;
    Inject<IAppMonitoring> monitoring;
};

}  // namespace tessary::menus
