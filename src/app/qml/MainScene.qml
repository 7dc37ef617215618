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
    MenuOnDemand { menu: "OptionMenu"; names: ["OptionsMenu/", "PauseMenu/", "Options/ReinitLevel"]; OptionsMenu { } }
    MenuOnDemand { menu: "LanguagePanelMenu"; names: ["LanguagePanelMenu/"]; LanguagePanelMenu { } }
    InGameMenu { }
    MenuOnDemand { menu: "ShopMenu"; names: ["ShopMenu/"]; ShopMenu { } }
    MenuOnDemand { menu: "ThemeMenu"; names: ["Menu/Themes/"]; ThemesMenu { } }
    MenuOnDemand { menu: "LeaderboardMenu"; names: ["LeaderboardMenu/"]; LeaderboardMenu { } }
    MenuOnDemand { menu: "DailyPuzzleMenu"; names: ["DailyPuzzleMenu/"]; DailyPuzzleMenu { } }
    MenuOnDemand { menu: "ProfileMenu"; names: ["ProfileMenu/", "AvatarRecycler"]; ProfileMenu { } }
    MenuOnDemand { menu: "CollectionMenu"; names: ["CollectionMenu/", "Menu/Collection/"]; CollectionMenu { } }
    EndGameMenu { }
    QuizMenu { }

    PopupCanvas {
        OnDemand { names: ["InGame/BonusWordsPopup/", "InGame/BonusWordPopupOpenDirector/"]; BonusWordsPopup { } }
        OnDemand { names: ["Riddle/GameOver/"]; RiddleGameOverPopup { } }
        OnDemand { names: ["Riddle/SkipPopup/"]; RiddleSkipPopup { } }
        OnDemand { names: ["ThemeUnlockPopup/"]; ThemeUnlockPopup { } }
        OnDemand { names: ["LeaderboardResultPopup/", "RewardPopup/PrestigePointValue"]; LeaderboardResultPopup { } }
        OnDemand {
            names: ["LeaderboardNoSeasonPopUp/"]
            LeaderboardNoticePopup { objectName: "LeaderboardNoSeasonPopUp"; texts: "Leaderboard_No_Season_Popup"; icon: "mascot-thinking" }
        }
        OnDemand {
            names: ["LeaderboardNewPeriodPopUp/"]
            LeaderboardNoticePopup { objectName: "LeaderboardNewPeriodPopUp"; texts: "Leaderboard_New_Period_Popup"; icon: "trophy" }
        }
        OnDemand { names: ["DailyReward/"]; DailyRewardPopup { } }
        OnDemand { names: ["PremiumDailyReward/"]; PremiumDailyRewardPopup { } }
        OnDemand { names: ["ProfileNamePopup/"]; ProfileNamePopup { } }
        OnDemand { names: ["Popup/Achievements/"]; AchievementsPopup { } }
        OnDemand { names: ["Popups/InGameRewardsPopup/"]; InGameRewardsPopup { } }
        OnDemand {
            names: ["Popup/DailyMissionCurrentState/"]
            DailyMissionPopup { objectName: "Popup/DailyMissionCurrentState"; key: "Missions_Popup_Title" }
        }
        OnDemand {
            names: ["Popup/DailyMissionRewardCollection/"]
            DailyMissionPopup { objectName: "Popup/DailyMissionRewardCollection"; key: "Missions_Popup_StepReached"; mascot: "mascot-happy" }
        }
        OnDemand { names: ["PostShopPopup/"]; PostShopPopup { } }
        Item { objectName: "LexicalIQProfile/Root"; anchors.fill: parent }
    }

    OnDemand { names: ["AnimationRewards/"]; RewardOverlay { } }
    Foreground {
        GameplayMessageZone { }
    }
    TreasureChestOverlay { }
    OnDemand { names: ["BurgerMenu/"]; BurgerMenu { } }
    LinkNotice { }

    AdClickInterceptor { }
    DesktopBanner { }
    DeviceNotice { }
}
