#pragma once

#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "menus/popups/back_button_popup_controller.h"
#include "meta/iq/internal/lexical_iq_scoring.h"
#include "platform/engine/handles.h"

namespace tessary::meta {

inline constexpr const char* LexicalIQProfileRootId = "LexicalIQProfile/Root";

/// The two largest units that apply, such as "1h 5m".
std::string GetDurationInText(const framework::ILocalizationManager& localization, double seconds);

/// The popup's view exists only while it is open.
class LexicalIQProfilePopupController final : public AbstractController {
    void InitializeController() override;
    Task<> Open(CancellationToken token);
    Value Section(LexicalIQType type, const LexicalIQSubScore& subScore) const;
    void Reset();

    Node view;
    CancellationTokenSource popupLife;

    Inject<Node> root{LexicalIQProfileRootId};
    Inject<IObservable<menus::PopupState>> popupStates;
    Inject<menus::BackButtonPopupController> closer;
    Inject<IReadOnlyReactiveProperty<LexicalIQStatisticsValues>> statistics;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::meta
