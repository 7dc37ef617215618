/*
 * Fills the sections of the rewards popup that show what the player can work towards: the next
 * achievement, the features still locked, and the next quiz. Each controller listens to its own
 * streams and, on each value, decides whether its section is active and rewrites its progress and
 * text. They share no state with one another. The two that depend on the save wait until loading
 * has completed.
 */
#include "ingame/rewards/internal/goal_sections.h"

#include "ingame/rewards/internal/rewards_section.h"
#include "levels/config/config_values.h"
#include "levels/user/user_save_data.h"
#include "meta/achievements/next_goal.h"
#include "meta/quiz/quiz_content.h"
#include "meta/quiz/quiz_progression.h"
#include "meta/quiz/quiz_save.h"

namespace tessary::ingame {
namespace {

// Shows the next goal when it is an achievement. A goal of the other kind, a mission, hides the
// section.
class InGameRewardsPopupNextGoalSectionController final : public AbstractController {
    void InitializeController() override {
        goals->NextAchievementOrMissionToComplete()
            .Subscribe([this](const std::optional<meta::AchievementOrMission>& goal) { Show(goal); })
            .AddTo(Disposable);
    }

    void Show(const std::optional<meta::AchievementOrMission>& goal) const {
        section->SetActive(goal && goal->Achievement);
        // Stops here when there is no achievement, since the lines below read through both the
        // optional goal and its Achievement.
        if (!section->IsActive()) return;
        const meta::TessaryAchievement& tier = *goal->Achievement;
        section->Set("icon", meta::IconInfoOf(tier.Type)->TypeSprite);
        section->SetDescription(achievements->GetAchievementName(tier) + "\n" + achievements->GetAchievementDesc(tier));
        // The steps come from the goal itself, whereas the achievements section asks the
        // controller for them.
        section->UpdateAchievementProgress(goal->CompletedSteps, tier);
    }

    Inject<InGameRewardsPopupSectionContentExposer> section{RewardsSectionId("NextGoal")};
    Inject<meta::AchievementAndDailyMissionSplashScreenShortcutController> goals;
    Inject<meta::AchievementsController> achievements;
};

/// The daily puzzle, the leaderboard and the quiz, each for as long as it is locked.
class InGameRewardsPopupUnlockSectionsController final : public AbstractController {
    void InitializeController() override {
        // Saves that arrive before loading has completed are dropped, not held back, so the
        // sections are first filled by a value that comes after it.
        saves->SkipUntil(*loadingCompleted)
            .Subscribe([this](const levels::UserSaveDataPtr& save) { Update(save->MaxLevelIndexCompleted()); })
            .AddTo(Disposable);
    }

    // Works on one number, the highest level index completed, and compares it with the unlock
    // level of each feature.
    void Update(int completed) const {
        const auto show = [&](const InGameRewardsPopupSectionContentExposer& section, const char* levelKey,
                              const char* textKey, bool offered = true) {
            // Read again at each update, so a changed config value takes effect with the next
            // save.
            const int unlockLevel = config->GetIntValue(levelKey);
            // With an unlock level of 20, a player at 19 sees the section with progress 19 of 20,
            // and at 20 it disappears. The comparison is strict because reaching the level is what
            // unlocks the feature.
            section.SetActive(offered && completed < unlockLevel);
            section.UpdateProgress(completed, unlockLevel);
            // The level is formatted by the localization before it goes into the text, so the
            // number follows the same rules as others on screen. Text and progress are written
            // even when the section is hidden.
            section.SetDescription(localization->Get(textKey, "*CLEAR THE LEVEL {0} TO UNLOCK IT!*",
                                                     localization->GetNumberStringFormat(unlockLevel)));
        };
        using namespace levels::DefaultConfigKeys;
        show(*dailyPuzzle, DailyPuzzleMinLevel, "InGame_Rewards_Popup_Daily_Puzzle_Unlock_Text");
        show(*leaderboard, GameServiceLeaderboardUnlockMinLevelCompleted,
             "InGame_Rewards_Popup_Leaderboard_Unlock_Text");
        // The quiz alone has a second condition: where the language has no quiz, the section stays
        // hidden however low the level, so that it does not promise something the player cannot
        // get.
        show(*quiz, QuizMinLevel, "InGame_Rewards_Popup_Quiz_Unlock_Text", quizzes->QuizAvailableForLanguage() == true);
    }

    Inject<InGameRewardsPopupSectionContentExposer> dailyPuzzle{RewardsSectionId("DailyPuzzleUnlock")};
    Inject<InGameRewardsPopupSectionContentExposer> leaderboard{RewardsSectionId("LeaderboardUnlock")};
    Inject<InGameRewardsPopupSectionContentExposer> quiz{RewardsSectionId("QuizUnlock")};
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<levels::ILastUserSaveDataStream> saves;
    Inject<levels::IConfigValuesService> config;
    Inject<meta::IQuizAvailableService> quizzes;
    Inject<framework::ILocalizationManager> localization;
};

// Shows how far the player is from the next quiz, as long as there is one to unlock and quizzes
// are available.
class InGameRewardsPopupNextQuizSectionController final : public AbstractController {
    void InitializeController() override {
        // Either save can change the answer, so both trigger the same update. Their values are
        // thrown away and Update asks the services afresh. SkipUntil comes after Merge and so
        // holds back both sources.
        Merge(saves->AsUnit(), quizSaves->CurrentSave().AsUnit())
            .SkipUntil(*loadingCompleted)
            .Subscribe([this] { Update(); })
            .AddTo(Disposable);
    }

    void Update() const {
        const std::optional<meta::QuizProgression> next = progression->GetNextQuizToUnlockProgression();
        section->SetActive(next && quizzes->QuizAvailable() == true);
        // With no next quiz the section has just been hidden, and there is nothing to read for its
        // progress. When a quiz exists but is not available, the hidden section is still filled.
        if (!next) return;
        section->UpdateProgress(next->CurrentProgress, next->TotalSteps);
        // The text names the level to clear, while the bar above counts steps, so the two numbers
        // need not match.
        section->SetDescription(localization->Get("InGame_Rewards_Popup_Next_Quiz_Text",
                                                  "*CLEAR THE LEVEL {0} TO PLAY THE NEXT QUIZ*",
                                                  localization->GetNumberStringFormat(next->LevelIndex)));
    }

    Inject<InGameRewardsPopupSectionContentExposer> section{RewardsSectionId("NextQuiz")};
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<levels::ILastUserSaveDataStream> saves;
    Inject<meta::ICurrentQuizSaveController> quizSaves;
    Inject<meta::IQuizProgressionService> progression;
    Inject<meta::IQuizAvailableService> quizzes;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace

// The controllers are local to this file, so this function is how they get into a container. None
// is bound under an interface, as they act through their subscriptions alone.
void InstallGoalSections(Container& container) {
    BindController<InGameRewardsPopupNextGoalSectionController>(container);
    BindController<InGameRewardsPopupUnlockSectionsController>(container);
    BindController<InGameRewardsPopupNextQuizSectionController>(container);
}

}  // namespace tessary::ingame
