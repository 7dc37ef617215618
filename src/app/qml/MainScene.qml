import QtQuick
import Letterfield

// From back to front: the landscape, the menus, the popups, the overlays.
Item {
    anchors.fill: parent

    TextsFeed { }

    MenusGrayBackground { }
    LoadingMenu { }
    SplashMenu { }
    OptionsMenu { }
    LanguagePanelMenu { }
    InGameMenu { }
    ShopMenu { }

    PopupCanvas {
        BonusWordsPopup { }
        RiddleGameOverPopup { }
        RiddleSkipPopup { }
    }

    Foreground {
        GameplayMessageZone { }
    }
    BurgerMenu { }

    DeviceNotice { }
}
