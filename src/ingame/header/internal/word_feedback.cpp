/*
 * Answers the player's words in two ways: a bubble that mirrors the last word set, and a
 * congratulation title played on a timeline. Begin, Validate and Cancel all empty the bubble. The
 * congratulation is a task that a flag keeps from overlapping itself, and its titles come round in
 * a fixed order.
 */
#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "ingame/header/level_display.h"
#include "ingame/internal/installers.h"
#include "platform/engine/timeline.h"
#include "platform/text/strings.h"

namespace tessary::ingame {
namespace {

class WordSearchWordPreviewController final : public IWordSearchWordPreview {
public:
    const std::u16string& Word() const override { return word; }
    // The word is kept as UTF-16 for Word and turned into UTF-8 just for the text on screen.
    void SetWord(std::u16string value) override {
        word = std::move(value);
        bubble->SetText(ToUtf8(word));
    }
    void SetBackGroundColor(Color color) override { bubble->SetColor(color); }

    void Begin() override { SetWord({}); }
    void Validate(gameplay_model::WordType) override { SetWord({}); }
    void Cancel() override { SetWord({}); }

private:
    std::u16string word;
    Inject<Text> bubble{"InGame/WordPreview"};
};

class InGameCongratulationController final : public AbstractController, public IInGameCongratulationController {
public:
    void LaunchCongratulationsTextAndTimeline() override {
        // A call during the cooldown is dropped, not queued, and does not use up a title.
        if (!cooldownInProgress) Congratulate(Token()).Forget();
    }

private:
    static constexpr int TitleCount = 25;
    static constexpr double CooldownDuration = 2;

    void InitializeController() override { timeline->EvaluateTime(0); }

    Task<> Congratulate(CancellationToken token) {
        // Set before the first co_await, so that a second call in the same frame already finds it.
        cooldownInProgress = true;
        title->SetText(localization->Get(Format("GridCompletedTitle_{0}", nextTitle)));
        // Goes from 0 to 24 and round again: after 24, (24 + 1) % 25 gives 0. The number is part
        // of the text's key, so TitleCount has to match the texts that exist.
        nextTitle = (nextTitle + 1) % TitleCount;
        co_await timeline->PlayAsync(token);
        co_await Delay(CooldownDuration, token);
        cooldownInProgress = false;
    }

    int nextTitle = 0;
    bool cooldownInProgress = false;
    Inject<Text> title{"InGame/UI/CongratulationsText"};
    Inject<Timeline> timeline{"InGame/Timelines/Congratulations"};
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace

void InstallWordFeedback(Container& container) {
    container.Bind<WordSearchWordPreviewController>().As<IWordSearchWordPreview, gameplay_model::IWordPreview>();
    BindController<InGameCongratulationController, IInGameCongratulationController>(container);
}

}  // namespace tessary::ingame
