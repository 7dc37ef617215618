import QtQuick
import Letterfield

// Everything that the player can collect or work towards, the most pressing first. Each section shows or hides itself.
PopupFrame {
    id: popup

    property bool showsMission: false
    property bool busy: false

    objectName: "Popups/InGameRewardsPopup"
    card: card
    onVisibleChanged: scroller.contentY = 0

    PopupCard {
        id: card

        anchors.verticalCenterOffset: 46
        width: Style.contentWidth
        padding: 16
        key: "InGame_Rewards_Popup_Title"

        Flickable {
            id: scroller

            width: parent.width
            height: Math.min(contentHeight, popup.height - 250)
            contentHeight: Math.max(sections.height - Style.gap, allDone.height)
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Label { id: allDone; width: scroller.width; height: 120; lines: 2; key: "InGame_Rewards_Popup_Empty"; visible: sections.height === 0 }
            Column {
                id: sections

                width: scroller.width

                RewardsSection {
                    objectName: "Popups/InGameRewardsPopup/LeaderboardPeriodRewardSectionExposer"
                    visible: false
                    key: "InGame_Rewards_Popup_Leaderboard_Title"; icon: "trophy"; tint: "orange"
                    description: Texts.get("InGame_Rewards_Popup_Leaderboard_Reward_Text")
                    buttonKey: "InGame_Rewards_Popup_Leaderboard_Reward_Button"
                }
                Column {
                    property Component block: RewardsSection { buttonKey: "Achievements_Collect" }

                    objectName: "Popups/InGameRewardsPopup/AchievementsSectionExposer"
                    width: parent.width
                }
                Item {
                    objectName: "Popups/InGameRewardsPopup/Mission/ContentExposer"
                    width: parent.width
                    height: mission.height + Style.gap
                    visible: popup.showsMission

                    MissionView { id: mission }
                }
                RewardsSection {
                    objectName: "Popups/InGameRewardsPopup/NextGoalSectionExposer"
                    key: "InGame_Rewards_Popup_Next_Goal_Title"
                }
                RewardsSection {
                    objectName: "Popups/InGameRewardsPopup/DailyPuzzleUnlockSectionExposer"
                    key: "InGame_Rewards_Popup_Daily_Puzzle_Title"; icon: "calendar"; tint: "go"
                }
                RewardsSection {
                    objectName: "Popups/InGameRewardsPopup/QuizUnlockSectionExposer"
                    key: "InGame_Rewards_Popup_Quiz_Title"; icon: "quiz"; tint: "alert"
                }
                RewardsSection {
                    objectName: "Popups/InGameRewardsPopup/NextQuizSectionExposer"
                    key: "InGame_Rewards_Popup_Quiz_Title"; icon: "quiz"; tint: "alert"
                }
                RewardsSection {
                    objectName: "Popups/InGameRewardsPopup/LeaderboardUnlockSectionExposer"
                    key: "InGame_Rewards_Popup_Leaderboard_Title"; icon: "trophy"; tint: "orange"
                }
            }
        }
    }

    Rectangle {
        x: card.x + card.width - 11
        y: card.y + scroller.parent.y + scroller.visibleArea.yPosition * scroller.height
        width: 6
        height: scroller.visibleArea.heightRatio * scroller.height
        radius: width / 2
        color: Style.inkFaint
        visible: scroller.interactive
    }
    TapArea { anchors.fill: parent; visible: popup.busy }
}
