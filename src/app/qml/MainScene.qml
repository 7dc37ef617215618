import QtQuick
import Letterfield

// From back to front: the landscape, the menus, the popups, the overlays.
Item {
    readonly property alias home: home

    anchors.fill: parent

    TextsFeed { }

    ThemeBackground { }
    MenusGrayBackground { }
    LoadingMenu { }
    SplashMenu { id: home }
    MenuOnDemand { menu: "OptionMenu"; view: "OptionsMenu"; names: ["OptionsMenu/", "PauseMenu/", "Options/ReinitLevel"] }
    MenuOnDemand { menu: "LanguagePanelMenu"; view: "LanguagePanelMenu"; names: ["LanguagePanelMenu/"] }
    InGameMenu { }
    MenuOnDemand { menu: "ShopMenu"; view: "ShopMenu"; names: ["ShopMenu/"] }
    MenuOnDemand { menu: "ThemeMenu"; view: "ThemesMenu"; names: ["Menu/Themes/"] }
    MenuOnDemand { menu: "LeaderboardMenu"; view: "LeaderboardMenu"; names: ["LeaderboardMenu/"] }
    MenuOnDemand { menu: "DailyPuzzleMenu"; view: "DailyPuzzleMenu"; names: ["DailyPuzzleMenu/"] }
    MenuOnDemand { menu: "ProfileMenu"; view: "ProfileMenu"; names: ["ProfileMenu/", "AvatarRecycler"] }
    MenuOnDemand { menu: "CollectionMenu"; view: "CollectionMenu"; names: ["CollectionMenu/", "Menu/Collection/"] }
    EndGameMenu { }
    QuizMenu { }

    PopupCanvas {
        OnDemand { view: "BonusWordsPopup"; names: ["InGame/BonusWordsPopup/", "InGame/BonusWordPopupOpenDirector/"] }
        OnDemand { view: "RiddleGameOverPopup"; names: ["Riddle/GameOver/"] }
        OnDemand { view: "RiddleSkipPopup"; names: ["Riddle/SkipPopup/"] }
        OnDemand { view: "ThemeUnlockPopup"; names: ["ThemeUnlockPopup/"] }
        OnDemand { view: "LeaderboardResultPopup"; names: ["LeaderboardResultPopup/", "RewardPopup/PrestigePointValue"] }
        OnDemand { view: "LeaderboardNoSeasonPopup"; names: ["LeaderboardNoSeasonPopUp/"] }
        OnDemand { view: "LeaderboardNewPeriodPopup"; names: ["LeaderboardNewPeriodPopUp/"] }
        OnDemand { view: "DailyRewardPopup"; names: ["DailyReward/"] }
        OnDemand { view: "PremiumDailyRewardPopup"; names: ["PremiumDailyReward/"] }
        OnDemand { view: "ProfileNamePopup"; names: ["ProfileNamePopup/"] }
        OnDemand { view: "AchievementsPopup"; names: ["Popup/Achievements/"] }
        OnDemand { view: "InGameRewardsPopup"; names: ["Popups/InGameRewardsPopup/"] }
        OnDemand { view: "DailyMissionStatePopup"; names: ["Popup/DailyMissionCurrentState/"] }
        OnDemand { view: "DailyMissionRewardPopup"; names: ["Popup/DailyMissionRewardCollection/"] }
        OnDemand { view: "PostShopPopup"; names: ["PostShopPopup/"] }
        OnDemand { view: "NoticePopup"; names: ["Popup/Notification/", "Popup/NextButton"] }
        OnDemand { view: "RatePopup"; names: ["Popup/Rate/"] }
        OnDemand { view: "SharedChoicePopup"; names: ["Popup/Choice/", "Popup/CloseButton"] }
        OnDemand { view: "SharedTripleStarsPopup"; names: ["Popup/TripleStars/", "Popup/CloseButton"] }
        OnDemand { view: "TimedDiscountPopup"; names: ["Popup/TimedDiscount/", "Popup/CloseButton"] }
        Item { objectName: "LexicalIQProfile/Root"; anchors.fill: parent }
    }

    OnDemand { view: "RewardOverlay"; names: ["AnimationRewards/"] }
    Foreground {
        GameplayMessageZone { }
    }
    TreasureChestOverlay { }
    OnDemand { view: "BurgerMenu"; names: ["BurgerMenu/"] }
    LinkNotice { }

    AdClickInterceptor { }
    DesktopBanner { }
    DeviceNotice { }
}
