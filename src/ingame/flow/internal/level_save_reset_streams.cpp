/*
 * Describes the restart of a level as three hot streams, each mapping one source to one signal.
 * The click on the button becomes the question, the accepted popup becomes the request to delete,
 * and that request in turn becomes the closing message. The installer binds the streams and routes
 * the question and the message to their popups.
 */
#include "framework/core/streams.h"
#include "ingame/flow/in_game_signals.h"
#include "ingame/internal/installers.h"
#include "menus/popups/popup_routes.h"
#include "ui/buttons/button.h"

namespace tessary::ingame {
namespace {

using menus::PopupType;

class WantToShowAskConfirmationDeleteCurrentLevelSaveStream final
    : public AbstractHotStream<WantToShowAskConfirmationDeleteCurrentLevelSave> {
    Observable<WantToShowAskConfirmationDeleteCurrentLevelSave> Describe() override {
        return button->OnClickAsObservable().Select([] { return WantToShowAskConfirmationDeleteCurrentLevelSave{}; });
    }

    Inject<ui::IButton> button{"Options/ReinitLevel"};
};

class WantToDeleteCurrentSaveDataStream final : public AbstractHotStream<WantToDeleteCurrentSaveData> {
    Observable<WantToDeleteCurrentSaveData> Describe() override {
        return popupState
            ->Where([](const menus::PopupState& popup) {
                // The reason is tested along with the popup type, so a popup that closes without
                // Accept yields no request.
                return popup.IsClosing(PopupType::ReinitSaveAskConfirm) &&
                       popup.ClosingReason == menus::PopupClosingReason::Accept;
            })
            .Select([] { return WantToDeleteCurrentSaveData{}; });
    }

    Inject<IObservable<menus::PopupState>> popupState;
};

class WantToShowConfirmDeleteCurrentSaveDataStream final
    : public AbstractHotStream<WantToShowConfirmDeleteCurrentSaveData> {
    Observable<WantToShowConfirmDeleteCurrentSaveData> Describe() override {
        // The request itself is the trigger, so the message follows whoever emits it. Observing on
        // the main thread lets the popup route run there, whichever thread the request came from.
        return deletions->Select([] { return WantToShowConfirmDeleteCurrentSaveData{}; }).ObserveOnMainThread();
    }

    Inject<IObservable<WantToDeleteCurrentSaveData>> deletions;
};

}  // namespace

void ReinitCurrentLevelInstaller::InstallBindings(Container& container) const {
    BindStream<WantToShowAskConfirmationDeleteCurrentLevelSaveStream>(container);
    BindStream<WantToDeleteCurrentSaveDataStream>(container);
    BindStream<WantToShowConfirmDeleteCurrentSaveDataStream>(container);

    menus::ShowPopupOn<WantToShowAskConfirmationDeleteCurrentLevelSave>(container, PopupType::ReinitSaveAskConfirm);
    menus::ShowPopupOn<WantToShowConfirmDeleteCurrentSaveData>(container, PopupType::ReinitSaveConfirm);
}

}  // namespace tessary::ingame
