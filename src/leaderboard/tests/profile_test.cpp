/*
 * Plays the player profile through the running game: the first naming and the pack that follows
 * it, later renames, the choice of an avatar, and visits where the backend fails, stalls or is
 * off. The fixture's helpers start the game, open the profile from the home menu and read the
 * state of named scene items, while faults and canned replies are given to the backend by request
 * path. Options have to be set before the launch, and faults and replies before the tap or key
 * that sends the request. Errors that a scenario provokes are collected with TakeErrors.
 */
#include "leaderboard/profile/profile.h"

#include <gmock/gmock.h>

#include "debug/cheats/cheat_streams.h"
#include "economy/reveal/animation_rewards.h"
#include "economy/testing/economy_test.h"
#include "leaderboard/profile/profile_picture.h"
#include "leaderboard/profile/user_info.h"
#include "leaderboard/tests/leaderboard_test.h"
#include "levels/config/default_config_keys.h"
#include "menus/home/home_feature.h"
#include "meta/collections/avatars.h"
#include "services/local_services.h"

namespace tessary::leaderboard {
namespace {

using services::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr const char* NamePopup = "ProfileUserNameTutorial";
constexpr const char* SetName = "/UserProfile/SetUserName";
constexpr const char* SetPicture = "/UserProfile/SetUserPicture";
constexpr const char* UnknownError = "Something went wrong. Please try again later.";
constexpr const char* HomeBadge = "SplashMenu/ProfilePicto";

class Profile : public economy::EconomyTest {
protected:
    auto& Tutorial() const { return Resolve<IProfileSetNameThenWelcomePackTutorialService>(); }
    auto& Avatars() const { return Resolve<meta::IDebugConsoleCollectionController>(meta::CollectionType::Avatar); }
    std::string Name() const { return Item("ProfileMenu/Name").Get("text").AsString(); }
    std::string Picture(const char* id = "ProfileMenu/Picture") const { return Item(id).Get("avatar").AsString(); }
    // One of "Selected", "Completed", "Started" or "NotStarted" in the scenarios below.
    std::string Tile(const std::string& id) const { return Item("Avatar/" + id).Get("visualState").AsString(); }

    /// The profile is unlocked, and the home menu no longer points at it.
    void LaunchUnlocked() {
        Options.Config["profile_unlock_level"] = "0";
        Start();
        // The key ends in the language, so this covers a game running in en_US. It is written
        // between the start and the wait for the home menu.
        PrefsHelper::SetAndSaveInt(menus::ProfileTutorialShownKey + std::string("_en_US"), 1);
        Until("SplashMenu");
        Wait(2);
    }

    void OpenProfile() {
        TapWhenReady("SplashMenu/ProfileButton");
        Until("ProfileMenu");
    }

    // Marks the naming as already shown before the profile opens, so that the visit goes straight
    // to the menu and not to the name popup.
    void OpenProfileAsRegular() {
        LaunchUnlocked();
        Tutorial().SetTutorialAlreadyShown();
        OpenProfile();
        WaitUntilIdle();
    }

    // The first second lets the last action take effect; without it, a back button that is still
    // tappable from before would end the wait at once. The fatal assertion returns from this
    // helper only, so the calling test goes on after a failure.
    void WaitUntilIdle() {
        Wait(1);
        ASSERT_TRUE(StepUntil([this] { return CanTap("ProfileMenu/BackButton"); }));
    }

    void GoHome() {
        Back();
        Until("SplashMenu");
        Wait(2);
    }

    // A newline at the end of the keys submits the name. Without one the edit stays open, for the
    // caller to submit or abandon.
    void Rename(const std::string& keys) {
        Tap("ProfileMenu/EditNameButton");
        Wait(0.3);
        Type(keys);
    }

    // A wrong text is reported without stopping, so the popup is still closed and later steps meet
    // the expected screen.
    void DismissError(const std::string& text) {
        Until("ProfileError");
        EXPECT_TRUE(Shows(text)) << text;
        Back();
        Wait(1);
    }
};

TEST_F(Profile, TheDefaultIdentityDependsOnlyOnTheUserId) {
    Launch();
    const auto& defaults = Resolve<ProfileDefaultUserInfoService>();
    // The last id hashes to 2147483648, which needs the unsigned type: as a signed 32-bit number
    // it would be negative.
    const std::pair<const char*, uint32_t> hashes[] = {
        {"", 371857150}, {"a", 372029373}, {"zoé😀", 615553079}, {"onhd0sx7216q1f", 0x80000000}};
    for (const auto& [id, hash] : hashes) EXPECT_EQ(defaults.UserIdRandomInt(id), hash) << id;
    // Both generated names end in the last four digits of the hash: 2147483648 gives 3648, and
    // 372029373 gives 9373.
    EXPECT_EQ(defaults.GetDefaultProfileName("onhd0sx7216q1f"), "Player3648");
    EXPECT_EQ(defaults.GetBadBehaviourProfileName("a"), "Anonymous9373");
    EXPECT_EQ(defaults.GetDefaultProfilePictureId("a"), "Default_06");

    // With no default avatars left to pick from, the hash no longer decides and the first id is
    // the fallback.
    Resolve<meta::ICollectionService>(meta::CollectionType::Avatar).Load({{{.Identifier = "Default", .Items = {}}}});
    EXPECT_EQ(defaults.GetDefaultProfilePictureId("a"), "Default_01");
}

TEST_F(Profile, LevelFifteenLeadsToANameAndTheWelcomePackOnce) {
    Launch();
    // The level is set in a running game, then the relaunch makes the game start from it.
    Resolve<debug::IDebugConsoleLastCompletedLevelIdController>().SetLastLevelIndex(15);
    Relaunch();
    PlayUntil("ProfileNamePopup");
    Until(NamePopup);
    // The field starts empty although the menu behind already shows a generated name, so the
    // player is not offered that one.
    EXPECT_EQ(Item("ProfileNamePopup/Name").Get("text").AsString(), "");
    EXPECT_TRUE(Name().starts_with("Player"));

    // Both names get the same message and leave the popup open, but by different ways: one letter
    // is too short and is stopped in the game, while the other is sent and refused. Hence the
    // single logged error below.
    for (const char* refused : {"R\n", "Big Idiot\n"}) {
        Type(refused);
        Wait(1);
        EXPECT_EQ(Popup(), NamePopup);
        EXPECT_TRUE(Shows("This name can’t be used."));
    }
    EXPECT_THAT(TakeErrors(), SizeIs(1));  // The backend's refusal.

    // Subscribed before the save, because the reveal starts as a result of it.
    const Recorder reveals(Resolve<IObservable<economy::AnimationRewardsStatus>>());
    Type("Zoé");
    Tap("ProfileNamePopup/Save");
    WaitUntilIdle();
    EXPECT_THAT(reveals.Values,
                Contains(economy::AnimationRewardsStatus{economy::AnimationSource::Profile,
                                                         economy::AnimationType::AvatarCommonMultiple, true}));
    EXPECT_EQ(Name(), "Zoé");
    EXPECT_TRUE(Tutorial().TutorialAlreadyShown());

    int fragments = 0;
    int completed = 0;
    const auto& categories = Resolve<meta::ICollectionService>(meta::CollectionType::Avatar).GetCollection().Categories;
    // The first category is left out. A completed avatar counts with its full target, any other
    // with its progress: one finished avatar of three pieces and three loose pieces elsewhere
    // would make 6 fragments and 1 completed.
    for (const auto& category : std::span(categories).subspan(1)) {
        for (const auto& item : category.Items) {
            fragments += item.IsCompleted() ? static_cast<int>(item.Target) : item.Progress;
            completed += item.IsCompleted();
        }
    }
    EXPECT_EQ(fragments, 6);
    EXPECT_EQ(completed, 1);
    GoHome();
    EXPECT_FALSE(IsVisible(HomeBadge));
}

TEST_F(Profile, ANetworkFailureClosesTheNamePopupAndItComesBackNextTime) {
    LaunchUnlocked();
    for (const Fault fault : {Fault::Unavailable, Fault::Garbage}) {
        EXPECT_TRUE(IsVisible(HomeBadge));
        // Only the naming request fails; the profile itself still loads, so the popup can open.
        // The second round also proves that the first failure left both the badge and the popup in
        // place.
        Services().SetFault(fault, SetName);
        OpenProfile();
        Until(NamePopup);
        Type("Robin\n");
        DismissError(UnknownError);
        WaitUntilIdle();
        EXPECT_FALSE(Tutorial().TutorialAlreadyShown());
        GoHome();
    }
    TakeErrors();  // The failed requests.
}

TEST_F(Profile, TheBackKeyDeclinesTheNamePopupUntilTheNextVisit) {
    LaunchUnlocked();
    OpenProfile();
    Until(NamePopup);
    Type("Robin");
    Back();
    // The popup decides what the back key does: its field keeps the keyboard until the popup has gone.
    const Node field = Item("ProfileNamePopup/Name");
    EXPECT_TRUE(field.Get("editing").AsBool());
    EXPECT_EQ(field.Get("text").AsString(), "Robin");
    // The player's choice, which no error follows.
    WaitUntilIdle();
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(Tutorial().TutorialAlreadyShown());
    // The typed text was dropped, not saved on the way out.
    EXPECT_THAT(Services().Requests(SetName), SizeIs(0));
    GoHome();

    // A save under way is let finish; its answer closes the popup.
    OpenProfile();
    Until(NamePopup);
    // The slow answer keeps the save in flight while the back key arrives.
    Services().SetFault(Fault::Slow, SetName);
    Type("Zoé\n");
    Back();
    EXPECT_TRUE(StepUntil([this] { return Popup() != NamePopup; }));
    WaitUntilIdle();
    EXPECT_EQ(Name(), "Zoé");
    EXPECT_TRUE(Tutorial().TutorialAlreadyShown());
}

TEST_F(Profile, ANamedPlayerWithEveryAvatarOnlyConfirmsTheName) {
    OpenProfileAsRegular();
    Rename("Robin\n");
    WaitUntilIdle();
    GoHome();
    // Puts the player back before the naming while the name "Robin" stays, a state in which the
    // popup has a name to confirm.
    Resolve<IDebugConsoleProfileTutorialService>().SetTutorialShown(false);
    for (const auto& category :
         Resolve<meta::ICollectionService>(meta::CollectionType::Avatar).GetCollection().Categories)
        Avatars().SetCollectionCategoryComplete(category.Index);

    OpenProfile();
    Until(NamePopup);
    // A name chosen earlier is filled in, so Save works without typing.
    EXPECT_EQ(Item("ProfileNamePopup/Name").Get("text").AsString(), "Robin");
    Tap("ProfileNamePopup/Save");
    WaitUntilIdle();
    EXPECT_TRUE(Tutorial().TutorialAlreadyShown());
    // With all avatars complete the pack has nothing to add. It is skipped with this error, and
    // the naming still counts as done.
    EXPECT_THAT(TakeErrors(), ElementsAre("Try to show welcome pack when collection completed"));
}

TEST_F(Profile, TheNameAndTheAvatarChangeAndPersist) {
    LaunchUnlocked();
    Tutorial().SetTutorialAlreadyShown();
    // A progress of -1 completes the item. The second avatar gets 2 of its 3 pieces, and the third
    // is left untouched, which gives one tile in each state.
    Avatars().SetCollectionCategoryItemProgress(1, 0, -1);
    Avatars().SetCollectionCategoryItemProgress(1, 1, 2);
    OpenProfile();
    WaitUntilIdle();
    const std::string first = Picture();
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_THAT((std::array{Tile(first), Tile("Pets_01"), Tile("Pets_02"), Tile("Pets_03")}),
                ElementsAre("Selected", "Completed", "Started", "NotStarted"));
    EXPECT_TRUE(Shows("2/3"));
    EXPECT_FALSE(CanTap("Avatar/Pets_02") || CanTap("Avatar/" + first));

    Tap("Avatar/Pets_01");
    WaitUntilIdle();
    EXPECT_THAT((std::array{Tile(first), Tile("Pets_01")}), ElementsAre("Completed", "Selected"));
    // The other way to rename: a tap on the name itself, and the button in place of the newline.
    // The tags in the name must come back as plain text, also after the relaunch.
    Tap("ProfileMenu/Name");
    Type("<b>Robin</b>");
    Tap("ProfileMenu/SubmitNameButton");
    WaitUntilIdle();
    GoHome();
    EXPECT_EQ(Picture("SplashMenu/ProfilePicture"), "Pets_01");

    meta::AvatarSetNewAvatarUnlockService::SetNewAvatarUnlocked(true);
    Relaunch();
    Until(HomeBadge);
    OpenProfile();
    WaitUntilIdle();
    EXPECT_TRUE(Shows("<b>Robin</b>"));
    EXPECT_EQ(Tile("Pets_01"), "Selected");
}

TEST_F(Profile, ARenameThatIsDroppedOrRefusedRestoresTheName) {
    OpenProfileAsRegular();
    const std::string name = Name();
    // The menu is checked too, since a back key that abandons an edit must not leave the profile
    // as well.
    const auto expectUnchanged = [&] {
        WaitUntilIdle();
        EXPECT_EQ(Menu(), "ProfileMenu");
        EXPECT_EQ(Name(), name);
    };

    Rename("Robin");
    Back();
    expectUnchanged();
    Rename("Robin");
    // A tap elsewhere abandons the edit, like the back key above.
    Tap(Vec2{270, 800});
    expectUnchanged();
    // Submitting without a new name is no error: the old one quietly stays.
    for (const char* keys : {"\b\n", "\n"}) {
        Rename(keys);
        expectUnchanged();
    }
    // 1 and 16 characters, just outside the limits of 2 and 15.
    for (const char* keys : {"R\n", "0123456789abcdef\n"}) {
        Rename(keys);
        DismissError("Your name must be 2 to 15 characters long.");
        expectUnchanged();
    }
    // Must stand before the next rename, the first one here that reaches the backend.
    EXPECT_THAT(Services().Requests(SetName), SizeIs(0));

    Rename("Big Idiot\n");
    DismissError(UnknownError);
    expectUnchanged();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[ProfileMenu-ChangeName]")));

    Services().SetFault(Fault::Unavailable, SetName);
    Rename("Robin\n");
    DismissError(UnknownError);
    expectUnchanged();
    TakeErrors();  // The failed request.
}

TEST_F(Profile, ARefusedAvatarKeepsTheOldPicture) {
    OpenProfileAsRegular();
    const std::string picture = Picture();
    // The selected tile cannot be tapped, so the choice depends on the picture that this user was
    // given.
    const std::string other = picture == "Default_01" ? "Avatar/Default_02" : "Avatar/Default_01";
    // An inner status of 18 has its own message, 2 is passed over without a popup, and a reply
    // that is not JSON gives the general error. The old picture stays selected each time.
    const std::pair<const char*, std::string> replies[] = {
        {R"({"s":1,"r":{"s":18}})", "This avatar can’t be used. Please choose another."},
        {R"({"s":1,"r":{"s":2}})", ""},
        {"garbage", UnknownError}};
    for (const auto& [reply, message] : replies) {
        Services().AnswerOnce(SetPicture, reply);
        Tap(other);
        if (!message.empty()) DismissError(message);
        WaitUntilIdle();
        EXPECT_EQ(Picture(), picture);
        EXPECT_EQ(Tile(picture), "Selected");
    }
    // One request for each tap: a failed choice does not block the next.
    EXPECT_THAT(Services().Requests(SetPicture), SizeIs(3));
    TakeErrors();  // The unreadable reply.
}

TEST_F(Profile, WithoutABackendTheButtonIsQuietAndTheMenuIsLeft) {
    Options.Services = "off";
    LaunchUnlocked();
    EXPECT_EQ(Popup(), "");
    EXPECT_TRUE(Item("SplashMenu/ProfilePicture").Get("loaded").AsBool());
    OpenProfile();
    // Closing the error is enough to leave the profile; no second back key is sent.
    DismissError(UnknownError);
    Until("SplashMenu");
    Wait(1);
    TakeErrors();  // The failed requests.
}

TEST_F(Profile, ASlowProfileIsAwaitedAndABrokenOneEndsTheVisit) {
    LaunchUnlocked();
    Tutorial().SetTutorialAlreadyShown();
    for (const Fault fault : {Fault::Silent, Fault::Garbage}) {
        // Without a path the fault covers the other requests too. The relaunch makes the game load
        // the profile anew under it.
        Services().SetFault(fault);
        Relaunch();
        OpenProfile();
        // A silent server sends nothing to react to, so the error has to wait for the game's own
        // time-out.
        ASSERT_TRUE(StepUntil([this] { return Popup() == "ProfileError"; }, 120));
        DismissError(UnknownError);
        Until("SplashMenu");
    }

    // No relaunch here: a failed load is not kept, and the next visit asks again.
    Services().SetFault(Fault::Slow, "/UserProfile");
    OpenProfile();
    WaitUntilIdle();
    EXPECT_TRUE(Name().starts_with("Player"));
    TakeErrors();  // The failed requests.
}

// Scores and the home menu queue behind the profile's login: it is their failure too, so the player waits for one
// time-out, not one per caller. Until the profile has loaded, the back key leads home at once.
TEST_F(Profile, ASilentServerCostsOneTimeOutOrNoneAfterTheBackKey) {
    Options.Config[levels::DefaultConfigKeys::GameServiceLeaderboardUnlockMinLevelCompleted] = "0";
    LaunchUnlocked();
    Tutorial().SetTutorialAlreadyShown();
    const auto score = [this](int stars) {
        Book(economy::CurrencyType::Stars, stars, economy::CurrencyUpdateReason::EndGameStars);
        Wait(1);
    };
    // This score is sent while the server still answers; the next two meet the silence, one before
    // the relaunch and one after it.
    score(1);
    Services().SetFault(Fault::Silent);
    score(2);
    Relaunch();
    score(3);
    OpenProfile();
    // The limit is meant for a single time-out; waiting for the queued callers one after another
    // would overrun it.
    EXPECT_TRUE(StepUntil([this] { return Popup() == "ProfileError"; }, 30.5));
    DismissError(UnknownError);
    Until("SplashMenu");

    OpenProfile();
    Wait(1);
    // Watched for 35 seconds, longer than the 30.5 allowed above, so a late time-out of the
    // abandoned visit would still be noticed.
    ExpectBackLeadsHomeAndNothingFollows(*this, 35);
    TakeErrors();  // The requests given up.
}

TEST_F(Profile, LeavingByTheShopEndsTheVisit) {
    OpenProfileAsRegular();
    const std::string other = Picture() == "Default_01" ? "Avatar/Default_02" : "Avatar/Default_01";
    Tap("ForegroundMenu/ShopButton");
    Until("ShopMenu");
    GoHome();
    OpenProfile();
    WaitUntilIdle();
    Tap(other);
    WaitUntilIdle();
    // Exactly one: a handler left over from the visit that the shop ended would send the choice
    // twice.
    EXPECT_THAT(Services().Requests(SetPicture), SizeIs(1));
}

TEST_F(Profile, OnlyAnAvatarsIdNamesAPicture) {
    Launch();
    const auto& picture = Item("SplashMenu/ProfilePicture").Component<ProfilePictureContainerExposer>();
    for (const char* id : {"coin", "../icons/coin", "http://127.0.0.1/a.png", "Pets_99"}) {
        // A valid picture comes first, so the empty result below shows that the bad id cleared it
        // and that no earlier picture remains.
        picture.SetImage("Pets_01");
        picture.SetImage(id);
        EXPECT_EQ(picture.Get("avatar").AsString(), "");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(id)));
    }
}

}  // namespace
}  // namespace tessary::leaderboard
