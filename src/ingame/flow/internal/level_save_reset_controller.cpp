/*
 * Restarts the level in progress through a chain of signals. A click on the button emits the
 * question, which the install function routes to a popup. When that popup closes with Accept, the
 * controller emits the request to delete and then the signal that opens the second popup. The save
 * itself is not touched here.
 */
#include "framework/core/controller.h"
#include "ingame/flow/in_game_signals.h"
#include "ingame/internal/installers.h"
#include "menus/popups/popup_routes.h"
#include "ui/buttons/button.h"

namespace tessary::ingame {
namespace {

using menus::PopupType;

/// The option that starts the level in progress afresh: it asks, deletes, and says that it has.
class ReinitCurrentLevelController final
    : public AbstractController,
      public Emits<WantToShowAskConfirmationDeleteCurrentLevelSave, WantToDeleteCurrentSaveData,
                   WantToShowConfirmDeleteCurrentSaveData> {
    void InitializeController() override {
        button->OnClickAsObservable()
            .Subscribe([this] { Emit(WantToShowAskConfirmationDeleteCurrentLevelSave{}); })
            .AddTo(Disposable);

        popupState
            ->Where([](const menus::PopupState& popup) {
                // Closing alone is not consent: the popup also closes for other reasons, and those
                // must leave the save alone.
                return popup.IsClosing(PopupType::ReinitSaveAskConfirm) &&
                       popup.ClosingReason == menus::PopupClosingReason::Accept;
            })
            .Subscribe([this] {
                // The request goes out before the message about it, so subscribers see the two in
                // that order.
                Emit(WantToDeleteCurrentSaveData{});
                Emit(WantToShowConfirmDeleteCurrentSaveData{});
            })
            .AddTo(Disposable);
    }

    Inject<ui::IButton> button{"Options/ReinitLevel"};
    Inject<IObservable<menus::PopupState>> popupState;
};

}  // namespace

void InstallLevelSaveReset(Container& container) {
    BindController<ReinitCurrentLevelController>(container);
    menus::ShowPopupOn<WantToShowAskConfirmationDeleteCurrentLevelSave>(container, PopupType::ReinitSaveAskConfirm);
    menus::ShowPopupOn<WantToShowConfirmDeleteCurrentSaveData>(container, PopupType::ReinitSaveConfirm);
}

}  // namespace tessary::ingame
