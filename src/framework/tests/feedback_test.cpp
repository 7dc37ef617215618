/*
 * Checks what the player hears, feels and reads: sounds, vibrations and countdown texts. The sound
 * tests run a tiny scene whose timelines fire named cues, and record the names of the clips that
 * are played. The vibration tests run the real game and read which patterns the desktop haptics
 * were given. The countdown tests hand a single text item to the controller and read it back, at
 * once or after some time has passed.
 */
#include "driver/game_test.h"
#include "framework/audio/audio_exposer.h"
#include "framework/audio/audio_signals_exposer.h"
#include "framework/framework_installers.h"
#include "framework/localization/remaining_time_text_controller.h"
#include "framework/vibrations/vibration_streams.h"
#include "levels/user/user_account.h"
#include "platform/device/desktop_device.h"
#include "platform/engine/timeline.h"
#include "platform/testing/frame_test.h"

namespace tessary::framework {
namespace {

using Strings = std::vector<std::string>;

class Sounds : public GameTest {
protected:
    void SetUp() override {
        StartScene(R"(import QtQuick
            import Letterfield
            Item {
                Timeline { objectName: "Single"; duration: 0.1; Cue { at: 0.05; name: "SingleBonusReceivedSignal" } }
                Timeline { objectName: "Shower"; duration: 0.1; Cue { at: 0.05; name: "MultipleBonusReceivedSignal" } }
            })",
                   [](Container& container) { container.Install<QuillonAudioInstaller>(); });
    }

    // Waits for the whole timeline, so its cue at 0.05 seconds has fired by the time this returns.
    void Cue(std::string_view timeline) {
        Timeline(Item(timeline)).Play();
        Wait(0.1);
    }
};

TEST_F(Sounds, TheLastMusicSwitchWins) {
    auto& exposer = Resolve<AudioExposer>();
    const IAudio& audio = Resolve<IAudio>();
    exposer.SetMusic(true, true);
    // Follows the first switch with no frame in between, so the two compete. The volume falling
    // below half shows that the later one won.
    exposer.SetMusic(false, false);
    Wait(1);
    EXPECT_LT(audio.Volume(AudioGroup::Music), 0.5);

    exposer.SetMusic(true, false);
    // After one second a change of volume may still be under way. After 2.1 seconds it must be
    // complete: volume exactly 1 here, music stopped further down.
    Wait(2.1);
    EXPECT_TRUE(audio.IsPlaying("music"));
    EXPECT_EQ(audio.Volume(AudioGroup::Music), 1);

    exposer.SetMusic(false, false);
    Wait(2.1);
    EXPECT_FALSE(audio.IsPlaying("music"));
}

TEST_F(Sounds, SetsRotateAndLettersStayOnTheScale) {
    const Recorder played(Resolve<IAudio>().OnPlayed());
    auto& sounds = Resolve<AudioSignalsExposer>();
    // The set has three clips, so the fourth play comes back to the first.
    for (int i = 0; i < 4; ++i) sounds.AddCoins.Play();
    // The scale runs from 1 to 12 and counts outside it are held at its ends: 0 plays note 1 and
    // 40 plays note 12.
    for (const int letters : {0, 3, 40}) sounds.PlaySelectedLetter(letters);
    // An exposer without any clips plays nothing and adds nothing to the record.
    MultipleAudioSourcesExposer({}).Play();
    Resolve<AudioExposer>().SetSoundEffectEnabled(false);
    sounds.WordFound.Play();
    EXPECT_EQ(played.Values, (Strings{"add-coins-1", "add-coins-2", "add-coins-3", "add-coins-1", "selected-letter-1-1",
                                      "selected-letter-3-1", "selected-letter-12-1"}));
}

TEST_F(Sounds, ALetterNotePlayedAgainSoonSoundsOverItselfInsteadOfRestarting) {
    const Recorder played(Resolve<IAudio>().OnPlayed());
    auto& sounds = Resolve<AudioSignalsExposer>();
    // Tracing back and forth over the third letter.
    for (const int letters : {3, 2, 3, 2, 3, 3}) {
        sounds.PlaySelectedLetter(letters);
        Wait(0.05);
    }
    // The last number is the copy of the note. The third letter sounds at 0, 0.1, 0.2 and 0.25
    // seconds and uses copies 1, 2, 3 and then 1 again, while the second letter counts its own
    // copies.
    EXPECT_EQ(played.Values, (Strings{"selected-letter-3-1", "selected-letter-2-1", "selected-letter-3-2",
                                      "selected-letter-2-2", "selected-letter-3-3", "selected-letter-3-1"}));
    // The copy started at 0.1 seconds still plays at 0.3, because the fourth note went back to
    // copy 1 and left this one alone.
    EXPECT_TRUE(Resolve<IAudio>().IsPlaying("selected-letter-3-2")) << "the second note is still heard";
}

TEST_F(Sounds, SingleBonusesAreSilentDuringAShower) {
    const Recorder played(Resolve<IAudio>().OnPlayed());
    for (const char* timeline : {"Shower", "Single", "Shower", "Single"}) Cue(timeline);
    // The quiet time after a shower silences single bonuses but not another shower. Five seconds
    // are enough for it to pass, so the last single bonus is heard.
    Wait(5);
    Cue("Single");
    EXPECT_EQ(played.Values, (Strings{"multiple-bonus", "multiple-bonus", "single-bonus"}));
}

using Vibrations = GameTest;

TEST_F(Vibrations, EachKindPlaysItsPatternWhileTheSettingIsOn) {
    Start();
    Until("LoadingMenu");
    auto& played = Resolve<DesktopHaptics>().Played;
    using enum HapticPattern;
    int type = 0;
    for (const HapticPattern pattern : {Failure, Selection, Success, Warning, LightImpact, MediumImpact, HeavyImpact}) {
        // The numbers of the vibration types start at 1 and follow the order of the list above: 1
        // is Failure, 7 is HeavyImpact.
        Resolve<IVibrator>().Vibrate(VibrationType{++type});
        EXPECT_EQ(std::exchange(played, {}), (std::map<HapticPattern, int>{{pattern, 1}})) << type;
    }
    // Pushes the cue straight into the stream, with no timeline. The cast throws std::bad_cast if
    // the stream is bound to something other than a Subject.
    dynamic_cast<Subject<TimelineCue>&>(Resolve<IObservable<TimelineCue>>()).OnNext({"SimpleLightVibrationSignal"});
    EXPECT_EQ(std::exchange(played, {}), (std::map<HapticPattern, int>{{LightImpact, 1}}));

    // Sent while the setting is still on, so it is the unknown type itself that plays nothing. The
    // call after the switch covers the setting.
    Resolve<IVibrator>().Vibrate(VibrationType::Unknown);
    Resolve<levels::IUserAccountAndPreferencesController>().VibrationsToggled().Set({false});
    Resolve<ISimpleLightVibrationStream>().Vibrate();
    EXPECT_TRUE(played.empty());
}

class Countdowns : public GameTest {
protected:
    void SetUp() override {
        StartScene("import QtQuick\nItem { Text { objectName: \"Left\" } }", [](Container& container) {
            container.Install<DesktopDeviceInstaller>();
            container.Install<TessaryLocalizationInstaller>();
        });
        Resolve<ILocalizationManager>().LoadFromString("en_US", Resolve<IAssets>().Read("localization.csv").value());
    }

    std::string CountDown(TimeSpan span, RemainingTimeTextFormat format = {}) {
        // The controller is given an end time, not a duration. It writes the text during the call,
        // so it can be read without waiting for a frame.
        Resolve<RemainingTimeTextController>().ManageText(Item("Left"), Resolve<IClock>().Now() + span, "", format);
        return Text(Item("Left")).GetText();
    }
};

TEST_F(Countdowns, ShowTheTwoLargestUnits) {
    EXPECT_EQ(CountDown({2, 3, 4, 5}), "02d 03h");
    EXPECT_EQ(CountDown({0, 3, 5, 0}), "03h 05m");
    EXPECT_EQ(CountDown({0, 1, 5, 3}, RemainingTimeTextFormat::DigitalTimer), "05:03");
    EXPECT_EQ(CountDown({0, 0, 0, 42}), "00m 42s");
    // The text keeps running by itself: 39.9 seconds are left and it shows 40.
    Wait(2.1);
    EXPECT_TRUE(Shows("00m 40s"));
}

TEST_F(Countdowns, AnEndIsAnnouncedOnceAndItsListenerMayStartTheNext) {
    int ends = 0;
    DisposableBag bag;
    Resolve<IObservable<RemainingTimeEntityEnd>>()
        .Subscribe([&] {
            // Starts a countdown on the same text from inside the notice of its end. The counter
            // limits this to the first end; otherwise every end would start another.
            if (++ends == 1) CountDown(TimeSpan::FromSeconds(2));
        })
        .AddTo(bag);
    // The end already lies in the past, so this countdown ends without running. The listener must
    // be subscribed by then to hear it.
    CountDown(TimeSpan::FromSeconds(-1));
    Wait(10);
    EXPECT_EQ(ends, 2);
    // The text stops at zero, though the second countdown ended long before.
    EXPECT_TRUE(Shows("00m 00s"));
}

}  // namespace
}  // namespace tessary::framework
