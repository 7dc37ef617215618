/*
 * Turns requests to vibrate into haptic patterns. A request enters a stream through Vibrate,
 * passes a filter on the player's setting, and reaches the controller, which plays the pattern it
 * connected to that stream. Calls by type and timeline cues take the same way, so the setting
 * holds for them too.
 */
#include <map>
#include <stdexcept>

#include "framework/core/streams.h"
#include "framework/framework_installers.h"
#include "framework/vibrations/vibration_streams.h"
#include "levels/user/user_account.h"
#include "platform/device/device.h"
#include "platform/engine/timeline.h"

namespace tessary::framework {
namespace {

template <class Kind>
class VibrationStream final : public AbstractHotStream<Kind> {
public:
    void Vibrate() override { requests.OnNext(); }

private:
    Observable<> Describe() override {
        // Read anew for each request, so a change of the setting counts from the next one on.
        return requests.Where([this] { return account->VibrationsToggled().Value().Toggled; });
    }

    Inject<levels::IUserAccountAndPreferencesController> account;
    Subject<> requests;
};

/// Plays the pattern of each request that passed the setting, and lets timelines and buttons make requests.
class VibrationController final : public AbstractController, public IVibrator {
public:
    void Vibrate(VibrationType type) override {
        // The map is filled in InitializeController; before that, at throws even for a known type.
        if (type != VibrationType::Unknown) streams.at(type)->Vibrate();
    }

private:
    void InitializeController() override {
        Connect(*light, VibrationType::SimpleLightVibration, HapticPattern::LightImpact);
        Connect(*medium, VibrationType::SimpleMediumVibration, HapticPattern::MediumImpact);
        Connect(*heavy, VibrationType::SimpleHeavyVibration, HapticPattern::HeavyImpact);
        Connect(*selection, VibrationType::HapticSelectionVibration, HapticPattern::Selection);
        Connect(*success, VibrationType::HapticSuccessVibration, HapticPattern::Success);
        Connect(*warning, VibrationType::HapticWarningVibration, HapticPattern::Warning);
        Connect(*failure, VibrationType::HapticFailureVibration, HapticPattern::Failure);

        // Matched by the exact name, which ends in "Signal" unlike the VibrationType; cues with
        // other names are ignored here.
        cues->Where([](const TimelineCue& cue) { return cue.Name == "SimpleLightVibrationSignal"; })
            .Subscribe([this] { light->Vibrate(); })
            .AddTo(Disposable);
    }

    // Ties a stream to its type and its pattern: the map lets Vibrate find it, the subscription
    // plays what comes out of it. The map does not own the stream.
    void Connect(IVibrationStream& stream, VibrationType type, HapticPattern pattern) {
        streams[type] = &stream;
        stream.Subscribe([this, pattern] { haptics->Play(pattern); }).AddTo(Disposable);
    }

    Inject<ISimpleLightVibrationStream> light;
    Inject<ISimpleMediumVibrationStream> medium;
    Inject<ISimpleHeavyVibrationStream> heavy;
    Inject<IHapticSelectionVibrationStream> selection;
    Inject<IHapticSuccessVibrationStream> success;
    Inject<IHapticWarningVibrationStream> warning;
    Inject<IHapticFailureVibrationStream> failure;
    Inject<IObservable<TimelineCue>> cues;
    Inject<IHaptics> haptics;
    std::map<VibrationType, IVibrationStream*> streams;
};

template <class... Kind>
void BindVibrationStreams(Container& container) {
    (BindStream<VibrationStream<Kind>>(container), ...);
}

}  // namespace

// A new kind needs an entry in this list, and in the controller an Inject member and a Connect
// call; without Connect, Vibrate by type throws for it.
void VibrationInstaller::InstallBindings(Container& container) const {
    BindController<VibrationController, IVibrator>(container);
    BindVibrationStreams<ISimpleLightVibrationStream, ISimpleMediumVibrationStream, ISimpleHeavyVibrationStream,
                         IHapticSelectionVibrationStream, IHapticSuccessVibrationStream, IHapticWarningVibrationStream,
                         IHapticFailureVibrationStream>(container);
}

}  // namespace tessary::framework
