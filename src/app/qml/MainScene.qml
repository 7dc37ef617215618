import QtQuick
import Letterfield

// From back to front: the landscape, the menus, the popups, the overlays.
Item {
    anchors.fill: parent

    TextsFeed { }

    ThemeBackground { }
    MenusGrayBackground { }
    LoadingMenu { }
    SplashMenu { }
    OptionsMenu { }
    LanguagePanelMenu { }
    InGameMenu { }
    ShopMenu { }
    ThemesMenu { }
    ProfileMenu { }
    CollectionMenu { }
    EndGameMenu { }

    PopupCanvas {
        BonusWordsPopup { }
        RiddleGameOverPopup { }
        RiddleSkipPopup { }
        ThemeUnlockPopup { }
        ProfileNamePopup { }
        PostShopPopup { }
    }

    RewardOverlay { }
    Foreground {
        GameplayMessageZone { }
    }
    TreasureChestOverlay { }
    BurgerMenu { }

    AdClickInterceptor { }
    DesktopBanner { }
    DeviceNotice { }
}
