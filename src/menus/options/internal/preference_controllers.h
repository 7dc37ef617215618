/*
 * Declares the two controllers that join the options menu to the user's preferences, one for the
 * switches and one for the sound. They share no state of their own: both read the injected
 * preferences, the first emitting flip requests and the second passing the values on to the audio.
 */
#pragma once

#include "ads/ad_streams.h"
#include "framework/audio/audio_exposer.h"
#include "framework/core/controller.h"
#include "framework/notifications/notifications.h"
#include "levels/user/user_account.h"
#include "menus/popups/popup_state.h"
#include "ui/buttons/button_scripts.h"

namespace tessary::menus {

/// The four switches of the options menu: each shows its setting and asks for it to be flipped.
class PreferenceTogglesController final
    : public AbstractController,
      public Emits<levels::WantToToggleMusic, levels::WantToToggleSoundEffects, levels::WantToToggleVibrations,
                   levels::WantToToggleDailyRewardNotifications> {
    void InitializeController() override;
    // Defined in the source file, so it can only be instantiated there.
    template <class Request, class Setting>
    void Connect(ui::ToggleButtonScript& toggle, const IObservable<Setting>& setting);
    // Brings the setting to a wanted value by way of a flip request, and emits nothing when it is
    // there already.
    void SetNotifications(bool wanted);

    Inject<levels::IUserAccountAndPreferencesController> preferences;
    Inject<IObservable<PopupState>> popupStates;
    Inject<framework::IAskForNotificationIfNeededStream> permissionRequests;
    Inject<ui::ToggleButtonScript> music{"OptionsMenu/ToggleMusicButton"};
    Inject<ui::ToggleButtonScript> soundEffects{"OptionsMenu/ToggleSoundEffectsButton"};
    Inject<ui::ToggleButtonScript> vibrations{"OptionsMenu/ToggleVibrationsButton"};
    Inject<ui::ToggleButtonScript> notifications{"OptionsMenu/ToggleDailyRewardNotificationsButton"};
};

/// Music and sound effects follow their settings, and fall silent while an ad plays.
class AudioPreferencesController final : public AbstractController {
    void InitializeController() override;
    // Writes to the audio alone. The preferences keep their values through an ad, which is what
    // lets them be restored afterwards.
    void Apply(bool music, bool soundEffects);

    Inject<levels::IUserAccountAndPreferencesController> preferences;
    Inject<framework::AudioExposer> audio;
    Inject<IWantToShowInterstitialStream> interstitials;
    Inject<ads::IWantToShowRewardedStream> videos;
    Inject<ads::IAdInterstitialResultStream> interstitialResults;
    Inject<ads::IAdRewardedResultStream> videoResults;
};

}  // namespace tessary::menus
