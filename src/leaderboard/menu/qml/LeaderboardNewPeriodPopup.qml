import QtQuick
import Letterfield

// Said when a new leaderboard period begins.
LeaderboardNoticePopup {
    objectName: "LeaderboardNewPeriodPopUp"
    texts: "Leaderboard_New_Period_Popup"
    icon: "trophy"
}
