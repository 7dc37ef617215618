/*
 * Carries each preference around a loop: a click becomes a flip request, and the changed setting
 * comes back to the switch and, for music and sound effects, to the audio. Streams make the
 * requests, a script on each switch plays its animation, and controllers pass on the settings. The
 * nodes of the switches can be made after the controllers start, so their scripts are looked up
 * only when needed. The installer at the end binds these parts, with the button ids tying a
 * request to the switch that shows its setting.
 */
#include "ads/ad_streams.h"
#include "framework/audio/audio_exposer.h"
#include "framework/core/controller.h"
#include "framework/core/streams.h"
#include "framework/notifications/notifications.h"
#include "levels/user/user_account.h"
#include "menus/menus_installer.h"
#include "menus/popups/popup_state.h"
#include "platform/engine/timeline.h"
#include "ui/buttons/button_scripts.h"

namespace tessary::menus {
namespace {

// Each id is used twice, for the button whose clicks are streamed and for the node that shows the
// setting. Sharing the constant keeps both on the same switch.
constexpr const char* MusicId = "OptionsMenu/ToggleMusicButton";
constexpr const char* SoundEffectsId = "OptionsMenu/ToggleSoundEffectsButton";
constexpr const char* VibrationsId = "OptionsMenu/ToggleVibrationsButton";
constexpr const char* NotificationsId = "OptionsMenu/ToggleDailyRewardNotificationsButton";

/// Asks for a setting to be flipped at each click of its switch.
template <class Request>
class WantToToggleStream : public AbstractHotStream<Request> {
public:
    explicit WantToToggleStream(const std::string& id) : button(id) {}

protected:
    Observable<Request> Describe() override { return button->OnClickAsObservable().To(Request{}); }

private:
    Inject<ui::IButton> button;
};

/// Notifications also follow the answer to the wheel's question, and come on with a request for permission.
class WantToToggleDailyRewardNotificationsStream final
    : public WantToToggleStream<levels::WantToToggleDailyRewardNotifications> {
public:
    WantToToggleDailyRewardNotificationsStream() : WantToToggleStream(NotificationsId) {}

private:
    Observable<levels::WantToToggleDailyRewardNotifications> Describe() override {
        // An answer counts only if it differs from the setting, because the request is a flip.
        // Accept while off gives true != false and passes; Accept while on gives true != true and
        // is dropped. A refusal passes only while the setting is on.
        const auto otherAnswers = popupStates->Where([this](const PopupState& state) {
            return state.IsClosed(PopupType::DailyRewardAskNotifications) &&
                   (state.ClosingReason == PopupClosingReason::Accept) != IsOn();
        });
        // A request that comes from the switch itself must not count: its click flips the setting already.
        const auto requestsWhileOff = permissionRequests->Where([this](framework::AskForNotificationsReasons reason) {
            // Without the check on IsOn, a request for permission made while notifications are on
            // would turn them off.
            return reason != framework::AskForNotificationsReasons::NotificationButtonClick && !IsOn();
        });
        // The base class supplies the clicks, which need no filter: a click means a flip whatever
        // the setting is. The other two sources carry different types, so they are reduced to
        // units before they become one request.
        return Merge(
            WantToToggleStream::Describe(),
            Merge(otherAnswers.AsUnit(), requestsWhileOff.AsUnit()).To(levels::WantToToggleDailyRewardNotifications{}));
    }

    // Read at each event rather than kept, so that the filters compare with the setting as it is
    // then.
    bool IsOn() const { return preferences->DailyRewardNotificationsToggled().Value().Toggled; }

    Inject<levels::IUserAccountAndPreferencesController> preferences;
    Inject<IObservable<PopupState>> popupStates;
    Inject<framework::IAskForNotificationIfNeededStream> permissionRequests;
};

/// The script of a `PreferenceToggle`.
class ButtonOptionUserPreference final : public ui::ToggleButtonScript {
public:
    // Records the status, then stops the opposite animation before playing the wanted one, so that
    // the two do not drive the switch at once.
    void SetEnableAnim(bool enable) {
        SetNewStatus(enable);
        (enable ? desactive : active).Stop();
        (enable ? active : desactive).Play();
    }
    /// For a copy just made, which is appearing: no slide from where the QML starts.
    void ShowAsMade(bool enable) {
        // Puts the switch in its final position first; SetEnableAnim then runs on a switch that
        // already shows the right side.
        enable ? SetOn() : SetOff();
        SetEnableAnim(enable);
    }

private:
    void Awake() override {
        ToggleButtonScript::Awake();
        for (const Timeline& animation : {active, desactive}) {
            // Clicks are refused while the switch slides and accepted again when the animation
            // stops, so a second flip cannot be asked for halfway through.
            animation.OnPlayed().Subscribe([this] { SetInteractable(false); }).AddTo(Disposable);
            animation.OnStopped().Subscribe([this] { SetInteractable(true); }).AddTo(Disposable);
        }
        // Plays the animation of the present status again once the switch has appeared.
        OnSignal("appeared").Subscribe([this] { SetEnableAnim(IsOn()); }).AddTo(Disposable);
    }

    // Played when the switch goes on; the next one when it goes off.
    Timeline active = Find("active");
    Timeline desactive = Find("desactive");
};

/// Has each switch show its setting: each copy of the options as it is made, and a copy on hand as it changes.
class UserPreferencesDisabledIconsController final : public AbstractController {
    void InitializeController() override {
        Show(*music, preferences->MusicToggled());
        Show(*soundEffects, preferences->SoundEffectsToggled());
        Show(*vibrations, preferences->VibrationsToggled());
        Show(*notifications, preferences->DailyRewardNotificationsToggled());
    }

    // Splits the work by whether the node has been made. A node made later reads the setting at
    // that moment, and one that exists already follows the changes. The setting is captured by
    // reference and must outlive these subscriptions, while the node is captured by value.
    template <class Setting>
    void Show(const Node& toggle, const IReadOnlyReactiveProperty<Setting>& setting) {
        // Looked up at each call, because the component is there only once the node is made, and a
        // new copy has its own.
        const auto script = [toggle] { return &toggle.Component<ButtonOptionUserPreference>(); };
        toggle.OnMade()
            .Subscribe([script, &setting] { script()->ShowAsMade(setting.Value().Toggled); })
            .AddTo(Disposable);
        // The first value is skipped, as showing the initial status belongs to OnMade; letting it
        // through would animate a switch that has not changed.
        setting.Skip(1)
            .Where([toggle](const Setting&) { return toggle.IsMade(); })
            .Subscribe([script](const Setting& value) { script()->SetEnableAnim(value.Toggled); })
            .AddTo(Disposable);
    }

    Inject<levels::IUserAccountAndPreferencesController> preferences;
    Inject<Node> music{MusicId};
    Inject<Node> soundEffects{SoundEffectsId};
    Inject<Node> vibrations{VibrationsId};
    Inject<Node> notifications{NotificationsId};
};

/// A kind of sound that follows its setting, and falls silent while an ad plays.
class AudioSourceController : public AbstractController {
protected:
    // Sets three rules on one output: an ad's start cuts it, an ad's result restores it from the
    // setting, and a change of setting moves it without the instant flag. The setting is held by
    // reference, so it has to outlive the controller's subscriptions.
    template <class Setting>
    void Follow(const IReadOnlyReactiveProperty<Setting>& setting) {
        Merge(*interstitials, videos->AsUnit())
            .Subscribe([this] { Enable(false, /*instant=*/true); })
            .AddTo(Disposable);
        // Reads the setting as the ad ends. If music was switched off beforehand, the result calls
        // Enable with false and nothing starts playing.
        Merge(interstitialResults->AsUnit(), videoResults->AsUnit())
            .Subscribe([this, &setting] { Enable(setting.Value().Toggled, /*instant=*/true); })
            .AddTo(Disposable);
        setting.Subscribe([this](const Setting& value) { Enable(value.Toggled, /*instant=*/false); }).AddTo(Disposable);
    }

    // Called with instant set around ads, and without it for a change of setting. An output that
    // has no gradual change may ignore the flag.
    virtual void Enable(bool on, bool instant) = 0;

    Inject<levels::IUserAccountAndPreferencesController> preferences;
    Inject<framework::AudioExposer> audio;

private:
    Inject<IWantToShowInterstitialStream> interstitials;
    Inject<ads::IWantToShowRewardedStream> videos;
    Inject<ads::IAdInterstitialResultStream> interstitialResults;
    Inject<ads::IAdRewardedResultStream> videoResults;
};

class MusicAudioSourceController final : public AudioSourceController {
    void InitializeController() override { Follow(preferences->MusicToggled()); }
    void Enable(bool on, bool instant) override { audio->SetMusic(on, instant); }
};

class SoundEffectsAudioSourceController final : public AudioSourceController {
    void InitializeController() override { Follow(preferences->SoundEffectsToggled()); }
    void Enable(bool on, bool /*instant*/) override { audio->SetSoundEffectEnabled(on); }
};

}  // namespace

void UserPreferencesInstaller::InstallBindings(Container& container) const {
    // These three need only a click, so one template serves them, told apart by request type and
    // button id. They are bound by their interfaces only, which is how listeners find them.
    container.Bind<WantToToggleStream<levels::WantToToggleMusic>>(MusicId).InterfacesOnly();
    container.Bind<WantToToggleStream<levels::WantToToggleSoundEffects>>(SoundEffectsId).InterfacesOnly();
    container.Bind<WantToToggleStream<levels::WantToToggleVibrations>>(VibrationsId).InterfacesOnly();
    // Has a class of its own because it also listens to popups and permission requests.
    BindStream<WantToToggleDailyRewardNotificationsStream>(container);
    BindScript<ButtonOptionUserPreference>(container);
    BindController<UserPreferencesDisabledIconsController>(container);
    BindController<MusicAudioSourceController>(container);
    BindController<SoundEffectsAudioSourceController>(container);
}

}  // namespace tessary::menus
