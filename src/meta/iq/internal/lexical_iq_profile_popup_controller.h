/*
 * Declares the popup's controller and the component through which it reaches the view's button and
 * animations. Open creates the view and Reset destroys it, so code that can run outside that span,
 * or after a failed creation, has to test the view before using it.
 */
#pragma once

#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "menus/popups/back_button_popup_controller.h"
#include "meta/iq/internal/lexical_iq_scoring.h"
#include "platform/engine/timeline.h"
#include "ui/buttons/button.h"

namespace tessary::meta {

// Shared by the controller and the installer, which must name the same node.
inline constexpr const char* LexicalIQProfileRootId = "LexicalIQProfile/Root";

class LexicalIQProfilePopupExposer final : public SceneComponent {
public:
    ui::IButton& BackButton() const { return Find("backButton").Component<ui::IButton>(); }
    Timeline OpeningAnimation = Find("opening");
    Timeline ClosingAnimation = Find("closing");
};

/// The popup's view exists only while it is open.
class LexicalIQProfilePopupController final : public AbstractController {
public:
    /// The two largest units that apply, such as "1h 5m". With `onlyOne` the largest, which `ceil` rounds up.
    std::string GetDurationInText(double seconds, bool onlyOne = false, bool ceil = false) const;

private:
    // Next is the amount that the next point needs: negative at the maximum, and 0 when there is
    // none to show.
    struct Counters {
        float Today = 0;
        float Total = 0;
        float Next = 0;
    };

    void InitializeController() override;
    Task<> Open(CancellationToken token);
    void ShowStatistics(const LexicalIQStatisticsValues& values) const;
    Value Section(LexicalIQType type, int score, Counters counters) const;
    void Reset();
    // Needs a view, so callers test `view` first.
    LexicalIQProfilePopupExposer& Popup() const { return view.Component<LexicalIQProfilePopupExposer>(); }

    Node view;
    CancellationTokenSource popupLife;

    Inject<Node> root{LexicalIQProfileRootId};
    Inject<IObservable<menus::PopupState>> popupStates;
    Inject<menus::BackButtonPopupController> closer;
    Inject<IReadOnlyReactiveProperty<LexicalIQStatisticsValues>> statistics;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::meta
