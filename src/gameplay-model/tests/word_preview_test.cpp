/*
 * Drives the word preview in a running scene and checks that its letter slots stay centred, show
 * capitals and switch off when the word gets shorter.
 */
#include "driver/game_test.h"
#include "gameplay-model/effects/word_preview_controller.h"

namespace tessary::gameplay_model {
namespace {

using WordPreviewTest = GameTest;

TEST_F(WordPreviewTest, KeepsItsLettersCentredAsTheWordGrowsAndShrinks) {
    StartScene(R"(Item { LetterSlotsPreview { objectName: "Preview" } })");
    auto& preview = Item("Preview").Component<WordPreviewController>();
    const std::vector<Node> slots = preview.FindAll("letter");

    preview.SetWord(u"cat");
    preview.SetWord(u"cats");
    Wait(0.2);
    EXPECT_EQ(slots[3].Get("text").AsString(), "S");
    // Neighbouring letters are 40 apart, so four of them centre on -60, -20, 20 and 60.
    EXPECT_NEAR(slots[0].LocalPosition().X, -60, 1e-6);
    EXPECT_NEAR(slots[3].LocalPosition().X, 60, 1e-6);
    EXPECT_FALSE(slots[4].IsActive());

    // A slot that comes back while it is still folding must stay.
    preview.Cancel();
    preview.SetWord(u"a");
    Wait(0.2);
    EXPECT_TRUE(slots[0].IsActive());
    EXPECT_FALSE(slots[1].IsActive());
}

}  // namespace
}  // namespace tessary::gameplay_model
