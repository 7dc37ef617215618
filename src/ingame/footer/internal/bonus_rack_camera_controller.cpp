#include "framework/core/controller.h"
#include "ingame/internal/installers.h"
#include "menus/navigation/menu_state.h"
#include "menus/popups/popup_state.h"
#include "platform/engine/node.h"

namespace tessary::ingame {
namespace {

using menus::MenuType;

/// Draws the bonus rack's layer only where bonuses can land on it: in a level, at its end, on the daily puzzles, and
/// over the home menu while the daily wheel is up.
class GameBonusRackCameraController final : public AbstractController {
    void InitializeController() override {
        Merge(popups->CurrentPopupState().AsUnit(), menus->CurrentMenuState().AsUnit())
            .Subscribe([this] { rack->SetActive(IsVisible()); })
            .AddTo(Disposable);
    }

    bool IsVisible() const {
        using enum menus::PopupTransitionState;
        const menus::MenuState& menu = menus->CurrentMenuState().Value();
        const menus::PopupState& popup = popups->CurrentPopupState().Value();
        const bool popupShows = popup.TransitionState == Opening || popup.TransitionState == Opened;
        if (menu.IsVisible(MenuType::SplashMenu) && popupShows)
            return popup.CustomInfo == menus::PopupType::DailyReward;
        return menu.IsOpen(MenuType::InGameMenu) || menu.IsOpening(MenuType::InGameMenu) ||
               menu.IsVisible(MenuType::EndGameMenu) || menu.IsVisible(MenuType::DailyPuzzleMenu);
    }

    Inject<Node> rack{"Proto/BonusRackWidthFirstCanvas"};
    Inject<menus::IPopupController> popups;
    Inject<menus::ICurrentMenuStateController> menus;
};

}  // namespace

void InstallBonusRackCamera(Container& container) {
    BindController<GameBonusRackCameraController>(container);
}

}  // namespace tessary::ingame
