#include "ui/foreground/internal/shop_icon_controller.h"

namespace tessary::ui {
namespace {

using menus::MenuType;
using menus::PopupType;

constexpr double FadeDuration = 0.2;

}  // namespace

void ForegroundShopIconController::InitializeController() {
    Merge(menuStateController->CurrentMenuState().AsUnit(), popupController->CurrentPopupState().AsUnit(),
          inGameAsyncActionAllowedService->ActionAllowed().AsUnit())
        .Subscribe([this] {
            Open(ShouldShow());
            button->SetInteractable(IsPressable());
        })
        .AddTo(Disposable);

    button->OnClickAsObservable()
        .Subscribe([this] { Emit(ForegroundShopIconClickedInfo{Menu(), Popup()}); })
        .AddTo(Disposable);
}

bool ForegroundShopIconController::ShouldShow() const {
    if (Menu().IsVisible(MenuType::LoadingMenu)) return false;
    const PopupType kind = Popup().CustomInfo;
    return Popup().IsClosed() || (kind != PopupType::ThemeUnlock && kind != PopupType::LexicalIQProfile);
}

bool ForegroundShopIconController::IsPressable() const {
    if (!Menu().IsOpen(Menu().Current)) return false;
    switch (Menu().Current) {
        case MenuType::InGameMenu: return inGameAsyncActionAllowedService->ActionAllowed().Value();
        case MenuType::DailyPuzzleMenu: return true;
        case MenuType::SplashMenu:
        case MenuType::ThemeMenu:
        case MenuType::LeaderboardMenu:
        case MenuType::ProfileMenu: return Popup().IsClosed();
        default: return false;
    }
}

void ForegroundShopIconController::Open(bool value) {
    if (std::exchange(isOpen, value) == value) return;
    currentSequence.Complete();
    group->SetActive(true);
    currentSequence = Sequence().Append(group->Fade(value, FadeDuration));
    currentSequence.OnComplete([group = *group, value] { group.SetActive(value); });
}

}  // namespace tessary::ui
