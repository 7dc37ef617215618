import QtQuick
import Letterfield

// The mascot, holding up what he talks about.
Icon {
    id: doll

    property string costume

    readonly property var props: ({
        Brainy_Star: "triple-star", Brainy_Wheel: "wheel", Brainy_Calendar: "calendar", Brainy_Scientist: "brain",
        Brainy_Bow: "profile", Brainy_Micro: "quiz", Brainy_Cup: "trophy"
    })

    objectName: "BrainDoll"
    name: "mascot-happy"
    size: 88

    Icon { x: 62; y: 40; name: doll.props[doll.costume] ?? ""; size: 48; rotation: 10 }
}
