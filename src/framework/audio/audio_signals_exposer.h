/*
 * Holds the game's sound effects as named sources that callers play directly. A source is little
 * more than a clip name and a volume: playing, stopping and asking whether it plays all go to the
 * injected audio service under that name. Sounds that may repeat quickly are rotations over
 * numbered clips, so that successive plays use different names.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/services.h"

namespace tessary::framework {

/// One sound effect. Playing it again restarts it.
class AudioSource {
public:
    explicit AudioSource(std::string clip) : clip(std::move(clip)) {}

    void Play() const { audio->Play(clip, Volume); }
    void Stop() const { audio->Stop(clip); }
    // The service is asked by clip name, so two sources with the same clip get the same answer.
    bool IsPlaying() const { return audio->IsPlaying(clip); }

    // Play passes the value held at that moment, so a caller may set it to 0 to mute the coming
    // plays and restore it later.
    double Volume = 1;

private:
    Inject<IAudio> audio;
    std::string clip;
};

/// Several sources of one sound, played in turn, so that quick repeats overlap instead of restarting.
class MultipleAudioSourcesExposer {
public:
    explicit MultipleAudioSourcesExposer(const std::vector<std::string>& clips);
    void Play();

private:
    // One source for each clip, in the order of the list, which is also the order of play.
    std::vector<AudioSource> AudioSources;
    // The source that the next Play uses. With three clips it goes 0, 1, 2, 0.
    size_t currentIndex = 0;
};

/// "add-star-1", "add-star-2"…
std::vector<std::string> NumberedClips(const std::string& name, int count);

/// The sound effects of the game's rules and rewards. They follow the player's setting.
class AudioSignalsExposer {
public:
    AudioSignalsExposer();

    /// The note rises with the number of selected letters.
    void PlaySelectedLetter(int selectedLettersCount);

    AudioSource SingleBonusAudioSource{"single-bonus"};
    AudioSource MultipleBonusAudioSource{"multiple-bonus"};
    AudioSource EndGridAudioSource{"end-grid"};
    AudioSource OpenGiftBoxAudioSource{"open-gift-box"};
    AudioSource FreeCoinSource{"free-coin"};
    AudioSource OpenGiftBox02{"open-gift-box-02"};
    AudioSource Reveal02{"reveal-02"};
    AudioSource AddSinglePowerUp02{"add-single-power-up-02"};
    AudioSource RevealWordBonusSound{"reveal-word-bonus"};
    AudioSource HintBonusSound{"hint-bonus"};
    AudioSource WordFound{"word-found"};
    AudioSource WordAlreadyFound{"word-already-found"};
    AudioSource InvalidWordSound{"invalid-word"};
    AudioSource BonusWordBarCompleteSound{"bonus-word-bar-complete"};
    AudioSource BonusWordFoundSound{"bonus-word-found"};
    AudioSource BottomBonusGain{"bottom-bonus-gain"};
    AudioSource RiddleErase{"riddle-erase"};
    AudioSource RiddleWrongWord{"riddle-wrong-word"};

    // The numbers start at 1: this plays add-star-1, add-star-2, add-star-3, then add-star-1
    // again.
    MultipleAudioSourcesExposer AddStarAudioSource{NumberedClips("add-star", 3)};
    MultipleAudioSourcesExposer AddStar2AudioSource{NumberedClips("add-star2", 3)};
    MultipleAudioSourcesExposer AddCoins{NumberedClips("add-coins", 3)};
    MultipleAudioSourcesExposer AddBubbleToBonusSound{NumberedClips("add-bubble-to-bonus", 3)};
    MultipleAudioSourcesExposer MysteryLetters{NumberedClips("mystery-letters", 3)};
    MultipleAudioSourcesExposer LeaderboardResultCollectTrophiesSounds{
        NumberedClips("leaderboard-result-collect-trophies", 3)};
    MultipleAudioSourcesExposer AvatarOrCollectionRewardSounds{NumberedClips("avatar-or-collection-reward", 3)};

private:
    // Index 0 is the note for one selected letter.
    std::vector<MultipleAudioSourcesExposer> SelectedLetters;
};

}  // namespace tessary::framework
