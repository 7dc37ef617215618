/*
 * Links the options switches to the saved settings, and the settings to the audio. A click emits a
 * request that only says "flip"; the switch then takes its status from the setting when that
 * publishes a value. The audio controller listens to the same settings, and overrides them between
 * the start of an ad and its result.
 */
#include "menus/options/internal/preference_controllers.h"

namespace tessary::menus {

template <class Request, class Setting>
void PreferenceTogglesController::Connect(ui::ToggleButtonScript& toggle, const IObservable<Setting>& setting) {
    // The request carries no target value, so two emitted for one click would cancel out.
    toggle.OnClickAsObservable().Subscribe([this] { Emit(Request{}); }).AddTo(Disposable);
    setting.Subscribe([&toggle](const Setting& value) { toggle.SetNewStatus(value.Toggled); }).AddTo(Disposable);
}

void PreferenceTogglesController::InitializeController() {
    Connect<levels::WantToToggleMusic>(*music, preferences->MusicToggled());
    Connect<levels::WantToToggleSoundEffects>(*soundEffects, preferences->SoundEffectsToggled());
    Connect<levels::WantToToggleVibrations>(*vibrations, preferences->VibrationsToggled());
    Connect<levels::WantToToggleDailyRewardNotifications>(*notifications,
                                                          preferences->DailyRewardNotificationsToggled());

    // Accept turns notifications on; closing for another reason turns them off.
    popupStates->Where([](const PopupState& state) { return state.IsClosed(PopupType::DailyRewardAskNotifications); })
        .Subscribe(
            [this](const PopupState& state) { SetNotifications(state.ClosingReason == PopupClosingReason::Accept); })
        .AddTo(Disposable);
    // A request that comes from the switch itself must not count: its click has flipped the setting already.
    permissionRequests
        ->Where([](framework::AskForNotificationsReasons reason) {
            return reason != framework::AskForNotificationsReasons::NotificationButtonClick;
        })
        .Subscribe([this] { SetNotifications(true); })
        .AddTo(Disposable);
}

// Turns a wanted value into a flip, and so must compare first: with the setting on and wanted
// true, emitting would switch it off.
void PreferenceTogglesController::SetNotifications(bool wanted) {
    if (preferences->DailyRewardNotificationsToggled().Value().Toggled == wanted) return;
    Emit(levels::WantToToggleDailyRewardNotifications{});
}

void AudioPreferencesController::InitializeController() {
    Merge(*interstitials, videos->AsUnit()).Subscribe([this] { Apply(false, false); }).AddTo(Disposable);
    // The settings are read when the result arrives, not remembered from before the ad, so a
    // setting that was off stays silent.
    Merge(interstitialResults->AsUnit(), videoResults->AsUnit())
        .Subscribe([this] {
            Apply(preferences->MusicToggled().Value().Toggled, preferences->SoundEffectsToggled().Value().Toggled);
        })
        .AddTo(Disposable);

    preferences->MusicToggled()
        .Subscribe([this](levels::MusicToggled music) { audio->SetMusic(music.Toggled, /*instant=*/false); })
        .AddTo(Disposable);
    preferences->SoundEffectsToggled()
        .Subscribe([this](levels::SoundEffectsToggled effects) { audio->SetSoundEffectEnabled(effects.Toggled); })
        .AddTo(Disposable);
}

void AudioPreferencesController::Apply(bool music, bool soundEffects) {
    audio->SetMusic(music, /*instant=*/true);
    audio->SetSoundEffectEnabled(soundEffects);
}

}  // namespace tessary::menus
