#include <gmock/gmock.h>

#include "driver/game_test.h"

namespace tessary {
namespace {

class ProfileName : public GameTest {
protected:
    std::string Field() const { return Item("ProfileNamePopup/Name").Get("text").AsString(); }
    std::string Name() const { return Item("ProfileMenu/Name").Get("text").AsString(); }
};

// The shortest name is two UTF-16 units long, so a lone emoji is a name and one letter is not.
TEST_F(ProfileName, AnEmojiIsTypedWholeAndTheBackendCountsItAsTheGameDoes) {
    Options.Config["profile_unlock_level"] = "0";
    Options.Config["enter_in_game_at_first_launch"] = "false";
    Start();
    Until("SplashMenu");
    Wait(3);
    TapWhenReady("SplashMenu/ProfileButton");
    Until("ProfileUserNameTutorial");

    Type("😀");
    EXPECT_EQ(Field(), "😀");
    TapWhenReady("ProfileNamePopup/Save");
    Wait(3);
    EXPECT_NE(Popup(), "ProfileUserNameTutorial");
    Until("ProfileMenu");
    EXPECT_TRUE(StepUntil([this] { return Name() == "😀"; }, 5)) << Name();
}

}  // namespace
}  // namespace tessary
