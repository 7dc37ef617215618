#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"

namespace tessary {

/// A test that plays the game: set `Options`, call `Start`, then act as a player. A logged error fails the test
/// unless the test takes it.
class GameTest : public ::testing::Test, public driver::Driver {
protected:
    GameTest() { Log::SetConsoleLevel(LogLevel::Warning); }

    void TearDown() override {
        Quit();
        EXPECT_EQ(TakeErrors(), std::vector<std::string>()) << "errors were logged";
    }

    /// One view, by file name or as QML text, with only these bindings and the engine's own.
    void StartScene(std::string view, std::function<void(Container&)> install = nullptr) {
        Start({.Scenes = {{std::move(view), std::move(install)}}});
    }
};

}  // namespace tessary
