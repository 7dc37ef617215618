#pragma once

#include "platform/engine/handles.h"

namespace tessary::leaderboard {

/// The QML `NameField`.
class NameField : public Text {
public:
    using Text::Text;

    void BeginEdit() const { Call("beginEdit"); }
    /// Leaves the field without submitting it. A field whose screen waits to be made is being edited by nobody.
    void EndEdit() const {
        if (IsMade()) Call("endEdit", {false});
    }

    Observable<> OnTapped() const { return OnSignal("tapped").AsUnit(); }
    /// True when the text was submitted, false when the player only left the field.
    Observable<bool> OnEditEnded() const {
        return OnSignal("editEnded").Select([](const std::vector<Value>& arguments) { return arguments[0].AsBool(); });
    }
};

}  // namespace tessary::leaderboard
