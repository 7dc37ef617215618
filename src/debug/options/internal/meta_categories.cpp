/*
 * Defines the panel's pages for achievements, avatars, the leaderboard, lexical IQ, missions and
 * quizzes. Rows either go to an injected service or edit a member that the category keeps as an
 * argument for a later operation. Those members live only as long as the category, and an edit
 * does not reach the game until an operation reads them. Two categories depend on services that
 * may be absent, and then return no options, which keeps their page out of the panel.
 */
#include "debug/cheats/cheat_controllers.h"
#include "debug/cheats/mission_cheats.h"
#include "debug/fake-users/fake_users.h"
#include "debug/options/internal/categories.h"
#include "leaderboard/profile/profile.h"
#include "leaderboard/tutorials/leaderboard_tutorials.h"
#include "meta/achievements/achievements_debug.h"
#include "meta/collections/avatars.h"
#include "meta/iq/lexical_iq.h"
#include "meta/missions/running_mission.h"

namespace tessary::debug {
namespace {

class AchievementsCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "Achievements"; }

    OptionList GetOptions() override {
        // Checked before Call, whose lambda would otherwise dereference an absent controller when
        // the row is run.
        if (!achievements) return {};
        return {Call("SetCompletedAchievementsAsNonCollected", achievements,
                     &meta::IDebugConsoleAchievementsController::SetCompletedAchievementsAsNonCollected)};
    }

    InjectOptional<meta::IDebugConsoleAchievementsController> achievements;
};

class AvatarCollectionCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "Avatar Collection"; }

    OptionList GetOptions() override {
        using Avatars = meta::IDebugConsoleCollectionController;
        // The fields are bound by reference, and the operations read them at the moment they run.
        // Setting the category index to 2 and then running SetAvatarCollectionCategoryComplete
        // passes 2 to the controller.
        return {
            Field("AvatarCollectionCategoryIndex", category),
            Field("AvatarCollectionCategoryVisibility", visibility),
            Field("AvatarCollectionItemIndex", item),
            Field("AvatarCollectionItemProgress", progress),
            Call("ResetAvatarCollectionDefault", avatars, &Avatars::ResetCollectionSave),
            Operation("ResetAvatarCollectionCategoryItems",
                      [this] { avatars->ResetCollectionCategoryItemsDefault(category); }),
            Operation("SetAvatarCollectionCategoryComplete",
                      [this] { avatars->SetCollectionCategoryComplete(category); }),
            Operation("SetCollectionAvatarCategoryVisibility",
                      [this] { avatars->SetCollectionCategoryVisibility(category, visibility); }),
            Operation("SetAvatarCollectionItemProgress",
                      [this] { avatars->SetCollectionCategoryItemProgress(category, item, progress); }),
            Operation("GetRandomCategoryAndItemAvatar", [this] { Select(draws->DrawFragment(CanGrow)); }),
            Operation("IncrementRandomCategoryAndItemAvatar",
                      [this] {
                          // Unlike the row before it, this one also asks for an increment of 1.
                          // Both leave the drawn item in the fields, so that the next operation
                          // works on it.
                          Select(draws->GetFragmentAndIncrement(CanGrow, 1,
                                                                meta::CollectionIncrementReason::DebugConsole));
                      }),
        };
    }

    /// Shows the drawn item in the fields.
    void Select(const meta::AvatarFragmentDrawService::Drawn& drawn) {
        // The throw comes before the assignments, so a failed draw leaves the fields as they were.
        // DebugConsoleController::Apply catches it and logs it under the option's name.
        if (!drawn.IsOk()) throw std::runtime_error(drawn.UnsafeGetErr().Message());
        const meta::AvatarFragment fragment = drawn.UnsafeUnwrap();
        category = fragment.Category->Index;
        visibility = fragment.Category->IsVisible;
        item = fragment.ItemIndex;
        progress = fragment.Category->Items.at(item).Progress;
    }

    // The filter for both draws: a category that is closed or already completed does not qualify.
    static bool CanGrow(const meta::CollectionCategoryInfo& candidate) {
        return candidate.IsOpen() && !candidate.IsCompleted();
    }

    // Until edited or drawn, the operations address category 0 and item 0, with visibility on and
    // progress 0.
    int category = 0;
    bool visibility = true;
    int item = 0;
    int progress = 0;

    Inject<meta::IDebugConsoleCollectionController> avatars{meta::CollectionType::Avatar};
    Inject<meta::AvatarFragmentDrawService> draws;
};

class LeaderboardCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "Leaderboard"; }

    OptionList GetOptions() override {
        using Tutorials = leaderboard::IDebugConsoleLeaderboardTutorialService;
        // At about three seconds a user, ten users keep a run going for some thirty seconds.
        constexpr int usersPerRun = 10;
        // One absent service hides the whole page, the rows of the others included, so that no row
        // below has to test its own. The profile tutorial's service is a required one and needs no
        // check.
        if (!fakeId || !fakeUsers || !tutorials) return {};
        // GenerateFakeUsers does not wait for its run to finish, so the outcome shown for it
        // covers only the start. Meanwhile the FakeUserGameId row reads the id of the user being
        // made.
        return {
            Property<std::string>(
                "FakeUserGameId", [this] { return fakeId->FakeUserGameId(); },
                [this](const std::string& id) { fakeId->SetFakeUserGameId(id); }),
            Call("ResetFakeId", fakeId, &FakeUserGameIdProvider::Reset),
            Operation("GenerateFakeUsers", [this] { fakeUsers->CreateFakeUsers(usersPerRun).Forget(); }),
            Call("SetLeaderboardTutorialNotDisplayed", tutorials, &Tutorials::SetLeaderboardShown, false),
            Operation("SetProfileTutorialNotDisplayed", [this] { profileTutorial->SetTutorialShown(false); }),
            Call("SetInGameHeaderTutorialNotDisplayed", tutorials, &Tutorials::SetInGameHeaderLeaderboardButtonShown,
                 false),
        };
    }

    InjectOptional<FakeUserGameIdProvider> fakeId;
    InjectOptional<DebugConsoleFakeScoreController> fakeUsers;
    InjectOptional<leaderboard::IDebugConsoleLeaderboardTutorialService> tutorials;
    Inject<leaderboard::IDebugConsoleProfileTutorialService> profileTutorial;
};

class LexicalIQCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "Lexical IQ"; }

    OptionList GetOptions() override {
        // Each run of the row makes one call, so going back several days takes as many runs.
        return {Operation("PushHistoryOneDayToThePast", [this] { history->PushHistoryOneDayToThePast(); })};
    }

    Inject<meta::IDebugConsoleLexicalIQController> history;
};

class MissionsCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "Missions"; }

    OptionList GetOptions() override {
        using Missions = IDebugConsoleMissionController;
        using enum meta::MissionV2Type;
        // Each type row carries its enumerator as a copied argument, so a new mission type needs a
        // row of its own to be reachable here. SetCompletedSteps is read back from the controller
        // after an edit, and so shows the count that it reports.
        return {
            Property<int>(
                "SetCompletedSteps", [this] { return missions->GetCompletedSteps(); },
                [this](int stepCount) { missions->SetCompletedSteps(stepCount); }),
            Call("ResetMission", missions, &Missions::ResetMission),
            Call("ResetCollectedSteps", missions, &Missions::ResetCollectedSteps),
            Call("SetMissionAsFindSpecificLengthWords", missions, &Missions::SetMissionType, FindSpecificLengthWords),
            Call("SetMissionAsCollectBonusWords", missions, &Missions::SetMissionType, CollectBonusWords),
            Call("SetMissionAsCompleteLevels", missions, &Missions::SetMissionType, CompleteLevels),
            Call("SetMissionAsPlayDuration", missions, &Missions::SetMissionType, PlayDuration),
            Call("SetMissionAsCollectStars", missions, &Missions::SetMissionType, CollectStars),
            Call("SetMissionAsCollectCrescentMoons", missions, &Missions::SetMissionType, CollectCrescentMoons),
            Call("SetGiftTutorialAsNotShown", missions, &Missions::SetGiftTutorialAsNotShown),
        };
    }

    Inject<IDebugConsoleMissionController> missions;
};

class QuizCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "Quiz"; }

    OptionList GetOptions() override {
        // QuizIndex and Rewarded only fill the two members; the SetQuizRewarded row sends them
        // together. With 3 and true entered, it calls save->SetQuizRewarded(3, true). RewardedQuiz
        // turns its count into text, since ReadOnly takes a getter of strings.
        return {
            Call("ClearQuizSaveData", save, &IDebugConsoleQuizSaveController::ClearQuizSave),
            Property<int>(
                "NbQuizCompleted", [this] { return save->GetNbQuizSeen(); },
                [this](int nbQuiz) { save->SetMaxQuizIndexSeen(nbQuiz); }),
            Field("QuizIndex", quizIndex),
            Field("Rewarded", rewarded),
            Operation("SetQuizRewarded", [this] { save->SetQuizRewarded(quizIndex, rewarded); }),
            ReadOnly("RewardedQuiz", [this] { return std::to_string(save->GetNbQuizRewarded()); }),
        };
    }

    // Running SetQuizRewarded without an edit passes quiz 0 and false.
    int quizIndex = 0;
    bool rewarded = false;
    Inject<IDebugConsoleQuizSaveController> save;
};

}  // namespace

// Categories with optional services are bound here like the others; their GetOptions decides
// later, when the pages are built, whether a page appears.
void BindMetaCategories(Container& container) {
    BindCategories<AchievementsCategory, AvatarCollectionCategory, LeaderboardCategory, LexicalIQCategory,
                   MissionsCategory, QuizCategory>(container);
}

}  // namespace tessary::debug
