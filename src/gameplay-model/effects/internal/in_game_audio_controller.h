/*
 * Turns gameplay sound cues into calls on the injected AudioSignalsExposer. Letter sounds pass
 * their index straight through, while the other cues go through a switch that picks one source to
 * play. No playback state is kept here.
 */
#pragma once

#include <stdexcept>

#include "framework/audio/audio_signals_exposer.h"
#include "gameplay-model/effects/in_game_audio.h"

namespace tessary::gameplay_model {

class InGameAudioController final : public IInGameAudioController {
public:
    void PlaySelectedLetterSound(int index) override { audio->PlaySelectedLetter(index); }

    void PlayAudioSource(InGameAudioEnum audioValue) override {
        using enum InGameAudioEnum;
        // There is no default case, which lets compilers that check enum switches warn about a cue
        // left out.
        switch (audioValue) {
            case WordFoundSound: return audio->WordFound.Play();
            case WordAlreadyFoundSound: return audio->WordAlreadyFound.Play();
            case InvalidWordSound: return audio->InvalidWordSound.Play();
            case BonusWordFoundSound: return audio->BonusWordFoundSound.Play();
            // The names differ on the two sides: revealing a first letter plays the source called
            // HintBonusSound.
            case RevealFirstLetterBonusActivationSound: return audio->HintBonusSound.Play();
            case RevealWordBonusActivationSound: return audio->RevealWordBonusSound.Play();
            case BonusWordBarCompleteSound: return audio->BonusWordBarCompleteSound.Play();
            case EndGridSound: return audio->EndGridAudioSource.Play();
            case OpenGiftSound: return audio->OpenGiftBoxAudioSource.Play();
            case AddBubbleToBonusSound: return audio->AddBubbleToBonusSound.Play();
            case BottomBonusGain: return audio->BottomBonusGain.Play();
            case MysteryLettersSound: return audio->MysteryLetters.Play();
            case RiddleEraseSelectionSound: return audio->RiddleErase.Play();
            case RiddleWrongWordSound: return audio->RiddleWrongWord.Play();
        }
        // Each case returns, so only a value without a case gets here, such as 14 cast to the
        // enum.
        throw std::out_of_range("audioValue");
    }

private:
    Inject<framework::AudioSignalsExposer> audio;
};

}  // namespace tessary::gameplay_model
