import QtQuick
import Letterfield

// Said when the leaderboard has no season running.
LeaderboardNoticePopup {
    objectName: "LeaderboardNoSeasonPopUp"
    texts: "Leaderboard_No_Season_Popup"
    icon: "mascot-thinking"
}
