#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "app/game.h"
#include "driver/game_test.h"
#include "gameplay-model/grid/grid_services.h"
#include "gameplay/grid/internal/word_list.h"
#include "platform/engine/services.h"

namespace tessary::gameplay {
namespace {

constexpr const char* FirstLesson = "Tutorial_Gameplay_FirstLevel_FirstWord_Description";
constexpr const char* Bubble = "InGame/Tutorial/MessageWithoutButton";
constexpr const char* LongLesson =
    "Words hide in the grid in every direction, so look carefully and take your time: begin with the word "
    "<color=#2479FF>{0}</color>.";

/// The shipped assets, with the text table's row of the first lesson replaced.
struct EditedTexts final : IAssets {
    EditedTexts(const IAssets* shipped, std::string lesson) : shipped(shipped), lesson(std::move(lesson)) {}

    std::optional<std::string> Read(std::string_view key) const override {
        std::optional<std::string> file = shipped->Read(key);
        if (key != "localization.csv" || !file) return file;
        const size_t row = file->find(std::string("\n") + FirstLesson + ",");
        if (row == std::string::npos) return file;
        const size_t header = file->find('\n');
        const auto languages = std::ranges::count(std::string_view(*file).substr(0, header), ',');
        std::string edited = std::string("\n") + FirstLesson;
        for (int i = 0; i < languages; ++i) edited += ",\"" + lesson + "\"";
        file->replace(row, file->find('\n', row + 1) - row, edited);
        return file;
    }
    bool HasPicture(std::string_view key) const override { return shipped->HasPicture(key); }

    const IAssets* shipped;
    std::string lesson;
};

/// The real first launch, which opens level 1 and its first lesson, in a window of each size that is pictured.
class FirstLevelTutorialLayout : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    void Launch(std::string lesson) {
        Options.Size = GetParam();
        Engine::Options game = app::DescribeGame();
        auto& install = game.Scenes.back().Install;
        install = [lesson = std::move(lesson), installGame = install](Container& container) {
            container.Bind<EditedTexts>(&container.Resolve<IAssets>(), lesson).As<IAssets>();
            installGame(container);
        };
        Start(std::move(game));
        Until(Bubble);
        Wait(1);
    }

    /// Window pixels per unit of the canvas.
    double Scale() const { return ToPixels({1, 0}).X - ToPixels({0, 0}).X; }

    /// In window pixels, from the top.
    double ListBottom() const {
        const auto& list = Resolve<WordSearchGridWordController>(WordSearchGridWordController::BindingName);
        double bottom = 0;
        for (const std::u16string& word : Resolve<gameplay_model::IGridWordsRemainingService>().RemainingWords()) {
            const Rect entry = list.EntryOf(word).WorldRect();
            bottom = std::max({bottom, ToPixels(entry.Min).Y, ToPixels(entry.Max).Y});
        }
        return bottom;
    }

    /// The lesson as the bubble shows it, in window pixels.
    Rect LessonText(std::string_view begins) const {
        for (const driver::Seen& text : Texts()) {
            if (text.Name.starts_with(begins)) return text.Area;
        }
        ADD_FAILURE() << "no text begins with " << begins;
        return {};
    }
};

// A long lesson grows toward the grid, never over the words that the player is asked to find.
TEST_P(FirstLevelTutorialLayout, ALongLessonLeavesTheWholeListAbove) {
    // Lines of the bubble's text are a little more than 1.2 times its size of 23.
    constexpr double ThreeLines = 3 * 23 * 1.2;
    Launch(LongLesson);
    const Rect text = LessonText("Words hide in the grid");
    ASSERT_GT(text.Size().Y, ThreeLines * Scale()) << "the lesson takes three lines or more";
    // As far below the list as a lesson of two lines has always been.
    EXPECT_GE(text.Min.Y - ListBottom(), 27 * Scale());
}

INSTANTIATE_TEST_SUITE_P(Windows, FirstLevelTutorialLayout,
                         testing::Values(Vec2{360, 780}, Vec2{450, 960}, Vec2{540, 1140}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.X, size.param.Y); });

}  // namespace
}  // namespace tessary::gameplay
