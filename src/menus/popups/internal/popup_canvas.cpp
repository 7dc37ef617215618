/*
 * Turns the popup state into what is on screen: one controller shows the layout and runs its
 * animation, the other fades the grey background. Control goes both ways for the layout: a state
 * sets an animator trigger, and the animator reaching "Shown" or "Hidden" tells PopupController to
 * move on. Both controllers look at the next waiting popup before they take something away that it
 * would need again.
 */
#include "menus/popups/internal/popup_canvas.h"

#include "menus/popups/internal/popup_catalog.h"
#include "platform/enum_name.h"

namespace tessary::menus {

void QuillonPopupController::InitializeController() {
    for (const PopupLayout* layout : layouts)
        roots.emplace_back(layout->Kind, container->Resolve<Node>(layout->RootId));
    // These reports are what complete a transition. If the animator did not enter the state, the
    // popup would stay in Opening or Closing and the queue would wait behind it.
    animator->OnEnter("Shown").Subscribe([this] { popups->OnShown(); }).AddTo(Disposable);
    animator->OnEnter("Hidden").Subscribe([this] { popups->OnHidden(); }).AddTo(Disposable);
    popups->Subscribe([this](const PopupState& state) { Follow(state); }).AddTo(Disposable);
}

void QuillonPopupController::Follow(const PopupState& state) const {
    canvas->SetActive(!state.IsClosed());
    // A click before the popup is open would be dropped by the queue, yet its button would have acted.
    canvas->Set("interactive", state.IsOpened(state.CustomInfo));

    // The enumerator's name is part of the trigger's name: PopupBump gives "ShowPopupBump" and
    // "HidePopupBump". Renaming one means renaming the animator's triggers.
    const std::string animation = EnumName(TraitsOf(state.CustomInfo).Animation);
    switch (state.TransitionState) {
        case PopupTransitionState::Opening:
            // The layout has to be in place before its animation starts.
            ShowLayoutOf(state.CustomInfo);
            animator->SetTrigger("Show" + animation);
            break;
        case PopupTransitionState::Opened: break;
        case PopupTransitionState::Closing: animator->SetTrigger("Hide" + animation); break;
        case PopupTransitionState::Closed:
            ShowLayoutOf(std::nullopt);
            LetGoOf(state.CustomInfo);
            break;
    }
}

void QuillonPopupController::LetGoOf(PopupType closed) const {
    // The next request is still in the queue here, since PopupController opens it only after the
    // Closed state has been announced.
    const std::optional<WantToShowPopup> next = popups->NextPopup();
    for (const auto& [kind, root] : roots) {
        if (kind != closed) continue;
        // A screen made on demand goes once closed, unless it is about to come back.
        const bool comesBack = next && std::ranges::any_of(roots, [&](const auto& other) {
                                   // Roots are compared, not only kinds: if the next kind uses the
                                   // same root as the closed one, unloading it would destroy a
                                   // screen about to be shown.
                                   return other.first == next->CustomInfo && other.second == root;
                               });
        if (!comesBack) root.Unload();
    }
}

void QuillonPopupController::ShowLayoutOf(std::optional<PopupType> shownKind) const {
    // Two passes, because several kinds can share one root.
    for (const auto& [kind, root] : roots) root.SetActive(false);
    for (const auto& [kind, root] : roots) {
        // With std::nullopt no kind is equal, so every root stays hidden.
        if (kind != shownKind) continue;
        // A layout made on demand exists from here on; until now its controller's writes were only kept.
        root.Make();
        root.SetActive(true);
    }
}

void QuillonBackgroundPopupController::InitializeController() {
    popups->CurrentPopupState().Subscribe([this](const PopupState& state) { Follow(state); }).AddTo(Disposable);
}

void QuillonBackgroundPopupController::Follow(const PopupState& state) {
    const PopupBackdrop wanted = TraitsOf(state.CustomInfo).Backdrop;
    if (state.IsOpening(state.CustomInfo) && wanted != PopupBackdrop::None) {
        // This alpha sets how dark the grey is, 0.3 or 0.8, apart from the fade, which takes the
        // whole background between 0 and 1.
        background->GreyBackGroundImage.SetAlpha(wanted == PopupBackdrop::Light
                                                     ? BackgroundPopupExposer::BackgroundAlphaLight
                                                     : BackgroundPopupExposer::BackgroundAlphaHeavy);
        DisplayBackground();
    } else if (state.IsClosing(state.CustomInfo)) {
        const std::optional<WantToShowPopup> next = popups->NextPopup();
        // From a Heavy popup to a Light one the background stays up; with a None popup next, or an
        // empty queue, it fades out.
        if (!next || TraitsOf(next->CustomInfo).Backdrop == PopupBackdrop::None) HideBackground();
    }
}

void QuillonBackgroundPopupController::Fade(bool in) {
    // The exchange stores the new value and returns the old one, so asking for what is already
    // displayed does not restart the fade.
    if (std::exchange(displayed, in) == in) return;
    // A fade still running would pull against the new one.
    fade.Kill();
    fade = background->FadeTo(in ? 1 : 0, Duration);
}

}  // namespace tessary::menus
