/*
 * Draws the popup state with a single controller for layout, animation and backdrop. Each state
 * that PopupController publishes goes through Follow, which sets the animator's triggers; the
 * animator's "Shown" and "Hidden" states report back and let the popup advance. The roots are
 * resolved once at the start and from then on are only switched on and off.
 */
#include "menus/popups/internal/popup_canvas_controller.h"

#include "menus/popups/internal/popup_catalog.h"
#include "platform/enum_name.h"

namespace tessary::menus {
namespace {

constexpr double BackdropFadeSeconds = 0.5;

}  // namespace

void PopupCanvasController::InitializeController() {
    for (const PopupLayout* layout : layouts)
        roots.emplace_back(layout->Kind, container->Resolve<Node>(layout->RootId));

    // The queue depends on these two reports: a popup leaves Opening on the first and Closing on
    // the second.
    animator->OnEnter("Shown").Subscribe([this] { popups->OnShown(); }).AddTo(Disposable);
    animator->OnEnter("Hidden").Subscribe([this] { popups->OnHidden(); }).AddTo(Disposable);
    popups->Subscribe([this](const PopupState& state) { Follow(state); }).AddTo(Disposable);
}

void PopupCanvasController::Follow(const PopupState& state) {
    const PopupTraits traits = TraitsOf(state.CustomInfo);
    canvas->SetActive(!state.IsClosed());
    // A click before the popup is open would be dropped by the queue, yet its button would have acted.
    canvas->Set("interactive", state.IsOpened(state.CustomInfo));

    switch (state.TransitionState) {
        case PopupTransitionState::Opening:
            ShowLayoutOf(state.CustomInfo);
            // The shade is left alone for a popup without a backdrop, so one that is fading out
            // does not change its look on the way.
            if (traits.Backdrop != PopupBackdrop::None) {
                backdrop->Set("light", traits.Backdrop == PopupBackdrop::Light);
            }
            ShowBackdrop(traits.Backdrop != PopupBackdrop::None);
            // The trigger is built from the enumerator's name, such as "ShowPopupFade" for
            // PopupFade, so the animator must use the same spelling.
            animator->SetTrigger("Show" + EnumName(traits.Animation));
            break;
        case PopupTransitionState::Opened: break;
        case PopupTransitionState::Closing:
            // The backdrop stays up between two popups that both want it.
            if (const auto next = popups->NextPopup();
                !next || TraitsOf(next->CustomInfo).Backdrop == PopupBackdrop::None) {
                ShowBackdrop(false);
            }
            animator->SetTrigger("Hide" + EnumName(traits.Animation));
            break;
        // The layout is removed only now, because the hiding animation still needs it during
        // Closing.
        case PopupTransitionState::Closed: ShowLayoutOf(std::nullopt); break;
    }
}

void PopupCanvasController::ShowLayoutOf(std::optional<PopupType> shownKind) const {
    // Two passes, because several kinds can share one root.
    for (const auto& [kind, root] : roots) root.SetActive(false);
    for (const auto& [kind, root] : roots) {
        // An empty shownKind equals no kind, which leaves every root hidden.
        if (kind == shownKind) root.SetActive(true);
    }
}

void PopupCanvasController::ShowBackdrop(bool shown) {
    // Returns early when nothing changes: if the backdrop was kept up between two popups, the
    // second one opening starts no new fade.
    if (std::exchange(backdropShown, shown) == shown) return;
    // Stops a fade under way, so that it cannot work against the one started next.
    backdropFade.Kill();
    backdropFade = backdrop->FadeTo(shown ? 1 : 0, BackdropFadeSeconds);
}

}  // namespace tessary::menus
