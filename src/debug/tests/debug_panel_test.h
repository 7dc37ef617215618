#pragma once

#include <gmock/gmock.h>

#include "ingame/tests/level_test.h"

namespace tessary::debug {

/// The real game as a non-production build, worked through its debug panel.
class DebugPanelTest : public ingame::LevelTest {
protected:
    DebugPanelTest() {
        Options.Dev = true;
        Options.Config["daily_bonus_available"] = "false";
    }

    void StartAtHome() {
        Start();
        Until("SplashMenu");
    }

    void TogglePanel() {
        PressKey("F1");
        Wait(0.25);
    }

    /// From anywhere; a category's label is given without its prefix.
    void OpenPage(const std::string& name) {
        if (!IsVisible("DebugPanel")) TogglePanel();
        if (IsVisible("DebugPanel/Back")) Click("DebugPanel/Back");
        Click("DebugPage/" + (name == "General" ? name : "1 - " + name));
    }

    /// Taps an operation, a switch or a part of a row, scrolling to it if need be.
    void Use(const std::string& option) {
        const std::string id = "DebugOption/" + option;
        for (const int notches : {-20, 20}) {
            if (CanTap(id)) break;
            Scroll({270, 500}, notches);
            Wait(1.5);
        }
        Tap(id);
    }

    void Edit(const std::string& option, const std::string& text) {
        Use(option + ">Value");
        Type(text + "\n");
        Step();
    }

    std::string ValueOf(const std::string& option) const {
        return Item("DebugOption/" + option).Get("value").AsString();
    }
};

}  // namespace tessary::debug
