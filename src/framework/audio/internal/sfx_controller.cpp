/*
 * Turns the cues of timelines into sound effects, and binds the audio classes and this controller
 * into the container. After initialization each cue's name is compared with the known signals and
 * the matching source plays; an unknown name does nothing. The multiple bonus also mutes the
 * single bonus through the volume of their shared exposer.
 */
#include "framework/audio/audio_exposer.h"
#include "framework/audio/audio_signals_exposer.h"
#include "framework/core/controller.h"
#include "framework/framework_installers.h"
#include "platform/engine/timeline.h"

namespace tessary::framework {
namespace {

/// Plays the sounds that timelines ask for by a cue's name.
class SFXController final : public AbstractController {
    void InitializeController() override {
        // Read before subscribing, so that it is the volume from before any cue has set it to 0.
        defaultSingleBonusVolume = sounds->SingleBonusAudioSource.Volume;
        cues->Subscribe([this](const TimelineCue& cue) { Play(cue.Name); }).AddTo(Disposable);
    }

    void Play(std::string_view signal) {
        if (signal == "SingleBonusReceivedSignal") sounds->SingleBonusAudioSource.Play();
        if (signal == "MultipleBonusReceivedSignal") PlayMultipleBonus(multipleBonus.Renew(Token())).Forget();
        if (signal == "AddStarSignal") sounds->AddStarAudioSource.Play();
        if (signal == "AddStar2Signal") sounds->AddStar2AudioSource.Play();
        if (signal == "EndGridSignal") sounds->EndGridAudioSource.Play();
        if (signal == "OpenGiftBoxSignal") sounds->OpenGiftBoxAudioSource.Play();
    }

    // The bonuses of the shower would each add their own sound to it.
    Task<> PlayMultipleBonus(CancellationToken token) {
        // Single bonus cues that arrive during the wait still call Play, but at volume 0.
        sounds->SingleBonusAudioSource.Volume = 0;
        sounds->MultipleBonusAudioSource.Play();
        // Must follow Play: before it the clip would not be playing yet, and the wait could end at
        // once.
        co_await WaitWhile([this] { return sounds->MultipleBonusAudioSource.IsPlaying(); }, token);
        sounds->SingleBonusAudioSource.Volume = defaultSingleBonusVolume;
    }

    Inject<IObservable<TimelineCue>> cues;
    Inject<AudioSignalsExposer> sounds;
    CancellationTokenSource multipleBonus;
    double defaultSingleBonusVolume = 1;
};

}  // namespace

void QuillonAudioInstaller::InstallBindings(Container& container) const {
    container.Bind<AudioExposer>();
    container.Bind<AudioSignalsExposer>();
    BindController<SFXController>(container);
}

}  // namespace tessary::framework
