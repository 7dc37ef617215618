/*
 * Shows, hides and enables the shop button as menus and popups change, and reports its clicks with
 * the current state. Each change makes the controller work out its answer afresh from the current
 * values, so the order of events doesn't matter.
 */
#include "ui/foreground/internal/shop_icon_controller.h"

#include <array>

namespace tessary::ui {
namespace {

using menus::MenuType;
using menus::PopupType;

constexpr std::array HiddenForMenu{MenuType::LoadingMenu};
constexpr std::array HiddenForPopups{PopupType::ThemeUnlock, PopupType::LexicalIQProfile};
constexpr double FadeDuration = 0.2;

}  // namespace

Observable<ForegroundShopIconClickedInfo> ForegroundShopIconClickedStream::Describe() {
    return button->OnClickAsObservable().Select([this] {
        return ForegroundShopIconClickedInfo{menuStateController->CurrentMenuState().Value(),
                                             popupController->CurrentPopupState().Value()};
    });
}

void ForegroundShopIconController::InitializeController() {
    const auto navigation =
        Merge(menuStateController->CurrentMenuState().AsUnit(), popupController->CurrentPopupState().AsUnit());
    navigation.Subscribe([this] { UpdateVisibility(); }).AddTo(Disposable);
    Merge(navigation, inGameAsyncActionAllowedService->ActionAllowed().AsUnit())
        .Subscribe([this] { UpdateInteractability(); })
        .AddTo(Disposable);
}

void ForegroundShopIconController::UpdateVisibility() {
    const auto isVisible = [this](MenuType menu) { return Menu().IsVisible(menu); };
    // The popup named by CustomInfo counts only while it isn't closed.
    const auto isUp = [this](PopupType popup) { return Popup().CustomInfo == popup && !Popup().IsClosed(); };
    Open(std::ranges::none_of(HiddenForMenu, isVisible) && std::ranges::none_of(HiddenForPopups, isUp));
}

bool ForegroundShopIconController::IsPressable() const {
    // A current menu that isn't open refuses presses, whatever its type.
    if (!Menu().IsOpen(Menu().Current)) return false;
    switch (Menu().Current) {
        // In game the popup state is not consulted.
        case MenuType::InGameMenu: return inGameAsyncActionAllowedService->ActionAllowed().Value();
        case MenuType::DailyPuzzleMenu: return true;
        case MenuType::SplashMenu:
        case MenuType::ThemeMenu:
        case MenuType::LeaderboardMenu:
        case MenuType::ProfileMenu: return Popup().IsClosed();
        // A menu type without a case above gets a button that can't be pressed.
        default: return false;
    }
}

void ForegroundShopIconController::Open(bool value) {
    // Navigation events often repeat the same answer, which must not restart the fade.
    if (std::exchange(isOpen, value) == value) return;
    // Left running, an old fade-out would end later and switch off the group that is activated
    // here.
    currentSequence.Complete();
    group->SetActive(true);
    currentSequence = Sequence().Append(group->Fade(value, FadeDuration));
    currentSequence.OnComplete([group = *group, value] { group.SetActive(value); });
}

}  // namespace tessary::ui
