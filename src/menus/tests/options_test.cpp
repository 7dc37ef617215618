/*
 * Checks the option switches, language panel and outside links in the real game. Settings are
 * changed through the menus or the preferences, and a restart shows what was saved. Services such
 * as ads and consent are replaced through StartAtHome where a test has to control them, and the
 * desktop shell records what the links opened or shared.
 */
#include <nlohmann/json.hpp>

#include "ads/ad_streams.h"
#include "framework/localization/localization_manager.h"
#include "menus/tests/menus_game_test.h"
#include "platform/device/desktop_device.h"
#include "platform/engine/services.h"

namespace tessary::menus {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class OptionsTest : public MenusGameTest {
protected:
    std::string Language() const { return Resolve<framework::ILocalizationManager>().GetLanguage(); }

    // Needs the language panel to be open. It ends with a plain tap, because the two answers lead
    // to different places and the caller has to wait for the right one.
    void AnswerLanguage(int row, std::string_view button) {
        Click("LanguagePanelMenu/Row@" + std::to_string(row));
        Until("ConfirmChangeLanguage");
        Tap(button);
    }
};

TEST_F(OptionsTest, SwitchesLastAndSilenceTheGame) {
    StartAtHome();
    OpenOptions();
    for (const char* id : {"OptionsMenu/ToggleMusicButton", "OptionsMenu/ToggleSoundEffectsButton",
                           "OptionsMenu/ToggleVibrationsButton"}) {
        Click(id);
    }
    Restart();
    Until("SplashMenu");
    // Gives the music time to start, so its absence shows that the switch was saved and not that
    // the check came too early.
    Wait(3);
    EXPECT_FALSE(Preferences().VibrationsToggled().Value().Toggled);
    EXPECT_FALSE(Resolve<IAudio>().IsPlaying("music"));
    EXPECT_EQ(Resolve<IAudio>().Volume(AudioGroup::Effects), 0);
}

TEST_F(OptionsTest, AnAdSilencesTheGameAndItsEndRestoresOnlyWhatIsSwitchedOn) {
    const Subject<ads::IWantToShowRewardedStream> video;
    const Subject<ads::IAdRewardedResultStream> result;
    StartAtHome([&](Container& container) {
        // The game's own streams have to go first, so that the ad events come from the subjects
        // held by the test.
        container.Unbind<ads::IWantToShowRewardedStream>();
        container.Unbind<ads::IAdRewardedResultStream>();
        container.BindValue(video).As<ads::IWantToShowRewardedStream>();
        container.BindValue(result).As<ads::IAdRewardedResultStream>();
    });
    Preferences().SoundEffectsToggled().Set({false});
    const IAudio& audio = Resolve<IAudio>();

    video.OnNext(ads::RewardedAdSourceType::InGameAd);
    EXPECT_FALSE(audio.IsPlaying("music"));
    // A skipped video ends the silence too. The music returns, but the effects stay at 0 because
    // they were switched off before the ad.
    result.OnNext({ads::RewardedAdSourceType::InGameAd, ads::AdRewardedResultType::Skipped});
    EXPECT_TRUE(audio.IsPlaying("music"));
    EXPECT_EQ(audio.Volume(AudioGroup::Effects), 0);
}

TEST_F(OptionsTest, TheNotificationsSwitchFlipsOncePerClickWhilePermissionIsAsked) {
    // The local services stay with the first folder, so it has to outlive both runs.
    const TemporaryFolder folders[2];
    for (const bool initially : {false, true}) {
        // Each run has its own data: false uses the first folder and true the second, so the
        // permission granted in one run isn't already there in the other.
        Options.Data = folders[initially].Path();
        StartAtHome();
        Preferences().DailyRewardNotificationsToggled().Set({initially});
        OpenOptions();
        Click("OptionsMenu/ToggleDailyRewardNotificationsButton");
        Wait(1);
        // A second flip, for instance once the permission is granted, would bring the switch back
        // to its first value and fail here.
        EXPECT_EQ(Preferences().DailyRewardNotificationsToggled().Value().Toggled, !initially);
        EXPECT_EQ(Resolve<DesktopNotificationCenter>().Permission(), NotificationPermission::Allowed);
        Quit();
    }
}

TEST_F(OptionsTest, TheLevelInProgressIsResetOnlyAfterAYes) {
    // Has to be called from home. It enters the level and reads the first word from the game's
    // description of itself, including whether it was found.
    const auto firstWord = [this] {
        Click("SplashMenu/PlayButton");
        Until("InGameMenu");
        Wait(4);
        return Look().at("words").at(0);
    };
    const auto answerReset = [this](std::string_view button) {
        // The game is inside the level at this point and the options are reached from home, hence
        // the restart. The one at the end reloads the level from the saved data and leaves the
        // game at home for firstWord.
        Restart();
        OpenOptions();
        Click("Options/ReinitLevel");
        Click(button);
        Wait(1);
        Restart();
    };
    StartAtHome();
    Trace(firstWord().at("word").get<std::string>());
    Wait(3);

    answerReset("Popup/Choice/DeclineButton");
    EXPECT_EQ(firstWord().at("found"), true);
    answerReset("Popup/Choice/AcceptButton");
    EXPECT_EQ(firstWord().at("found"), false);
}

TEST_F(OptionsTest, AnotherLanguageReloadsTheGameWithItsOwnProgressOnceConfirmed) {
    Options.Locale = "de_DE";
    StartAtHome();
    Play(1);
    // Leaves the end menu for home, where the next level of the German game is shown.
    Restart();
    Until("SplashMenu");
    EXPECT_TRUE(Shows("Level 2"));
    OpenOptions();
    Click("PauseMenu/LanguageButtonRoot");
    Until("LanguagePanelMenu");
    std::vector<std::string> order;
    for (int row = 0; row < 8; ++row)
        order.push_back(
            Item("LanguagePanelMenu/Row@" + std::to_string(row)).Find("languageName").Get("text").AsString());
    EXPECT_THAT(order, ElementsAre("Deutsch", "English", "Français", "Italiano", "Español", "Português", "Dansk",
                                   "Nederlands"));
    // Row 0 is the current language, so there is nothing to choose.
    EXPECT_FALSE(CanTap("LanguagePanelMenu/Row@0"));

    AnswerLanguage(3, "Popup/Choice/DeclineButton");
    WaitForPopupsToClose();
    EXPECT_EQ(Menu(), "LanguagePanelMenu");
    EXPECT_EQ(Language(), "de_DE");

    // Row 2 is Français. The French game starts at level 1 although the German one had reached
    // level 2, so progress is kept per language.
    AnswerLanguage(2, "Popup/Choice/AcceptButton");
    Until("SplashMenu");
    EXPECT_TRUE(Shows("Niveau 1"));
}

TEST_F(OptionsTest, ThePanelLeadsThroughEveryLanguage) {
    StartAtHome();
    // The current language moves to the top, so the next one keeps its row until the first one's turn comes again.
    int row = 0;
    for (const char* language : {"fr_FR", "de_DE", "it_IT", "es_ES", "pt_BR", "da_DK", "nl_NL", "en_US"}) {
        OpenOptions();
        Click("PauseMenu/LanguageButtonRoot");
        // The rows run from 1 to 7 and then start again at 1. From English, row 1 is French; then
        // French is on top with English below it, which leaves German in row 2. After Dutch from
        // row 7, 7 % 7 + 1 gives row 1, where English now is.
        AnswerLanguage(row++ % 7 + 1, "Popup/Choice/AcceptButton");
        Until("SplashMenu");
        // Stops at the first mismatch, since the rows that follow depend on the current language.
        ASSERT_EQ(Language(), language);
    }
}

TEST_F(OptionsTest, TheWayBackFromTheLanguagePanelDependsOnHowItOpened) {
    Options.Config.clear();
    // The game has no Japanese, so the launch opens the language panel by itself. With no options
    // menu behind it, Back leads home; opened from the options, it leads back to them.
    Options.Locale = "ja_JP";
    Start();
    Until("LanguagePanelMenu");
    Back();
    Until("SplashMenu");

    OpenOptions();
    Click("PauseMenu/LanguageButtonRoot");
    Until("LanguagePanelMenu");
    Back();
    Until("OptionMenu");
    Back();
    Until("SplashMenu");
}

class LinksTest : public MenusGameTest {
protected:
    // Clicks the links in a fixed order, which the tests rely on when they compare addresses and
    // errors.
    void FollowEveryLink() {
        StartAtHome();
        OpenBurger();
        for (const char* id :
             {"PrivacyPolicyButton", "HelpButton", "RateTheGame", "ContactUsButton", "InviteFriends"}) {
            Click(std::string("BurgerMenu/") + id);
        }
    }

    const DesktopShell& Shell() const { return Resolve<DesktopShell>(); }
};

TEST_F(LinksTest, EachLinkOpensItsConfiguredAddress) {
    Options.Locale = "de_DE";
    Options.Settings = {{"links.site_host", "site.example"},           {"links.help_page", "https://help.example"},
                        {"links.store_page", "https://store.example"}, {"links.support_address", "care@site.example"},
                        {"links.share_host", "share.example"},         {"links.share_tracker", "abc1234"}};
    FollowEveryLink();

    // The mail body is percent-encoded: the line "uid : " with the user's id has its spaces as
    // %20, its colon as %3A and its line breaks as %0A.
    const auto mail = AllOf(StartsWith("mailto:care@site.example?subject=Letterfield-Support&body=%0A%0A"),
                            HasSubstr("%0Auid%20%3A%20" + Preferences().UserAccount().Value().UserId + "%0A"));
    EXPECT_THAT(Shell().OpenedUrls, ElementsAre("https://site.example/privacy/de/index.html", "https://help.example",
                                                "https://store.example", mail));
    EXPECT_FALSE(IsVisible("LinkNotice"));
    // Five links were clicked but only four addresses opened, because the invitation goes through
    // sharing instead.
    ASSERT_EQ(Shell().Shared.size(), 1U);
    EXPECT_THAT(Shell().Shared[0].Text, testing::EndsWith(": https://share.example/share_application?adj_t=abc1234"));
    EXPECT_TRUE(Preferences().RateApplicationClicked().Value().Toggled);
}

TEST_F(LinksTest, TheConsentButtonsShowOnlyWhereTheFormAppliesAndBringItBack) {
    struct Consent final : ads::IAdConsent {
        bool IsConsentFormApplicable() const override { return Applies; }
        void UpdateConsent() override { ++Shown; }

        bool Applies = false;
        int Shown = 0;
    };
    StartAtHome([](Container& container) {
        container.Unbind<ads::IAdConsent>();
        container.Bind<Consent>().As<ads::IAdConsent>();
    });
    // This has to be the same object that the game asks, so that changing Applies here affects the
    // menus.
    Consent& consent = Resolve<Consent>();
    for (const bool applies : {false, true}) {
        // Set before the burger menu opens, so both menus are checked with the new value.
        consent.Applies = applies;
        OpenBurger();
        ASSERT_EQ(IsVisible("BurgerMenu/ChangeConsentButton"), applies);
        if (applies) Click("BurgerMenu/ChangeConsentButton");
        Click("BurgerMenu/OptionsButton");
        Until("OptionMenu");
        ASSERT_EQ(IsVisible("OptionsMenu/ChangeConsentButton"), applies);
        if (applies) Click("OptionsMenu/ChangeConsentButton");
        Back();
        Until("SplashMenu");
    }
    // One click in the burger menu and one in the options, both in the round where the form
    // applies.
    EXPECT_EQ(consent.Shown, 2);
}

TEST_F(LinksTest, ALinkWithoutAnAddressOpensNothingAndSaysWhy) {
    // No link settings are given, so each of the five clicks logs an error that names its missing
    // setting, in the order of the clicks.
    FollowEveryLink();
    EXPECT_TRUE(Shell().OpenedUrls.empty());
    EXPECT_TRUE(Shell().Shared.empty());
    EXPECT_TRUE(Shows("This link isn’t available in this version of the game."));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("links.site_host"), HasSubstr("links.help_page"), HasSubstr("links.store_page"),
                            HasSubstr("links.support_address"), HasSubstr("links.share_")));
}

}  // namespace
}  // namespace tessary::menus
