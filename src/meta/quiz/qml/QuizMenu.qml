import QtQuick
import Letterfield

// Empty between quizzes: a QuizScreen is made on the stage for each.
MenuScreen {
    menu: "QuizMenu"

    Item { objectName: "QuizMenu/Stage"; anchors.fill: parent }
}
