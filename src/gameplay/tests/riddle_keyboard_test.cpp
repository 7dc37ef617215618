#include "ingame/tests/level_test.h"

namespace tessary::gameplay {
namespace {

constexpr int FirstRiddleLevel = 198;

class RiddleKeyboardTest : public ingame::LevelTest, public testing::WithParamInterface<const char*> {
protected:
    /// The size at which a one-line label is drawn once it has shrunk to fit its key: its width then, against its
    /// width when it may not shrink.
    double DrawnSize(std::string_view button) {
        const Node caption = Item(button).Find("label");
        const double fitted = caption.Get("contentWidth").AsNumber();
        caption.Set("fontSizeMode", 0);  // Text.FixedSize
        Step();
        return caption.Get("size").AsNumber() * fitted / caption.Get("contentWidth").AsNumber();
    }
};

INSTANTIATE_TEST_SUITE_P(, RiddleKeyboardTest,
                         testing::Values("en_US", "fr_FR", "de_DE", "it_IT", "es_ES", "pt_BR", "nl_NL", "da_DK"));

// The narrowest phone: the longest words for skip and check must neither shrink nor push a key out of the row.
TEST_P(RiddleKeyboardTest, SkipAndCheckAreDrawnAtOneSizeInARowThatHoldsThem) {
    Options.Locale = GetParam();
    Options.Size = {360, 780};
    StartAtLevel(FirstRiddleLevel);
    PlayUntil("Riddle/Zone");
    Until("Riddle/SkipButton");

    const double size = Item("Riddle/SkipButton").Find("label").Get("size").AsNumber();
    EXPECT_NEAR(DrawnSize("Riddle/SkipButton"), size, 0.1);
    EXPECT_NEAR(DrawnSize("Riddle/ValidateButton"), size, 0.1);

    const Rect row = Item("Riddle/KeyboardExposer").WorldRect();
    const Rect skip = Item("Riddle/SkipButton").WorldRect();
    const Rect validate = Item("Riddle/ValidateButton").WorldRect();
    const Rect erase = Item("Riddle/EraseButton").WorldRect();
    EXPECT_LE(row.Min.X, skip.Min.X);
    EXPECT_LT(skip.Max.X, validate.Min.X);
    EXPECT_LT(validate.Max.X, erase.Min.X);
    EXPECT_LE(erase.Max.X, row.Max.X);
    EXPECT_GE(erase.Size().X, 56);
}

}  // namespace
}  // namespace tessary::gameplay
